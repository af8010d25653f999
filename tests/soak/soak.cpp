// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The soak: random player actions on the whole game, in-process and offscreen,
// with the game's invariants checked after every action.
//
//   emberfall-soak [--actions N] [--seed S] [--corpus DIR]... [--memory]
//
// Every action is taken from what a player could do at that moment: a click on any
// enabled, visible button, option or picture of a shown window, a line of a list,
// an enabled menu command, an arrow key, Enter, Esc, or the window's close box.
// Message boxes are answered at random, prompts get a name from a small set, file
// dialogs are cancelled or given a file from the corpus or one the soak saved
// itself. The same seed gives the same actions, so a failure can be replayed.
// When the game ends itself (Exit), a fresh one starts, as a player would.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/screens.h"
#include "character/frmStatus.h"
#include "core/catalog.h"
#include "core/eventlist.h"
#include "soak/invariants.h"
#include "story/frmEntrance.h"
#include "support/privatesettings.h"
#include "ui/Dialogs.h"
#include "ui/Game.h"
#include "ui/PictureBox.h"
#include "ui/Screen.h"

namespace ef::soak {
namespace {

using Chooser = std::mt19937_64;

std::size_t pick(Chooser& c, std::size_t n) {
  return std::uniform_int_distribution<std::size_t>(0, n - 1)(c);
}

// The game's random source for the soak: its own generator, seeded from the soak's
// seed, and "seeded from the clock" from the same stream, so a run replays exactly.
class SoakRandom : public RandomSource {
 public:
  explicit SoakRandom(std::uint64_t seed) : engine_(seed) {}
  float draw() override { return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f); }
  void seedFromClock() override { engine_.seed(engine_()); }

 private:
  std::mt19937_64 engine_;
};

// Answers every box at random, as a player clicking anything would.
class SoakDialogs : public Dialogs {
 public:
  SoakDialogs(Chooser& chooser, std::vector<QString> files, QString saveDir)
      : chooser_(chooser), files_(std::move(files)), saveDir_(std::move(saveDir)) {}

  Answer message(const QString&, const QString&, Buttons buttons) override {
    if (buttons == Buttons::Ok) return Answer::Ok;
    return pick(chooser_, 2) == 0 ? Answer::Yes : Answer::No;
  }
  // Only Keep asks for a name, and the hero it makes replaces the loaded one.
  QString prompt(const QString&, const QString&, const QString&) override {
    damaged = false;
    static const char* const names[] = {"", "Aldo", "Brynn \"the Bold\"", "Ça, va",
                                        "A very long name for a hero"};
    return QString::fromUtf8(names[pick(chooser_, std::size(names))]);
  }
  std::optional<QString> openFile(const QString&) override {
    std::vector<QString> choices = files_;
    for (const QString& saved : saved_) choices.push_back(saved);
    const std::size_t n = pick(chooser_, choices.size() + 2);
    if (n >= choices.size()) return std::nullopt;  // cancelled
    // A corpus file may hold any numbers; a file the soak saved holds what the game
    // held then.
    damaged = n < files_.size() ? true : savedDamaged_[n - files_.size()];
    return choices[n];
  }
  std::optional<QString> saveFile(const QString&) override {
    switch (pick(chooser_, 4)) {
      case 0:
        return std::nullopt;
      case 1:
        return saveDir_ + QStringLiteral("/no such folder/game.efs");
      default: {
        const QString path = saveDir_ + QStringLiteral("/game%1.efs").arg(pick(chooser_, 3));
        const auto at = std::find(saved_.begin(), saved_.end(), path);
        if (at == saved_.end()) {
          saved_.push_back(path);
          savedDamaged_.push_back(damaged);
        } else {
          savedDamaged_[static_cast<std::size_t>(at - saved_.begin())] = damaged;
        }
        return path;
      }
    }
  }
  void quit(int) override { quitting = true; }

  bool quitting = false;
  // Whether the hero in play came from a file that may hold any numbers.
  bool damaged = false;

