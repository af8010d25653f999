// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/report.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace ef::sim {

namespace {

// Writes the summaries of a run in three forms: a plain table, a JSON document and an SVG picture.
// The table and the picture go to the stream straight from the summaries. The JSON is first built
// as an ordered document and then laid out by hand, so that its line breaks and decimals stay
// fixed. All three forms take their fixed decimals from one helper. The summaries are only read,
// and nothing is kept from one call to the next.
std::string fixed(double v, int decimals) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(decimals) << v;
  return s.str();
}

std::string percent(double share) { return fixed(share * 100.0, 1) + "%"; }

// Whole numbers, the median first: quartiles of 900.25 and 1500 around a median of 1200.75 read
// "1201 [900-1500]".
std::string quart(const Quartiles& q) {
  return fixed(q.median, 0) + " [" + fixed(q.q1, 0) + "-" + fixed(q.q3, 0) + "]";
}

template <class K>
std::string counts(const std::map<K, long>& m) {
  std::ostringstream s;
  bool first = true;
  for (const auto& [k, n] : m) {
    s << (first ? "" : ", ") << k << ": " << n;
    first = false;
  }
  // `first` is still true only when the loop had no entry to write, so an empty map shows as a
  // dash and not as a blank.
  return first ? std::string("-") : s.str();
}

using Json = nlohmann::ordered_json;

// A count by key, the keys as the table writes them.
template <class K>
Json countsjson(const std::map<K, long>& m) {
  Json counts = Json::object();
  for (const auto& [k, n] : m) {
    std::ostringstream key;
    // A stream writes number and text keys alike, and JSON needs text. The ordered document keeps
    // the order of insertion, so hero level 2 still comes before level 10, as in the map.
    key << k;
    counts[key.str()] = n;
  }
  return counts;
}

Json quartilesjson(const Quartiles& q) { return {{"q1", q.q1}, {"median", q.median}, {"q3", q.q3}}; }

// The order of these assignments is the order in the output. laidout starts a new line at some of
// the keys, so moving one here also moves it to another line of the result.
Json summaryjson(const Summary& s) {
  Json r = Json::object();
  r["strategy"] = s.strategy;
  r["difficulty"] = difficultyname(s.difficulty);
  r["games"] = s.games;
  r["won"] = s.won;
  r["died"] = s.died;
  r["unfinished"] = s.unfinished;
  r["win_rate"] = s.winrate();
  r["steps_to_victory"] = quartilesjson(s.stepstowin);
  r["battles_to_victory"] = quartilesjson(s.battlestowin);
  r["deaths_by_place"] = countsjson(s.deathsbyplace);
  r["deaths_by_monster"] = countsjson(s.deathsbymonster);
  r["hero_level"] = countsjson(s.herolevels);
  r["deepest_mines_level"] = countsjson(s.deepest);
  // The indexes follow the order of the Shop enum: 0 the blacksmith, 1 the healer.
  r["gold_per_game"] = {{"blacksmith", s.goldspentpergame[0]}, {"healer", s.goldspentpergame[1]}};
  r["flights"] = s.flights;
  r["failed_flights"] = s.failedflights;
  return r;
}

Json figuresjson(const RunInfo& run, const std::vector<Summary>& summaries) {
  Json doc = Json::object();
  doc["seed"] = run.seed;
  doc["games_each"] = run.gamesper;
  doc["seconds"] = run.seconds;
  doc["threads"] = run.threads;
  // Set before the loop, so that a run without summaries still has a "results" array, though an
  // empty one.
  doc["results"] = Json::array();
  for (const Summary& s : summaries) doc["results"].push_back(summaryjson(s));
  return doc;
}

// The layout scripts and readers have always had: one key a line at the top, each
// result on four lines, each starting with one of these keys, and a fixed number
// of decimals for each fractional figure.
constexpr std::string_view kResultLines[] = {"steps_to_victory", "deaths_by_place", "hero_level",
                                             "gold_per_game"};
// Looked up by key alone, at whatever depth the key stands. A fractional figure whose key is not
// here is written in the library's own form.
constexpr std::pair<std::string_view, int> kDecimals[] = {
    {"seconds", 3}, {"win_rate", 4}, {"q1", 1}, {"median", 1}, {"q3", 1}, {"blacksmith", 2}, {"healer", 2}};

