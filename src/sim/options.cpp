// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

#include "sim/strategy.h"

namespace ef::sim {

namespace {

// A whole number of type T from `low` up, said plainly when it is not one.
template <class T>
CLI::Validator wholenumber(T low) {
  // CLI11 takes an empty string as success and any other as the error message. `low` is captured
  // by value because the validator outlives this call.
  return CLI::Validator(
      [low](std::string& text) -> std::string {
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // The whole text must be used up: "12x" stops at the x and fails. A number too large for T
        // sets `error`, and a minus sign does not parse when T is unsigned.
        if (error == std::errc() && stop == end && value >= low) return {};
        return "expects a whole number from " + std::to_string(low) + " to " +
               std::to_string(std::numeric_limits<T>::max()) + ", not \"" + text + "\"";
      },
      "");
}

// easy, normal or hard, or their numbers 1 to 3; the number goes on.
CLI::Validator difficultyname() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
            {"easy", "1"}, {"normal", "2"}, {"hard", "3"}};
        for (const auto& [name, number] : kNames) {
          if (text == name || text == number) {
            // Writes the number back through the reference, so "hard" goes on as "3" and converts
            // to the int that the option stores.
            text = std::string(number);
            return {};
          }
        }
        return "expects easy, normal or hard, not \"" + text + "\"";
      },
      "");
}

CLI::Validator strategyname() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        return findstrategy(text) ? std::string() : "no strategy called \"" + text + "\" (try --list)";
      },
      "");
}

}  // namespace

std::optional<int> parseoptions(int argc, const char* const* argv, Options& o, std::ostream& out,
                                std::ostream& err) {
  CLI::App app("Plays many games with the game's own rules, headless, and reports how the game plays.",
               "emberfall-sim");
  app.get_formatter()->column_width(24);
  // The literal's suffix picks T and with it the upper limit: 1L checks against long, the type of
  // o.games, so a value that passes also fits the field.
  app.add_option("--games", o.games, "games for each difficulty and strategy (default 1000)")
      ->type_name("N")
      ->check(wholenumber(1L));
  app.add_option("--strategy", o.strategies, "a strategy to play, repeatable (default: every one)")
      ->type_name("NAME")
      ->check(strategyname());
  // transform() keeps the text as the validator rewrote it; check() would discard the change and
  // leave "easy" to be converted to an int.
  app.add_option("--difficulty", o.difficulties, "easy, normal or hard, repeatable (default: all three)")
      ->type_name("D")
      ->transform(difficultyname());
  app.add_option("--seed", o.seed, "the seed of the run; the same seed gives the same figures (default 1)")
      ->type_name("S")
      ->check(wholenumber(0ULL));
  app.add_option("--threads", o.threads, "games in parallel (default: every core)")
      ->type_name("N")
      ->check(wholenumber(0));
  app.add_option("--max-steps", o.maxsteps, "a game not ended after N steps is unfinished (default 1000000)")
      ->type_name("N")
      ->check(wholenumber(1L));
  app.add_flag("--json", o.json, "the figures as JSON instead of a table");
  app.add_option("--plot", o.plot, "also draw the figures as a picture")->type_name("FILE.svg");
  // Starts at 0, because games are numbered from 0; leaving the option out keeps the -1 that means
  // no trace.
  app.add_option("--trace", o.trace, "replay game N of the first difficulty and strategy step by step")
      ->type_name("N")
      ->check(wholenumber(0L));
  bool list = false;
  app.add_flag("--list", list, "list the strategies");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it has to be caught first, or --help would end as an
    // error with status 2.
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    err << "emberfall-sim: " << e.what() << "\n";
    return 2;
  }
  // Looked at only after the whole command line has parsed, so a bad option next to --list still
  // gives 2.
  if (list) {
    for (const Strategy* s : allstrategies()) out << s->name() << "  " << s->about() << "\n";
    return 0;
  }
  // Empty lists are filled in here, so callers need no special case for "all". The order matters
  // to --trace, which takes the first entry: without --difficulty it replays a game on easy.
  if (o.difficulties.empty()) o.difficulties = {1, 2, 3};
  if (o.strategies.empty()) {
    for (const Strategy* s : allstrategies()) o.strategies.emplace_back(s->name());
  }
  return std::nullopt;
}

}  // namespace ef::sim