 private:
  Chooser& chooser_;
  std::vector<QString> files_;
  std::vector<QString> saved_;
  std::vector<bool> savedDamaged_;
  QString saveDir_;
};

struct Action {
  std::string what;
  std::function<void()> run;
  // How often a player picks it next to the others: the commands that end the
  // program come up seldom, so that runs go deep into the game.
  double weight = 1.0;
};

bool endsProgram(QString text) { return text.remove(QLatin1Char('&')).contains(QLatin1String("Exit")); }

std::string label(const QWidget* w) {
  return w->window()->objectName().toStdString() + "." + w->objectName().toStdString();
}

// The shown screens, in a fixed order so that a seed replays the same run.
std::vector<Screen*> shownScreens() {
  std::vector<Screen*> screens;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* s = dynamic_cast<Screen*>(w); s && s->isVisible()) screens.push_back(s);
  }
  std::sort(screens.begin(), screens.end(),
            [](const Screen* a, const Screen* b) { return a->objectName() < b->objectName(); });
  return screens;
}

void addMenuActions(const QList<QAction*>& actions, std::vector<Action>& out, const std::string& where) {
  for (QAction* a : actions) {
    if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
    if (QMenu* sub = a->menu()) {
      addMenuActions(sub->actions(), out, where + "/" + a->text().toStdString());
    } else {
      out.push_back({where + "/" + a->text().toStdString(), [a] { a->trigger(); },
                     endsProgram(a->text()) ? 0.05 : 1.0});
    }
  }
}

std::vector<Action> possibleActions(Chooser& chooser) {
  std::vector<Action> out;
  for (Screen* screen : shownScreens()) {
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
      if (b->isVisible() && b->isEnabled()) {
        out.push_back({"click " + label(b), [b] { b->click(); }, endsProgram(b->text()) ? 0.05 : 1.0});
      }
    }
    for (PictureBox* p : screen->findChildren<PictureBox*>()) {
      if (p->isVisible() && p->isEnabled() && p->focusPolicy() != Qt::NoFocus) {
        out.push_back({"click " + label(p), [p] { QTest::mouseClick(p, Qt::LeftButton); }});
      }
    }
    for (QListWidget* list : screen->findChildren<QListWidget*>()) {
      if (!list->isVisible() || !list->isEnabled() || list->count() == 0) continue;
      const int row = static_cast<int>(pick(chooser, static_cast<std::size_t>(list->count())));
      out.push_back({"choose " + label(list) + " row " + std::to_string(row), [list, row] {
                       QListWidgetItem* item = list->item(row);
                       if (!item) return;
                       list->scrollToItem(item);
                       QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                         list->visualItemRect(item).center());
                     }});
    }
    if (auto* bar = screen->findChild<QMenuBar*>())
      addMenuActions(bar->actions(), out, screen->objectName().toStdString());
    const std::string name = screen->objectName().toStdString();
    for (const auto& [key, text] : {std::pair{Qt::Key_Left, "Left"},
                                    {Qt::Key_Right, "Right"},
                                    {Qt::Key_Up, "Up"},
                                    {Qt::Key_Down, "Down"},
                                    {Qt::Key_Return, "Enter"},
                                    {Qt::Key_Escape, "Esc"}}) {
      // On the map a player mostly walks, so that runs reach the Key and the mines.
      const bool walking = name == "frmMain" && key != Qt::Key_Return && key != Qt::Key_Escape;
      out.push_back({"key " + std::string(text) + " on " + name,
                     [screen, key = key] {
                       QWidget* target = screen->focusWidget() ? screen->focusWidget() : screen;
                       QTest::keyClick(target, key);
                     },
                     walking ? 8.0 : 1.0});
    }
    out.push_back({"close " + name, [screen] { screen->close(); }, 0.05});
  }
  return out;
}

long residentKiB();

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime (gcc ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// The memory the game holds. Under AddressSanitizer the resident size also counts
// the freed blocks it keeps back to catch late uses, and its own bookkeeping, so
// there the heap still in use is what tells a leak.
long heldKiB() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  return residentKiB();
#endif
}

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

std::vector<QString> corpusFiles(const std::vector<QString>& dirs) {
  std::vector<QString> files;
  for (const QString& dir : dirs) {
    const QDir d(dir);
    for (const QString& name : d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      files.push_back(d.filePath(name));
    }
  }
  return files;
}

// The capacity of the last event list that overflowed, 0 for none: the game goes on
// with the events it kept, the soak reports it after the action.
std::size_t overflowed = 0;

struct Options {
  long actions = 20000;
  std::uint64_t seed = 20261222;
  std::vector<QString> corpus;
  bool memory = false;
};

