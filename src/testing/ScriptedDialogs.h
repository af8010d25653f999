// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dialogs for tests: every call is recorded, and answers come from queues filled in
// advance. An unanswered question gets the cautious answer (No, OK, a cancelled
// prompt or file dialog) and is counted, so a test can tell it was not expected.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "ui/Dialogs.h"

namespace ef {

class ScriptedDialogs : public Dialogs {
 public:
  enum class Kind { Message, Prompt, OpenFile, SaveFile };
  struct Call {
    Kind kind;
    QString text;   // message or prompt text, file filter
    QString title;  // as shown: an empty title becomes the application title
    Buttons buttons = Buttons::Ok;
  };

  Answer message(const QString& text, const QString& title, Buttons buttons) override;
  QString prompt(const QString& text, const QString& title, const QString& initial) override;
  std::optional<QString> openFile(const QString& filter) override;
  std::optional<QString> saveFile(const QString& filter) override;
  void quit(int status) override { quits.push_back(status); }

  // Answers to come, in order of the questions.
  void answer(Answer a) { answers.push_back(a); }
  void answerPrompt(const QString& text) { prompts.push_back(text); }
  void cancelPrompt() { prompts.emplace_back(); }
  void answerFile(const QString& path) { files.push_back(path); }
  void cancelFile() { files.emplace_back(); }

  std::vector<Call> calls;
  std::vector<int> quits;
  int unanswered = 0;

  std::deque<Answer> answers;
  std::deque<QString> prompts;  // a cancelled prompt answers the empty text
  std::deque<QString> files;    // a null text: the dialog was cancelled

  const Call* last() const { return calls.empty() ? nullptr : &calls.back(); }
  QStringList texts() const;

 private:
  std::optional<QString> file(Kind kind, const QString& filter);
};

}  // namespace ef
