// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "translations/tscheck.h"

namespace ef::test {
namespace {

// Checks that the game's translation catalogues are complete against the current sources, and that
// the checker used for this reports the faults it should. Catalogues are copied into a temporary
// directory, updated there by lupdate and then read by tsProblems, so the committed files are not
// modified. The other tests feed the same two steps a made-up source file, or tsProblems alone a
// small handmade catalogue. In these tests an empty problem list means a sound catalogue.
bool write(const QString& path, const char* text) {
  QFile file(path);
  // Succeeds only when every byte was accepted. The local QFile closes on return, which flushes
  // its buffer before lupdate or tsProblems opens the same path.
  return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(qstrlen(text));
}

// A copy of a committed catalogue brought up to date with the sources, as the
// update_translations target would, and what a player would miss in it then.
QStringList problemsAfterLupdate(const QString& catalogue, const QStringList& extraSources = {}) {
  // The directory and the copy in it are deleted on return; only the problem texts outlive the
  // call.
  QTemporaryDir dir;
  const QString copy = dir.filePath(QStringLiteral("copy.ts"));
  // A catalogue that cannot be copied becomes a problem line of its own, so the caller's check for
  // an empty list fails and names the file.
  if (!QFile::copy(catalogue, copy)) return {catalogue + QStringLiteral(": cannot be copied")};
  // lupdate has to run before the check: it is what enters texts new in the sources into the copy,
  // as entries without a translation. Its own warnings come first in the list.
  QStringList problems = lupdateInto(copy, extraSources);
  problems << tsProblems(copy);
  return problems;
}

TEST(Translations, EveryCatalogueTranslatesEveryTextOfTheSources) {
  const QDir dir(QStringLiteral(EMBERFALL_TRANSLATIONS_DIR));
  // Every catalogue there is built into the game, and every language built has one.
  QStringList built;
  // The build passes the languages as one comma-separated string: "de,fr" becomes emberfall_de.ts
  // and emberfall_fr.ts.
  for (const QString& language : QStringLiteral(EMBERFALL_LANGUAGES).split(QLatin1Char(',')))
    built << QStringLiteral("emberfall_") + language + QStringLiteral(".ts");
  // The directory listing comes in name order, and the comparison below is of joined strings, so
  // this list needs the same order.
  built.sort();
  const QStringList catalogues = dir.entryList({QStringLiteral("emberfall_*.ts")}, QDir::Files, QDir::Name);
  EXPECT_EQ(catalogues.join(QLatin1Char(' ')).toStdString(), built.join(QLatin1Char(' ')).toStdString());
  // Guards the comparison above: two empty lists would be equal too, and the loop below would then
  // check nothing.
  EXPECT_TRUE(built.contains(QStringLiteral("emberfall_de.ts")) &&
              built.contains(QStringLiteral("emberfall_fr.ts")));
  for (const QString& name : catalogues) {
    SCOPED_TRACE(name.toStdString());
    // The committed file too: lupdate would bring back texts a stale run marked as
    // gone, which lrelease leaves out of the game.
    QStringList problems = problemsAfterLupdate(dir.filePath(name)) + tsProblems(dir.filePath(name));
    // An entry at fault both in the committed file and in the updated copy gives the same line
    // twice; it is shown once.
    problems.removeDuplicates();
    // EXPECT rather than ASSERT, so a faulty catalogue does not hide the problems of those after
    // it.
    EXPECT_TRUE(problems.isEmpty())
        << "Run `cmake --build --preset default --target update_translations`, then mend in translations/"
        << name.toStdString() << ":\n"
        << problems.join(QLatin1Char('\n')).toStdString();
  }
}

TEST(Translations, ATextNewInTheSourcesIsReported) {
  QTemporaryDir dir;
  const QString added = dir.filePath(QStringLiteral("added.cpp"));
  ASSERT_TRUE(write(added, R"(
#include <QWidget>
namespace ef {
const char* const added = QT_TRANSLATE_NOOP("ef::frmDeath", "A text nobody translated yet");
// Without Q_OBJECT its tr() files the text under a context the program never asks.
class Unregistered : public QWidget {
 public:
  void caption() { setWindowTitle(tr("A caption")); }
};
}  // namespace ef
)"));
  // Exactly three lines are due: two texts without a translation and one lupdate warning about the
  // class. The count also relies on the committed German catalogue having no problems of its own,
  // since those would be added to the list.
  const QStringList problems =
      problemsAfterLupdate(QStringLiteral(EMBERFALL_TRANSLATIONS_DIR "/emberfall_de.ts"), {added});
  ASSERT_EQ(problems.size(), 3) << problems.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(
      problems.contains(QStringLiteral("ef::frmDeath \"A text nobody translated yet\": not translated yet")));
  EXPECT_TRUE(problems.contains(QStringLiteral("ef::Unregistered \"A caption\": not translated yet")));
  // The warning is lupdate's own output, so it is matched by a fragment of its wording, not as a
  // whole line.
  EXPECT_EQ(problems.filter(QStringLiteral("lacks Q_OBJECT")).size(), 1);
}

TEST(Translations, WhatAPlayerWouldMissInACatalogue) {
  // Each row has at most one fault, because the loop below accepts exactly one problem line. "%1"
  // turned into "%2" still counts as one, since the placeholders are compared as whole lists. The
  // row for "xx" has no plural entry, so the unknown language is reported once, for the file.
  const struct {
    const char* message;
    const char* problem;          // "" when the entry is sound
    // Rows that leave this out are checked as German, with two plural forms and without the French
    // spacing rules. "pl_PL" is cut at the underscore and takes the three forms of "pl".
    const char* language = "de";  // the catalogue's
  } cases[] = {
      {"<message><source>%1 gold</source><translation>%1 Gold</translation></message>", ""},
      {"<message><source>%1 of %2</source><translation>%2 von %1</translation></message>", ""},
      {"<message><source>%1 gold</source><translation>Gold</translation></message>",
       "placeholders %1 become "},
      {"<message><source>%1 gold</source><translation>%2 Gold</translation></message>",
       "placeholders %1 become %2"},
      {"<message><source>%L1 gold</source><translation>%1 Gold</translation></message>",
       "placeholders %L1 become %1"},
      {"<message numerus=\"yes\"><source>%n potion(s)</source><translation><numerusform>%n "
       "Trank</numerusform>"
       "<numerusform>%n Tr\xc3\xa4nke</numerusform></translation></message>",
       ""},
      {"<message numerus=\"yes\"><source>%n potion(s)</source><translation><numerusform>ein "
       "Trank</numerusform>"
       "<numerusform>%n Tr\xc3\xa4nke</numerusform></translation></message>",
       "placeholders %n become  in \"ein Trank\""},
      {"<message numerus=\"yes\"><source>%n potion(s)</source><translation><numerusform>%n "
       "Trank</numerusform></translation></message>",
       "1 plural forms where de has 2"},
      {"<message numerus=\"yes\"><source>%n potion(s)</source><translation><numerusform>%n "
       "mikstura</numerusform><numerusform>%n mikstury</numerusform></translation></message>",
       "2 plural forms where pl has 3", "pl"},
      {"<message numerus=\"yes\"><source>%n potion(s)</source><translation><numerusform>%n "
       "mikstura</numerusform><numerusform>%n mikstury</numerusform><numerusform>%n mikstur</numerusform>"
       "</translation></message>",
       "", "pl_PL"},
      {"<message><source>Town</source><translation>Stad</translation></message>",
       "the plural forms of language \"xx\" are not known", "xx"},
      {"<message><source>E&amp;xit</source><translation>Beenden</translation></message>",
       "1 Alt key marker(s) become 0"},
      {"<message><source>Salt&amp;&amp;Pepper</source><translation>Salz und Pfeffer</translation></message>",
       ""},
      {"<message><source>Town</source><translation type=\"unfinished\"></translation></message>",
       "not translated yet"},
      {"<message><source>Town</source></message>", "not translated yet"},
      {"<message><source>Town</source><translation></translation></message>", "an empty translation"},
      {"<message><source>Old</source><translation type=\"vanished\">Alt</translation></message>",
       "no longer in the sources"},
      {"<message><source>Town</source><translation>Stadt</translation>",
       "fixture.ts:3: Opening and ending tag mismatch"},
      {"<message><source>Healer's</source><translation>Beim Heiler's</translation></message>",
       "a straight apostrophe"},
      {"<message><source>Healer's</source><translation>Chez l'homme</translation></message>",
       "a straight apostrophe", "fr"},
      // French: a non-breaking space (U+00A0 or the narrow U+202F) before ; : ! ? and ».
      {"<message><source>Price: %1; left!</source><translation>Prix\xc2\xa0: %1\xe2\x80\xaf; "
       "d\xe2\x80\x99or\xc2\xa0?!</translation></message>",
       "", "fr"},
      {"<message><source>Price:</source><translation>Prix :</translation></message>",
       "no non-breaking space before \":\"", "fr"},
      {"<message><source>Sold %1; gone</source><translation>Vente %1 ; partie</translation></message>",
       "no non-breaking space before \";\"", "fr"},
      {"<message><source>Enter?</source><translation>Entrer?</translation></message>",
       "no non-breaking space before \"?\"", "fr"},
      {"<message><source>\"Keep out\"</source><translation>\xc2\xab D\xc3\xa9"
       "fense\xc2\xa0"
       "\xc2\xbb</translation></message>",
       "no non-breaking space after \xc2\xab", "fr"},
      {"<message><source>Price:</source><translation>Preis :</translation></message>", ""},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fixture.ts"));
  // All rows reuse one path: opening it for writing only truncates it, so nothing of the row
  // before remains.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The header takes two lines, which puts the message on the third. The row with the missing
    // end tag expects "fixture.ts:3", so adding or removing a line break here would break it.
    const QByteArray ts = QByteArrayLiteral(
                              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                              "<TS version=\"2.1\" language=\"") +
                          c.language + QByteArrayLiteral("\"><context><name>ef::frmTown</name>") + c.message +
                          QByteArrayLiteral("</context></TS>\n");
    ASSERT_TRUE(write(path, ts.constData()));
    const QStringList problems = tsProblems(path);
    if (*c.problem == '\0') {
      EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    } else {
      // Stops the test when the count is wrong, as an empty list has no element 0 to look at
      // below.
      ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
      // The full line also names the context and the source text, so the row gives only the part
      // that matters. It is decoded as UTF-8 because some rows spell « as bytes.
      EXPECT_TRUE(problems[0].contains(QString::fromUtf8(c.problem))) << problems[0].toStdString();
    }
  }
}

}  // namespace
}  // namespace ef::test
