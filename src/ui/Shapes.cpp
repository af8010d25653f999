// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Shapes.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/Window.h"

namespace ef {

// Paints a solid block whose pixel width follows a width held in twips, and which also acts as a
// progress bar for accessibility tools once a full width has been set.
Rectangle::Rectangle(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rectangle::setColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void Rectangle::setBarFull(double twips) {
  full_ = twips;
  renewAccessibleInterface(this);
}

double Rectangle::barValue() const { return std::isfinite(twips_) ? std::clamp(twips_, 0.0, full_) : 0.0; }

void Rectangle::setWidthTwips(double twips) {
  const double before = barValue();
  twips_ = twips;
  // Values are compared after clamping: with a full width of 100, going from 120 to 150 stays at
  // 100 and announces nothing.
  if (full_ > 0 && barValue() != before) {
    QAccessibleValueChangeEvent changed(this, barValue());
    QAccessible::updateAccessibility(&changed);
  }
  const int px = std::isfinite(twips) && twips > 0 ? twipsToPixels(twips) : 0;
  resize(px, height());
  // A width that converts to no pixels hides the widget.
  setVisible(px > 0);
}

void Rectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour_);
}

}  // namespace ef
