// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/ScriptedDialogs.h"

namespace ef {

namespace {

// Replays dialogs from queues: message(), prompt() and file() each log the call first, then use up
// the next prepared answer. openFile() and saveFile() share file() and one queue, so their answers
// must be queued in the order the dialogs will open.
QString shownTitle(const QString& title) { return title.isEmpty() ? kAppTitle : title; }

template <class Value>
Value take(std::deque<Value>& queue, int& unanswered) {
  // An empty queue gives a value-initialised Value; for QString that is null, which file() turns
  // into nullopt.
  if (queue.empty()) {
    ++unanswered;
    return Value{};
  }
  Value v = std::move(queue.front());
  queue.pop_front();
  return v;
}

}  // namespace

Answer ScriptedDialogs::message(const QString& text, const QString& title, Buttons buttons) {
  calls.push_back({Kind::Message, text, shownTitle(title), buttons});
  // A notice with only OK asks nothing, so it leaves the queue alone and is not counted as
  // unanswered.
  if (buttons == Buttons::Ok) return Answer::Ok;
  if (answers.empty()) {
    ++unanswered;
    return Answer::No;
  }
  return take(answers, unanswered);
}

QString ScriptedDialogs::prompt(const QString& text, const QString& title, const QString& /*initial*/) {
  calls.push_back({Kind::Prompt, text, shownTitle(title), Buttons::Ok});
  return take(prompts, unanswered);
}

std::optional<QString> ScriptedDialogs::file(Kind kind, const QString& filter) {
  calls.push_back({kind, filter, QString(), Buttons::Ok});
  const QString path = take(files, unanswered);
  if (path.isNull()) return std::nullopt;
  return path;
}

std::optional<QString> ScriptedDialogs::openFile(const QString& filter) {
  return file(Kind::OpenFile, filter);
}

std::optional<QString> ScriptedDialogs::saveFile(const QString& filter) {
  return file(Kind::SaveFile, filter);
}

QStringList ScriptedDialogs::texts() const {
  QStringList out;
  for (const auto& c : calls) out << c.text;
  return out;
}

}  // namespace ef
