// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "combat/encounter.h"
#include "save/loadsave.h"
#include "ui/AccessibleInterfaces.h"
#include "ui/Game.h"
#include "ui/LanguageMenu.h"
#include "ui/Mnemonics.h"
#include "ui/Names.h"
#include "ui/SoundCues.h"
#include "ui/SoundMenu.h"
#include "world/map.h"
#include "world/steps.h"
#include "world/view.h"

namespace ef {

namespace {

// A map cell is 735 twips wide on a pitch of 720, so neighbours overlap a little.
constexpr double kCellTwips = 735;
constexpr double kPitchTwips = 720;
constexpr double kPadTwips = 660;

const QColor kFieldsGreen(0, 128, 0);

class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::frmMain)
};

QPushButton* padbutton(const QString& text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFixedSize(twipsToPixels(kPadTwips), twipsToPixels(kPadTwips));
  QFont f = b->font();
  f.setPointSize(f.pointSize() + 6);
  f.setBold(true);
  b->setFont(f);
  return b;
}

QPushButton* doorbutton(const QString& text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setMinimumWidth(twipsToPixels(3 * kPadTwips));
  return b;
}

std::optional<Direction> direction(int key) {
  switch (key) {
    case Qt::Key_Up:
      return Direction::North;
    case Qt::Key_Right:
      return Direction::East;
    case Qt::Key_Down:
      return Direction::South;
    case Qt::Key_Left:
      return Direction::West;
    default:
      return std::nullopt;
  }
}

}  // namespace

