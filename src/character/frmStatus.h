// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The status panel: the hero's bars and numbers, always in view during play.

#include <QLabel>

#include "core/status.h"
#include "ui/PictureBox.h"
#include "ui/Screen.h"
#include "ui/Shapes.h"

namespace ef {

struct StatusPanelText;

class frmStatus : public Screen {
  Q_OBJECT

 public:
  explicit frmStatus(Game& game);
  void load() override;

  // Writes what the refresh computed for a living hero.
  void showpanel(const StatusPanelText& text);
  // Says the level gained and what it raised, and the skill points it gave.
  void saylevel(const StatusRefresh::Gain& gained);
  // The caption and every figure with its heading, as Ctrl+H reads them out.
  QString summary() const;
  QString readout() const override { return summary(); }

  QLabel* Label1;  // "HP"
  QLabel* Label2;  // "EP"
  Rectangle* HPbarRed;
  Rectangle* HPbargreen;
  QLabel* Label6;  // hit points over the bars
  Rectangle* EPbarRed;
  Rectangle* EPbarGreen;
  QLabel* Label7;  // energy over the bars
  QLabel* Label3;  // "Attack"
  QLabel* Label8;
  QLabel* Label4;  // "Defense"
  QLabel* Label9;
  QLabel* Label12;  // "Exp"
  QLabel* Label11;
  QLabel* Label13;  // "Level"
  QLabel* Label14;
  QLabel* Label5;  // "Gold"
  QLabel* Label10;
  PictureBox* Picture1;  // the backpack; a click opens it
};

}  // namespace ef
