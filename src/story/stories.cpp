// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/stories.h"

#include "core/translatable.h"

namespace ef {

// Holds the text of both stories and tells the pager where each one ends. The table has one row
// for each Story value, in the order of the enum, and kFrames pages in a row; a shorter story
// fills its row with empty pages. hasnextframe() reads the same table, so a page added in the next
// free place is reached without any other change. The table is built on the first call and lives
// until the program ends, so callers may keep the reference.
const StoryTable& storytexts() {
  // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it in English; the
  // translation happens when a page is shown. Its context must stay equal to kStoryPages, or the
  // lookup finds nothing. The English text is itself the key, so a reworded page needs its
  // translations updated too. The compiler joins neighbouring literals with nothing between them,
  // which is why the continued pieces begin with a space.
  static const StoryTable table = {{
      {
          QT_TRANSLATE_NOOP("ef::story",
                            "Hevet: a small mining town located 5 days journey"
                            " south from the capital. It is located in a small valley"
                            " and has a lack of open jobs. Except, of course, in the"
                            " mines. Though all mining labor is taken from the town,"
                            " the mines are perpetually in need of guards."),
          QT_TRANSLATE_NOOP("ef::story",
                            "Low pay, work takes place in darkness, and"
                            " you have to fight off huge rats. Still, it's good for"
                            " desperation work, and that's where you are now."
                            " All you have to your name is a leather jacket, and a small"
                            " knife. The few gold pieces you had were taken by robbers"
                            " on the road."),
          QT_TRANSLATE_NOOP("ef::story",
                            "You arrive at the mines, only to find them eerily"
                            " deserted. This can't be good. You start off towards Hevet,"
                            " only stopping to examine what appear to be large spider"
                            " tracks."),
          QT_TRANSLATE_NOOP("ef::story",
                            "You arrive at the town only to find everyone looking"
                            " nervous and carrying weapons. After a little discreet listening"
                            " the reason for the abandoned mine becomes clear."),
          QT_TRANSLATE_NOOP("ef::story",
                            "It appears that late last week, a dragon flew"
                            " into the valley and set up residence in the mines, after"
                            " either chasing off or eating everyone inside. According to"
                            " the latest reports, the dragon has set up camp in a new vein"
                            " in the bottom level of the mine."),
          QT_TRANSLATE_NOOP("ef::story",
                            "The mayor has offered a very large reward to anyone"
                            " who will kill the Dragon. However, you would have great problems"
                            " surviving an encounter at this time. There is a solution to that,"
                            " of course. You will need to find enough gold to buy new equipment"
                            " and only then attack."),
          QT_TRANSLATE_NOOP("ef::story", "It looks like time for a good old fashioned Emberfall."),
      },
      {
          QT_TRANSLATE_NOOP("ef::story",
                            "You pull back, expecting another attack. However,"
                            " the dragon is not moving. You wait for about a minute, then"
                            " approach the dragon, and poke it with your sword. When it"
                            " doesn't move even then, you know its dead."),
          QT_TRANSLATE_NOOP("ef::story",
                            "You loot the hideout, and return to the surface."
                            " Understandably, the town welcomes you with open arms"
                            " and immediately creates a statue of you."),
          "",
          "",
          "",
          "",
          "",
      },
  }};
  return table;
}

bool hasnextframe(std::uint8_t story, std::uint8_t frame) {
  // Both limits are checked before the table is read. On the last place, frame 6, 6 + 1 reaches
  // kFrames (7) and the answer is false. The sum is an int, so a frame of 255 gives 256 and does
  // not wrap round to 0.
  if (story >= kStories || frame + 1 >= kFrames) return false;
  // The first empty page ends a story, so a gap in the middle of a row would make the pages after
  // it unreachable.
  return !storytexts()[story][frame + 1].empty();
}

}  // namespace ef
