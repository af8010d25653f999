#pragma once
// The game menu's questions, asked in the same words wherever the menu stands.

#include <QString>

namespace ef::texts {

inline const QString kAreYouSure = QStringLiteral("Are you sure?");
inline const QString kNewGameQuestion = QStringLiteral("Are you sure you want to start a new game?");

}  // namespace ef::texts