frmMain::frmMain(Game& g)
    : Screen(g, Role::Play, "frmMain", shown(caption(Words::Fields)), WindowOption::NoMinMax) {
  auto* column = new QVBoxLayout(this);
  menubar = new QMenuBar(this);
  const FileMenu file =
      addfilemenu(game, *this, menubar, {"mnufile", "mnunew", "mnuopen", nullptr, "mnuExit"});
  mnufile = file.menu;
  mnunew = file.newgame;
  mnuopen = file.open;
  mnuExit = file.exit;
  mnusound = addsoundmenu(game.sounds, menubar).menu;
  mnuLanguage = addlanguagemenu(game.dialogs, menubar);
  column->setMenuBar(menubar);
  escapefromletter(*menubar);  // or the arrows would go on moving through the bar

  // The map and the door picture above, the pad and the door buttons below, so
  // that reading the window line by line reads the map's rows alone.
  auto* row = new QHBoxLayout;
  column->addLayout(row);

  // The map: the background, the 25 cells over it, the hero over the middle one.
  auto* map = new QWidget(this);
  map->setObjectName(QStringLiteral("map"));
  const int cell = twipsToPixels(kCellTwips);
  const int pitch = twipsToPixels(kPitchTwips);
  map->setFixedSize(4 * pitch + cell, 4 * pitch + cell);
  background = new Rectangle(kFieldsGreen, map);
  background->setObjectName(QStringLiteral("background"));
  background->setGeometry(map->rect());
  for (int k = 0; k < kViewCells; ++k) {
    auto* square = new PictureBox(game.pictures, std::nullopt, map);
    square->setObjectName(QStringLiteral("mapsquare(%1)").arg(k));
    square->setGeometry(k % 5 * pitch, k / 5 * pitch, cell, cell);
    mapsquare[static_cast<std::size_t>(k)] = square;
  }
  showhero = new PictureBox(game.pictures, Picture::Hero, map);
  showhero->setObjectName(QStringLiteral("showhero"));
  showhero->setGeometry(mapsquare[12]->geometry());
  showhero->raise();
  map->setAccessibleName(Spoken::tr("Map"));
  map->setAccessibleDescription(Spoken::tr("Where you are: Ctrl+L"));
  setAccessibleGrid(map, QList<QWidget*>(mapsquare.begin(), mapsquare.end()), 5);
  row->addWidget(map);

  // The direction pad, and beside it the one place of the three door buttons.
  auto* controls = new QHBoxLayout;
  auto* pad = new QGridLayout;
  CmdN = padbutton(tr("&N"), "CmdN", this);
  CmdW = padbutton(tr("&W"), "CmdW", this);
  CmdE = padbutton(tr("&E"), "CmdE", this);
  CmdS = padbutton(tr("&S"), "CmdS", this);
  Arrow = new PictureBox(game.pictures, std::nullopt, this);
  Arrow->setObjectName(QStringLiteral("Arrow"));
  Arrow->setFixedSize(CmdN->size());
  pad->addWidget(CmdN, 0, 1);
  pad->addWidget(CmdW, 1, 0);
  pad->addWidget(Arrow, 1, 1);
  pad->addWidget(CmdE, 1, 2);
  pad->addWidget(CmdS, 2, 1);
  controls->addLayout(pad);
  auto* doors = new QGridLayout;
  CmdTown = doorbutton(tr("Enter &Town"), "CmdTown", this);
  CmdCaves = doorbutton(doorcaption(Words::EnterMines), "CmdCaves", this);
  cmdExitC = doorbutton(doorcaption(Words::ExitMines), "cmdExitC", this);
  for (QPushButton* b : {CmdTown, CmdCaves, cmdExitC}) {
    QSizePolicy keep = b->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    b->setSizePolicy(keep);
    doors->addWidget(b, 0, 0);
  }
  CmdCaves->hide();
  cmdExitC->hide();
  controls->addLayout(doors);
  controls->addStretch();

  PictureCaveDoor = new PictureBox(game.pictures, Picture::CaveDoor, this);
  PictureCaveDoor->setObjectName(QStringLiteral("PictureCaveDoor"));
  PictureCaveDoor->setKeepAspect(true);
  PictureCaveDoor->setFixedSize(twipsToPixels(1920), twipsToPixels(2400));
  QSizePolicy keep = PictureCaveDoor->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  PictureCaveDoor->setSizePolicy(keep);
  PictureCaveDoor->hide();
  row->addWidget(PictureCaveDoor, 0, Qt::AlignVCenter);
  column->addLayout(controls);
  fixSize();

  connect(CmdN, &QPushButton::clicked, this, [this] { step(Direction::North); });
  connect(CmdE, &QPushButton::clicked, this, [this] { step(Direction::East); });
  connect(CmdS, &QPushButton::clicked, this, [this] { step(Direction::South); });
  connect(CmdW, &QPushButton::clicked, this, [this] { step(Direction::West); });
  connect(CmdTown, &QPushButton::clicked, this, [this] { entertown(); });
  connect(CmdCaves, &QPushButton::clicked, this, [this] { guarded([this] { door(true); }); });
  connect(cmdExitC, &QPushButton::clicked, this, [this] { guarded([this] { door(false); }); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this, [this] { saywhere(); });
  // The window sees the arrow keys before whichever of its controls has the focus.
  qApp->installEventFilter(this);
  game.changed.on<change::NewHero>(this, [this](const change::NewHero&) { forgetway(); });
  // The map would otherwise still show the mines' caption and doors of the game
  // before when the hero next leaves the town.
  game.changed.on<change::Loaded>(this, [this](const change::Loaded&) {
    resetdoors();
    forgetway();  // this hero has seen nothing of the mines yet
  });
}

template <class Handler>
void frmMain::guarded(Handler&& handler) {
  try {
    handler();
  } catch (const BadLocation& bad) {
    game.dialogs.message(shown(badlocation(bad.location)));
    game.dialogs.quit(1);
  }
}

void frmMain::door(bool down) {
  const Location from = game.state.location;
  const int16 level = game.state.cavelevel;
  const play::Outcome& out = down ? game.engine.down() : game.engine.up();
  if (const auto sound = doorsound(from, level, game.state, down)) game.sounds.play(*sound);
  render(out.parts);
}

void frmMain::step(Direction d) {
  guarded([&] {
    const play::Outcome& out = game.engine.step(d);
    const bool moved = out.has<Event>();
    game.sounds.play(stepsound(game.state, moved));
    // A step into a wall does nothing at all; the player still hears what stopped him.
    static constexpr std::array<std::size_t, 4> kAhead = {7, 13, 17, 11};
    if (!moved) game.speech.say(mapsquare[kAhead[static_cast<std::size_t>(d)]]->accessibleName());
    render(out.parts);
  });
}

QString frmMain::placetext() const {
  if (!isVisible()) return {};
  const auto cell = [this](std::size_t k) { return mapsquare[k]->accessibleName(); };
  return Spoken::tr("%1. North %2, east %3, south %4, west %5")
      .arg(cell(12), cell(7), cell(13), cell(17), cell(11));
}

QString frmMain::doortext() const {
  if (!isVisible()) return {};
  for (const QPushButton* door : {CmdTown, CmdCaves, cmdExitC}) {
    if (!door->isVisibleTo(this)) continue;
    return Spoken::tr("%1 button, Alt+%2")
        .arg(QString(door->text()).remove(QLatin1Char('&')), mnemonicOf(door->text()));
  }
  return {};
}

void frmMain::sayplace() {
  if (placepending_) return;  // once, as the handler leaves it
  placepending_ = true;
  // The map arrived on, before what lies around on it.
  game.speech.say([this] { return isVisible() ? std::exchange(arrival_, QString()) : QString(); });
  game.speech.say([this] {
    placepending_ = false;
    return placetext();
  });
  // The landmarks that have come into view; while the window is away (a fight began
  // on the step) they wait for its return.
  game.speech.say([this] {
    if (!isVisible()) return QString();
    QString fresh = waypending_.join(QLatin1Char(' '));
    waypending_.clear();
    return fresh;
  });
  game.speech.say([this] { return doortext(); });
}

void frmMain::saywhere() {
  guarded([this] {
    game.speech.say(shown(mapname(game.state)));
    for (const Bearing& b : way_.known(game.state)) game.speech.say(shown(bearingwords(b)));
  });
}

void frmMain::showEvent(QShowEvent* event) {
  Screen::showEvent(event);
  game.sounds.ambience(placeambience(game.state));
  sayplace();  // back from the town or a fight
}

void frmMain::entertown() {
  game.engine.entertown();
  game.sounds.play(Sound::Gate);
  hide();
  game.nav.show(View::Town);
}

QWidget* frmMain::control(Feature f) {
  switch (f) {
    case Feature::WayUp:
      return cmdExitC;
    case Feature::WayDown:
      return CmdCaves;
    case Feature::MinesDoor:
      return PictureCaveDoor;
    case Feature::TownGate:
      return CmdTown;
    case Feature::Place:
      return this;
  }
  return this;
}

QString frmMain::doorcaption(Words leads) {
  switch (leads) {
    case Words::EnterMines:
      return tr("Enter &Mines");
    case Words::DownStairs:
      return tr("&Down Stairs");
    case Words::ExitMines:
      return tr("E&xit Mines");
    case Words::ClimbUp:
      return tr("&Climb Up");
    default:
      return {};
  }
}

void frmMain::render(const std::vector<play::Part>& parts, std::size_t from) {
  bool dragon = false;  // the fight that starts is the lair's
  for (std::size_t i = from; i < parts.size(); ++i) {
    const play::Part& part = parts[i];
    if (const auto* e = std::get_if<Event>(&part)) {
      dragon = e->kind == Event::Kind::DragonBattle;
      if (e->kind != Event::Kind::Ask) {
        render(*e);
        continue;
      }
      if (const auto sound = stepcue(*e)) game.sounds.play(*sound);
      const MessageBox box = messagebox(*e);
      const Answer answer = game.dialogs.message(shown(box.text), shown(box.title), Buttons::YesNo);
      // The answer is an action of its own and takes the engine's outcome: what this
      // one still holds (a door's redraw) is kept for after it.
      const std::vector<play::Part> rest(parts.begin() + static_cast<std::ptrdiff_t>(i) + 1, parts.end());
      render(game.engine.answer(answer != Answer::No).parts);
      render(rest);
      return;
    }
    if (const auto* f = std::get_if<play::FightStarted>(&part)) {
      game.nav.screen(View::Battle);
      game.changed.notify(change::FightBegun{*f, dragon});
    } else if (const auto* r = std::get_if<play::Refreshed>(&part)) {
      const bool killed = std::any_of(parts.begin(), parts.end(), [](const play::Part& p) {
        return std::holds_alternative<play::Death>(p);
      });
      showrefresh(game, r->status, killed);
    }
  }
}

void frmMain::render(const Event& e) {
  if (const auto sound = stepcue(e)) game.sounds.play(*sound);
  switch (e.kind) {
    case Event::Kind::Hide:
      control(e.feature)->hide();
      break;
    case Event::Kind::Show:
      control(e.feature)->show();
      break;
    case Event::Kind::Caption:
      if (e.feature == Feature::Place) {
        setWindowTitle(shown(caption(e.words)));  // the map arrived on is said with the place
      } else if (auto* b = qobject_cast<QPushButton*>(control(e.feature))) {
        b->setText(doorcaption(e.words));
      }
      break;
    case Event::Kind::Message: {
      const MessageBox box = messagebox(e);
      game.dialogs.message(shown(box.text), shown(box.title), box.yesno ? Buttons::YesNo : Buttons::Ok);
      if (e.words == Words::WireHurts) {
        game.speech.say(Spoken::tr("Your hit points: %1 of %2")
                            .arg(std::max<int>(0, game.state.hp))
                            .arg(game.state.maxhp));
      }
      break;
    }
    case Event::Kind::ListRefresh:
      game.changed.notify(change::Backpack{});
      break;
    case Event::Kind::Redraw:
      showlocation();
      if (isVisible()) game.sounds.ambience(placeambience(game.state));
      for (const Cue& cue : landmarkchimes(game.state)) game.sounds.play(cue.sound, cue.pan);
      break;
    case Event::Kind::Ask:  // asked by the parts' loop, which goes on with the answer
    case Event::Kind::Battle:
    case Event::Kind::DragonBattle:
    case Event::Kind::Refresh:
      // The engine's next part: the fight that starts, the refresh.
      break;
  }
}

void frmMain::showlocation() {
  guarded([this] {
    const MapView view = mapview(game.state);
    background->setColour(view.fields ? kFieldsGreen : palette().color(QPalette::WindowText));
    const QString ground = view.fields ? tr("Open ground") : tr("Open floor");
    for (int k = 0; k < kViewCells; ++k) {
      PictureBox* square = mapsquare[static_cast<std::size_t>(k)];
      const auto picture = tilePicture(view.cells[static_cast<std::size_t>(k)]);
      if (square->picture() != picture) square->setPicture(picture);
      // Open ground, the wire, the Key's place and the treasure box look alike, and
      // read alike.
      if (!picture && square->accessibleName() != ground) square->setAccessibleName(ground);
    }
    const std::vector<Bearing> fresh = way_.look(game.state);
    // A window coming up says its own caption.
    if (way_.arrived() && !game.speech.expecting(this)) {
      arrival_ = shown(mapname(game.state));
      waypending_.clear();
    }
    for (const Bearing& b : fresh) waypending_ << shown(bearingwords(b));
    if (isVisible()) sayplace();
  });
}

void frmMain::resetdoors() {
  setWindowTitle(shown(caption(Words::Fields)));
  CmdCaves->setText(doorcaption(Words::EnterMines));
  CmdCaves->hide();
  cmdExitC->hide();
  PictureCaveDoor->hide();
  CmdTown->show();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  if (static_cast<QWidget*>(watched)->window() != this) return false;
  const auto d = direction(static_cast<QKeyEvent*>(event)->key());
  if (!d) return false;
  // While the menu bar has the keyboard (after Alt, say) the arrows move through it;
  // an open menu is a window of its own and keeps its keys anyway.
  if (menubar->hasFocus()) return false;
  // Shift, Ctrl and Alt make no difference; the keypad's arrows are arrows too.
  static constexpr std::array<QPushButton * frmMain::*, 4> kButtons = {&frmMain::CmdN, &frmMain::CmdE,
                                                                       &frmMain::CmdS, &frmMain::CmdW};
  (this->*kButtons[static_cast<std::size_t>(*d)])->click();
  return true;
}

void frmMain::closeEvent(QCloseEvent* event) {
  event->ignore();
  game.dialogs.quit(0);
}

}  // namespace ef
