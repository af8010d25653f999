// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the player reads, in the player's language: the rules' wordings, and the
// names of items and monsters, which stay English keys everywhere else (the
// catalogue, the backpack, the equipment, the saved game). A list that shows a
// name keeps its key beside it (Qt::UserRole) and never reads the shown text back.

#include <QString>
#include <string>
#include <string_view>

#include "core/wording.h"

class QListWidgetItem;

namespace ef {

// Translation contexts of the names; content marks each name in them.
inline constexpr const char* kItemNames = "ef::item";
inline constexpr const char* kMonsterNames = "ef::monster";

// Fill::Item is the bare name (a list's row, a slot); ItemObject the form it takes
// inside a sentence ("Bought %1"), disambiguation "object".
QString shownitem(std::string_view key, Fill form = Fill::Item);
// An item's description, as the catalogue holds it (in English).
QString showndescription(std::string_view description);
// Fill::Monster is the bare name ("Ant", the battle's label); MonsterSubject and
// MonsterObject are the forms a sentence takes (disambiguations "subject", "object").
QString shownmonster(std::string_view key, Fill form = Fill::Monster);
// A wording's template translated in its context, its placeholders filled with the
// values as shown (names translated, numbers as they are).
QString shown(const Wording& w);

// A list's row showing an item, its key kept beside it; keyof gives the key back
// (empty for no row).
QListWidgetItem* itemrow(std::string_view key);
std::string keyof(const QListWidgetItem* row);

}  // namespace ef
