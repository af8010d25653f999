#include "ui/Names.h"

#include <QCoreApplication>
#include <QListWidgetItem>
#include <string>

namespace ef {

QString shownitem(std::string_view key) {
  if (key.empty()) return {};
  const std::string k(key);
  return QCoreApplication::translate(kItemNames, k.c_str());
}

QString showndescription(std::string_view description) { return shownitem(description); }

QString shownmonster(std::string_view key, Fill form) {
  const std::string k(key);
  const char* disambiguation = form == Fill::MonsterSubject  ? "subject"
                               : form == Fill::MonsterObject ? "object"
                                                             : nullptr;
  const QString t = QCoreApplication::translate(kMonsterNames, k.c_str(), disambiguation);
  return t;
}

QString shown(const Wording& w) {
  QString text = QCoreApplication::translate(w.context, w.source);
  for (int i = 0; i < w.count; ++i) {
    const Wording::Value& v = w.values[static_cast<std::size_t>(i)];
    switch (v.kind) {
      case Fill::Item:
        text = text.arg(shownitem(v.text));
        break;
      case Fill::Monster:
      case Fill::MonsterSubject:
      case Fill::MonsterObject:
        text = text.arg(shownmonster(v.text, v.kind));
        break;
      case Fill::Text:
      case Fill::Number:
        text = text.arg(QString::fromStdString(v.text));
        break;
    }
  }
  return text;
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