int run(const Options& o) {
  Chooser chooser(o.seed);
  QTemporaryDir saveDir;
  const std::vector<QString> files = corpusFiles(o.corpus);
  std::printf("soak: seed %llu, %ld actions, %zu corpus files (replay with --seed %llu)\n",
              static_cast<unsigned long long>(o.seed), o.actions, files.size(),
              static_cast<unsigned long long>(o.seed));
  std::fflush(stdout);

  std::deque<std::string> recent;
  // How far the runs went: how often each window came up, the deepest mines level.
  std::map<std::string, long> arrivals;
  std::set<std::string> before;
  int deepest = 0;
  long games = 0;
  long heldAt100k = 0;
  auto fail = [&](long n, const std::string& why) {
    std::fprintf(stderr, "soak: invariant broken after action %ld (seed %llu): %s\nlast actions:\n", n,
                 static_cast<unsigned long long>(o.seed), why.c_str());
    for (const std::string& a : recent) std::fprintf(stderr, "  %s\n", a.c_str());
    return 1;
  };

  setoverflowhandler([](std::size_t capacity) { overflowed = capacity; });
  long n = 0;
  while (n < o.actions) {
    // One run of the program, from the entrance until the game ends itself.
    SoakDialogs dialogs(chooser, files, saveDir.path());
    SoakRandom rng(chooser());
    auto game = std::make_unique<Game>(dialogs, rng);
    registerscreens(*game);
    game->screen<frmEntrance>().show();
    before.clear();
    ++games;
    while (n < o.actions && !dialogs.quitting) {
      std::vector<Action> actions = possibleActions(chooser);
      if (actions.empty()) return fail(n, "no window offers anything to do");
      std::vector<double> weights;
      weights.reserve(actions.size());
      for (const Action& each : actions) weights.push_back(each.weight);
      Action& a = actions[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(chooser)];
      recent.push_back(a.what);
      if (recent.size() > 20) recent.pop_front();
      a.run();
      QCoreApplication::processEvents();
      ++n;
      if (dialogs.quitting) break;
      std::set<std::string> now;
      for (const Screen* screen : shownScreens()) now.insert(screen->objectName().toStdString());
      for (const std::string& name : now) arrivals[name] += before.count(name) == 0;
      before = std::move(now);
      if (game->state.location == Location::Caves) deepest = std::max<int>(deepest, game->state.cavelevel);
      if (overflowed) {
        return fail(n, "more events than an event list of " + std::to_string(overflowed) + " holds");
      }
      if (const std::string why = checkInvariants(*game, dialogs.damaged); !why.empty()) {
        return fail(n, why);
      }
      if (n % 100000 == 0) {
        const long held = heldKiB();
        if (n == 100000) heldAt100k = held;
        std::printf("soak: %ld actions, %ld games, memory held %ld KiB, resident %ld KiB\n", n, games, held,
                    residentKiB());
        std::fflush(stdout);
        // Memory stays flat: every count after the first within a tenth of it.
        if (o.memory && n > 100000 && held > heldAt100k + heldAt100k / 10) {
          return fail(n, "the memory held grew from " + std::to_string(heldAt100k) +
                             " KiB after 100,000 actions to " + std::to_string(held) + " KiB");
        }
      }
    }
    game.reset();
    QCoreApplication::processEvents();
  }
  const long rss = residentKiB();
  std::printf(
      "soak: done, %ld actions in %ld games, resident %ld KiB; deepest mines level %d\nsoak: windows shown:",
      n, games, rss, deepest);
  for (const auto& [name, count] : arrivals) std::printf(" %s %ld", name.c_str(), count);
  std::printf("\n");
  return 0;
}

}  // namespace
}  // namespace ef::soak

// The offscreen platform says at every window that it cannot raise it or pass on size
// hints; a million actions of that would bury what matters.
void quietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quietOffscreen);
  // Random clicks reach the Sound and Language menus: never the player's own settings.
  const ef::test::PrivateSettings settings;
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ef::soak::Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--actions" && hasValue) {
      o.actions = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--seed" && hasValue) {
      o.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--corpus" && hasValue) {
      o.corpus.push_back(QString::fromLocal8Bit(argv[++i]));
    } else if (arg == "--memory") {
      o.memory = true;
    } else {
      std::fprintf(stderr, "usage: %s [--actions N] [--seed S] [--corpus DIR]... [--memory]\n", argv[0]);
      return 2;
    }
  }
  return ef::soak::run(o);
}
