#include "ui/Shapes.h"

#include <QPainter>
#include <cmath>

#include "ui/Window.h"

namespace ef {

Rectangle::Rectangle(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rectangle::setColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void Rectangle::setWidthTwips(double twips) {
  twips_ = twips;
  const int px = std::isfinite(twips) && twips > 0 ? twipsToPixels(twips) : 0;
  resize(px, height());
  setVisible(px > 0);
}

void Rectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour_);
}

}  // namespace ef
