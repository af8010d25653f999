// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's two stories, page by page: 0 the opening, 1 the victory.

#include <array>
#include <cstdint>
#include <string>

namespace ef {

// The two stories, by their place in the table.
enum class Story : std::uint8_t { Opening = 0, Victory = 1 };

inline constexpr int kStories = 2;
inline constexpr int kFrames = 7;

// The pages in English; a screen translates a page in this context.
inline constexpr const char* kStoryPages = "ef::story";
using StoryTable = std::array<std::array<std::string, kFrames>, kStories>;
const StoryTable& storytexts();

// Whether a page follows `frame` in `story` (false outside the table).
bool hasnextframe(std::uint8_t story, std::uint8_t frame);

}  // namespace ef
