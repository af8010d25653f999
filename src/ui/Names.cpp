// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Names.h"

#include <QCoreApplication>
#include <QListWidgetItem>
#include <string>

namespace ef {

QString shownitem(std::string_view key, Fill form) {
  if (key.empty()) return {};
  const std::string k(key);
  return QCoreApplication::translate(kItemNames, k.c_str(), form == Fill::ItemObject ? "object" : nullptr);
}

QString showndescription(std::string_view description) { return shownitem(description); }

QString shownmonster(std::string_view key, Fill form) {
  const std::string k(key);
  const char* disambiguation = form == Fill::MonsterSubject  ? "subject"
                               : form == Fill::MonsterObject ? "object"
                                                             : nullptr;
  return QCoreApplication::translate(kMonsterNames, k.c_str(), disambiguation);
}

QString shown(const Wording& w) {
  QString values[3];
  for (int i = 0; i < w.count; ++i) {
    const Wording::Value& v = w.values[static_cast<std::size_t>(i)];
    QString& shownvalue = values[i];
    switch (v.kind) {
      case Fill::Item:
      case Fill::ItemObject:
        shownvalue = shownitem(v.text, v.kind);
        break;
      case Fill::Monster:
      case Fill::MonsterSubject:
      case Fill::MonsterObject:
        shownvalue = shownmonster(v.text, v.kind);
        break;
      case Fill::Phrase:
        shownvalue = QCoreApplication::translate(w.context, v.text.c_str());
        break;
      case Fill::Text:
      case Fill::Number:
        shownvalue = QString::fromStdString(v.text);
        break;
    }
  }
  // All values in one pass, so that a value holding "%2" (a hero's name, a path)
  // stays as it is, as english() leaves it.
  // Qt fills %n as it translates, before the values go in: a name holding "%n" stays.
  QString text = QCoreApplication::translate(w.context, w.source, nullptr, static_cast<int>(w.counted));
  switch (w.count) {
    case 1:
      return text.arg(values[0]);
    case 2:
      return text.arg(values[0], values[1]);
    case 3:
      return text.arg(values[0], values[1], values[2]);
    default:
      return text;
  }
}

QListWidgetItem* itemrow(std::string_view key) {
  auto* row = new QListWidgetItem(shownitem(key));
  row->setData(Qt::UserRole, QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
  return row;
}

std::string keyof(const QListWidgetItem* row) {
  return row ? row->data(Qt::UserRole).toString().toStdString() : std::string();
}

}  // namespace ef
