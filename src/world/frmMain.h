// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The map window: the hero walks the fields and the mines here.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <vector>

#include "play/engine.h"
#include "ui/PictureBox.h"
#include "ui/Screen.h"
#include "ui/Shapes.h"
#include "world/steps.h"
#include "world/wayfinding.h"

namespace ef {

class frmMain : public Screen {
  Q_OBJECT

 public:
  explicit frmMain(Game& game);

  // Redraws the 5 x 5 view around the hero from the current map; does not show the
  // window.
  void showlocation();
  // After a loaded game: the caption "Fields", CmdCaves reading "Enter Mines", the
  // door buttons and the door picture hidden, so nothing of the last walk shows.
  void resetdoors();
  // A new or loaded game: nothing of the mines has been seen.
  void forgetway() { way_.forget(); }
  const Wayfinding& wayfinding() const { return way_; }
  // The caption of a door button for where its way leads ("Enter &Mines"); empty for
  // words that name no way.
  static QString doorcaption(Words leads);

  QPushButton* CmdN;
  QPushButton* CmdW;
  QPushButton* CmdE;
  QPushButton* CmdS;
  PictureBox* Arrow;
  QPushButton* CmdTown;
  QPushButton* CmdCaves;
  QPushButton* cmdExitC;
  PictureBox* PictureCaveDoor;
  Rectangle* background;
  std::array<PictureBox*, 25> mapsquare{};
  PictureBox* showhero;
  QMenuBar* menubar;
  QMenu* mnusound;
  QMenu* mnufile;
  QMenu* mnuLanguage;
  QAction* mnunew;
  QAction* mnuopen;
  QAction* mnuExit;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void step(Direction d);
  // Enter Mines or Down Stairs (down), Exit Mines or Climb Up.
  void door(bool down);
  void entertown();
  // Runs a handler; a location without a map ends the program after saying so.
  template <class Handler>
  void guarded(Handler&& handler);
  // Shows what an action on the map did, part by part: the door controls and
  // captions, the boxes, the lair's question (its answer is the next action), the
  // fight that starts, the status refresh, the redrawn map.
  void render(const std::vector<play::Part>& parts, std::size_t from = 0);
  void render(const Event& e);
  // What the hero stands on and what lies around him, and the door button that is up:
  // said when the handler ends, as the map then shows them.
  void sayplace();
  QString placetext() const;
  QString doortext() const;
  // Says the map and every landmark the hero knows, with the way to it.
  void saywhere();
  bool placepending_ = false;
  Wayfinding way_;
  // Said with the next place: the map arrived on, the landmarks come into view.
  QString arrival_;
  QStringList waypending_;
  // What shows a feature of the map: a door button, the door picture, the window.
  QWidget* control(Feature f);
};

}  // namespace ef