// A name, a count or a figure as JSON writes it; a name's bytes that are not UTF-8
// are replaced rather than end the report.
std::string scalar(const std::string& key, const Json& value) {
  // Counts and the seed are whole numbers in the document and skip the table of decimals. A win
  // rate of 0.5 comes out as 0.5000.
  if (value.is_number_float()) {
    for (const auto& [name, decimals] : kDecimals) {
      if (name == key) return fixed(value.get<double>(), decimals);
    }
  }
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// `value` under `key`, `depth` containers down from the document.
std::string laidout(const std::string& key, const Json& value, int depth) {
  // An element has no key of its own and is passed the array's, which would choose its decimals if
  // it were a bare fraction.
  if (value.is_array()) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i)
      out += (i ? ",\n    " : "\n    ") + laidout(key, value[i], depth + 1);
    return out + "\n  ]";
  }
  if (!value.is_object()) return scalar(key, value);
  std::string out = depth == 0 ? "{\n  " : "{";
  bool first = true;
  for (const auto& [k, v] : value.items()) {
    if (!first) {
      // The document is depth 0, the results array depth 1 and each result depth 2, so only a
      // result is broken into lines. The quartiles and counts inside it, at depth 3, stay on one
      // line even if a monster's name equals one of the line keys.
      const bool newline = depth == 2 && std::find(std::begin(kResultLines), std::end(kResultLines), k) !=
                                             std::end(kResultLines);
      out += depth == 0 ? ",\n  " : newline ? ",\n     " : ", ";
    }
    // The key goes through scalar as a JSON string, which gives it its quotes and escapes.
    out += scalar(k, Json(k)) + ": " + laidout(k, v, depth + 1);
    first = false;
  }
  return out + (depth == 0 ? "\n}" : "}");
}

// Works for element text and for attributes in double quotes. Each source character is looked at
// once, so the ampersand that an escape brings in is not escaped again.
std::string xml(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Picked by the strategy's index modulo 5, so a sixth strategy takes the first colour again. The 5
// in printsvg must change with the length of this list.
const char* const kColours[] = {"#2b6cb0", "#c05621", "#2f855a", "#6b46c1", "#b7791f"};

}  // namespace

void printtable(std::ostream& out, const RunInfo& run, const std::vector<Summary>& summaries) {
  out << "Emberfall simulator: " << run.gamesper << " games for each difficulty and strategy, seed "
      << run.seed << ", " << fixed(run.seconds, 2) << " s on " << run.threads << " threads\n\n";
  for (const Summary& s : summaries) {
    out << s.strategy << ", " << difficultyname(s.difficulty) << "\n";
    out << "  won " << s.won << " of " << s.games << " (" << percent(s.winrate()) << "), died " << s.died
        << ", unfinished " << s.unfinished << "\n";
    out << "  steps to victory   " << quart(s.stepstowin) << "\n";
    out << "  battles to victory " << quart(s.battlestowin) << "\n";
    out << "  deaths by place    " << counts(s.deathsbyplace) << "\n";
    out << "  deaths by monster  " << counts(s.deathsbymonster) << "\n";
    out << "  hero level at end  " << counts(s.herolevels) << "\n";
    out << "  deepest mines      " << counts(s.deepest) << "\n";
    out << "  gold per game      blacksmith " << fixed(s.goldspentpergame[0], 1) << ", healer "
        << fixed(s.goldspentpergame[1], 1) << "\n";
    out << "  failed flights     " << s.failedflights << " of " << s.flights << " ("
        << percent(s.failedflightshare()) << ")\n\n";
  }
}

void printjson(std::ostream& out, const RunInfo& run, const std::vector<Summary>& summaries) {
  out << laidout("", figuresjson(run, summaries), 0) << "\n";
}

