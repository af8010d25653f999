#pragma once
// Questions that several screens ask in the same words.

#include <QString>

namespace ef::texts {

inline const QString kAreYouSure = QStringLiteral("Are you sure?");
inline const QString kNewGameQuestion = QStringLiteral("Are you sure you want to start a new game?");

}  // namespace ef::texts
