// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Making the controls of a screen: each gets the game's name for it as its objectName.

#include <QLabel>
#include <QPushButton>

namespace ef {

inline QPushButton* button(const QString& text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

// A bold label heading a panel, `larger` points above the usual size.
inline QLabel* heading(const QString& text, const char* name, QWidget* parent, int larger = 4) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  QFont f = l->font();
  f.setPointSize(f.pointSize() + larger);
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace ef
