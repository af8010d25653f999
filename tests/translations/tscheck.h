// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads a Qt Linguist .ts file and lists what a player would miss: a text without a
// translation, an entry the source no longer has, and a translation that would show
// its numbers or names wrongly or lose its Alt key.

#include <QString>
#include <QStringList>

namespace ef::test {

// One line per fault, naming the context and the English text. Empty when the
// catalogue is complete; a file that does not read is a fault too.
QStringList tsProblems(const QString& tsPath);

// Runs lupdate over the game's sources into `tsPath`, as the update_translations
// target does, and returns what lupdate warned about (a tr() in a class without
// Q_OBJECT, whose texts the game would never find). `extraSources` are read too.
QStringList lupdateInto(const QString& tsPath, const QStringList& extraSources = {});

}  // namespace ef::test
