// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A filled rectangle whose width (in twips) and colour the game sets: the health
// and energy bars.

#include <QColor>
#include <QWidget>

#include "ui/AccessibleInterfaces.h"

namespace ef {

class Rectangle : public QWidget, public AccessibleBar {
 public:
  Rectangle(const QColor& colour, QWidget* parent = nullptr);
  void setColour(const QColor& colour);
  QColor colour() const { return colour_; }
  // The width as the game set it; the widget shows it in pixels, and a negative or
  // non-finite width as none.
  void setWidthTwips(double twips);
  double widthTwips() const { return twips_; }

  // A bar that is full at `twips`: screen readers know it as a progress bar whose
  // value is the width, and hear of each change.
  void setBarFull(double twips);
  double barFull() const override { return full_; }
  double barValue() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor colour_;
  double twips_ = 0;
  double full_ = 0;
};

}  // namespace ef
