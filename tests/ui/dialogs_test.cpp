#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "ui/QtDialogs.h"

namespace ef::test {
namespace {

TEST(QtDialogs, TypeFiltersBecomeQtFilters) {
  const struct {
    const char* game;
    const char* qt;
  } cases[] = {
      {"Saved games (*.efs)|*.efs", "Saved games (*.efs)"},
      {"Saved games|*.efs", "Saved games (*.efs)"},
      {"Saved games|*.efs|All files (*.*)|*.*", "Saved games (*.efs);;All files (*)"},
      {"All files|*.*", "All files (*)"},
      {"Text|*.txt;*.efs", "Text (*.txt *.efs)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QtDialogs::qtFilter(QString::fromLatin1(c.game)), c.qt) << c.game;
}

TEST(ScriptedDialogs, RecordsCallsAndAnswersCautiouslyWhenNotScripted) {
  ScriptedDialogs scripted;
  Dialogs& d = scripted;  // as the screens see it
  EXPECT_EQ(d.message("Hello"), Answer::Ok);
  EXPECT_EQ(scripted.calls.back().title, "Emberfall");
  EXPECT_FALSE(d.askYesNo("Sure?", "Are you sure?"));
  EXPECT_EQ(d.prompt("Name", "Title"), "");
  EXPECT_FALSE(d.openFile("Saved games|*.efs"));
  EXPECT_EQ(scripted.unanswered, 3);

  scripted.answer(Answer::Yes);
  scripted.answerPrompt("Brom");
  scripted.cancelFile();
  scripted.answerFile("/tmp/a.efs");
  EXPECT_TRUE(d.askYesNo("Sure?", "Are you sure?"));
  EXPECT_EQ(d.prompt("Name", "Title"), "Brom");
  EXPECT_FALSE(d.saveFile("x"));
  EXPECT_EQ(d.openFile("x"), std::optional<QString>("/tmp/a.efs"));
  EXPECT_EQ(scripted.unanswered, 3);
  EXPECT_EQ(scripted.calls.size(), 8u);
}

}  // namespace
}  // namespace ef::test