void printsvg(std::ostream& out, const RunInfo& run, const std::vector<Summary>& summaries) {
  std::vector<std::string> strategies;
  std::set<std::string> monsters;
  for (const Summary& s : summaries) {
    // Strategies keep the order in which they first appear, and that index sets the colour and the
    // place of a strategy in the legend and in all the charts. The monsters come out sorted, each
    // once.
    if (std::find(strategies.begin(), strategies.end(), s.strategy) == strategies.end())
      strategies.push_back(s.strategy);
    for (const auto& [m, n] : s.deathsbymonster) monsters.insert(m);
  }
  const int width = 760;
  const int panel = 230;
  const int left = 70;
  const int plotw = width - left - 30;
  const int rows = static_cast<int>(monsters.size());
  // The fixed parts add up to 660 and each monster adds a row of 22, so 8 monsters give a height
  // of 836. Changing an offset further down means changing this sum too.
  const int height = 60 + 2 * (panel + 40) + 50 + rows * 22 + 10;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" "
         "fill=\"white\"/>\n";
  out << "<text x=\"" << left
      << "\" y=\"24\" font-size=\"15\" font-weight=\"bold\">How the game plays: " << run.gamesper
      << " games each, seed " << run.seed << "</text>\n";
  // The legend.
  for (std::size_t i = 0; i < strategies.size(); ++i) {
    const int x = left + static_cast<int>(i) * 140;
    out << "<rect x=\"" << x << "\" y=\"34\" width=\"12\" height=\"12\" fill=\"" << kColours[i % 5]
        << "\"/><text x=\"" << x + 18 << "\" y=\"45\">" << xml(strategies[i]) << "</text>\n";
  }
  // Null when the run had no such pair; the charts then leave that bar's place empty.
  const auto find = [&](const std::string& strategy, int difficulty) -> const Summary* {
    for (const Summary& s : summaries) {
      if (s.strategy == strategy && s.difficulty == difficulty) return &s;
    }
    return nullptr;
  };
  // Two grouped bar charts by difficulty: the win rate, and the median steps to
  // victory with its quartiles.
  double maxsteps = 10;  // whole steps on the axis, even with no victory
  for (const Summary& s : summaries) maxsteps = std::max(maxsteps, s.stepstowin.q3);
  // Round figures on the axis: steps of 1, 2 or 5 times a power of ten, about
  // five of them, and the top the first one above every quartile.
  const double stepunit = [&] {
    // With a highest quartile of 3700, raw is 740 and the magnitude 100. Since 100, 200 and 500
    // are all too small, the unit is 1000, which gives 4 ticks and a top of 4000. The least
    // maxsteps of 10 keeps the logarithm away from zero.
    const double raw = maxsteps / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
      if (m * magnitude >= raw) return m * magnitude;
    }
    return 10 * magnitude;
  }();
  const int stepticks = static_cast<int>(std::ceil(maxsteps / stepunit));
  maxsteps = stepunit * stepticks;
  for (int chart = 0; chart < 2; ++chart) {
    // The first chart runs from 70 down to 300, the second from 340 to 570.
    const int top = 70 + chart * (panel + 40);
    const int bottom = top + panel;
    out << "<text x=\"" << left << "\" y=\"" << top - 6 << "\" font-weight=\"bold\">"
        << (chart == 0 ? "Win rate by difficulty" : "Steps to victory by difficulty (median, quartiles)")
        << "</text>\n";
    out << "<line x1=\"" << left << "\" y1=\"" << bottom << "\" x2=\"" << left + plotw << "\" y2=\"" << bottom
        << "\" stroke=\"black\"/><line x1=\"" << left << "\" y1=\"" << top << "\" x2=\"" << left << "\" y2=\""
        << bottom << "\" stroke=\"black\"/>\n";
    const double top_value = chart == 0 ? 1.0 : maxsteps;
    const int ticks = chart == 0 ? 4 : stepticks;
    for (int tick = 0; tick <= ticks; ++tick) {
      const double v = top_value * tick / ticks;
      // In SVG y grows downward, so heights are taken off the bottom: tick 1 of 4 in the first
      // chart lies at 300 - 57 = 243.
      const int y = bottom - static_cast<int>(panel * tick / static_cast<double>(ticks));
      out << "<line x1=\"" << left - 4 << "\" y1=\"" << y << "\" x2=\"" << left << "\" y2=\"" << y
          << "\" stroke=\"black\"/><text x=\"" << left - 8 << "\" y=\"" << y + 4 << "\" text-anchor=\"end\">"
          << (chart == 0 ? fixed(v * 100, 0) + "%" : fixed(v, 0)) << "</text>\n";
    }
    const int groupw = plotw / 3;
    // Each difficulty has a third of 660, that is 220, with 40 of it left as a gap. Two strategies
    // get bars 90 wide. The inner max avoids dividing by zero when there are no strategies.
    const int barw = std::max(8, (groupw - 40) / std::max<int>(1, static_cast<int>(strategies.size())));
    for (int d = 1; d <= 3; ++d) {
      const int gx = left + (d - 1) * groupw + 20;
      out << "<text x=\"" << gx + (groupw - 40) / 2 << "\" y=\"" << bottom + 16
          << "\" text-anchor=\"middle\">" << difficultyname(d) << "</text>\n";
      for (std::size_t i = 0; i < strategies.size(); ++i) {
        const Summary* s = find(strategies[i], d);
        if (!s) continue;
        const double v = chart == 0 ? s->winrate() : s->stepstowin.median;
        const int h = static_cast<int>(panel * v / top_value);
        const int x = gx + static_cast<int>(i) * barw;
        out << "<rect x=\"" << x << "\" y=\"" << bottom - h << "\" width=\"" << barw - 2 << "\" height=\""
            << h << "\" fill=\"" << kColours[i % 5] << "\"/>\n";
        // The figure over its bar, so that a bar of nothing reads as nothing.
        const int labely = chart == 1 && s->won > 0
                               ? bottom - static_cast<int>(panel * s->stepstowin.q3 / top_value) - 4
                               : bottom - h - 4;
        const std::string label = chart == 0 ? percent(s->winrate()) : s->won > 0 ? fixed(v, 0) : "no wins";
        out << "<text x=\"" << x + (barw - 2) / 2 << "\" y=\"" << labely
            << "\" text-anchor=\"middle\" font-size=\"11\">" << label << "</text>\n";
        // Without a win the quartiles are all 0 and there is no spread to draw. With one, the
        // label was placed above the upper quartile, so this line does not run through it.
        if (chart == 1 && s->won > 0) {
          const int y1 = bottom - static_cast<int>(panel * s->stepstowin.q1 / top_value);
          const int y3 = bottom - static_cast<int>(panel * s->stepstowin.q3 / top_value);
          const int cx = x + (barw - 2) / 2;
          out << "<line x1=\"" << cx << "\" y1=\"" << y1 << "\" x2=\"" << cx << "\" y2=\"" << y3
              << "\" stroke=\"black\"/>\n";
        }
      }
    }
  }
  // Deaths by monster, over every difficulty, one bar per strategy.
  const int top = 70 + 2 * (panel + 40) + 10;
  out << "<text x=\"" << left << "\" y=\"" << top
      << "\" font-weight=\"bold\">Deaths by monster (all difficulties)</text>\n";
  // Starts at 1 so that the bar widths below never divide by zero, even when nobody died to a
  // monster.
  long maxdeaths = 1;
  std::map<std::pair<std::string, std::string>, long> deaths;
  for (const Summary& s : summaries) {
    // Adds up one strategy's deaths over the difficulties: 3, 5 and 4 make 12. The sum returned by
    // += only grows, so the maximum ends at the largest total.
    for (const auto& [m, n] : s.deathsbymonster)
      maxdeaths = std::max(maxdeaths, deaths[{s.strategy, m}] += n);
  }
  int row = 0;
  const int labelw = 110;
  for (const std::string& m : monsters) {
    const int y = top + 14 + row * 22;
    out << "<text x=\"" << left + labelw - 6 << "\" y=\"" << y + 13 << "\" text-anchor=\"end\">" << xml(m)
        << "</text>\n";
    // The strategies share 18 of the row's 22, so two of them get 9 each, drawn 8 high with a gap
    // of 1.
    const int barh = 18 / std::max<int>(1, static_cast<int>(strategies.size()));
    for (std::size_t i = 0; i < strategies.size(); ++i) {
      // A pair with no deaths is created here as 0 and gets a bar of no width with the figure 0
      // beside it.
      const long n = deaths[{strategies[i], m}];
      const int w =
          static_cast<int>((plotw - labelw - 40) * static_cast<double>(n) / static_cast<double>(maxdeaths));
      out << "<rect x=\"" << left + labelw << "\" y=\"" << y + static_cast<int>(i) * barh << "\" width=\""
          << w << "\" height=\"" << barh - 1 << "\" fill=\"" << kColours[i % 5] << "\"><title>"
          << xml(strategies[i]) << ": " << n << "</title></rect>\n";
      out << "<text x=\"" << left + labelw + w + 4 << "\" y=\"" << y + static_cast<int>(i) * barh + barh - 2
          << "\" font-size=\"" << std::min(11, barh) << "\">" << n << "</text>\n";
    }
    ++row;
  }
  out << "</svg>\n";
}

}  // namespace ef::sim
