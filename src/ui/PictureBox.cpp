// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ef {

// Draws a picture scaled to the widget and, once setOnClick has given it an action, acts as a
// button. paintEvent takes the rectangle from pictureRect and the pixmap from the store, which is
// held by reference and so must outlive the box.
PictureBox::PictureBox(Pictures& store, std::optional<Picture> picture, QWidget* parent)
    : QWidget(parent), store_(store) {
  renewAccessibleInterface(this);
  setPicture(picture);
}

void PictureBox::setPicture(std::optional<Picture> picture) {
  picture_ = picture;
  // Qualified because QWidget::accessibleName() would hide the free function here.
  setAccessibleName(picture ? ef::accessibleName(*picture) : QString());
  update();
}

void PictureBox::setOnClick(std::function<void()> action) {
  onClick_ = std::move(action);
  setFocusPolicy(onClick_ ? Qt::StrongFocus : Qt::NoFocus);
  setCursor(onClick_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QSize PictureBox::sizeHint() const { return picture_ ? naturalSize(*picture_) : QSize(32, 32); }

QRect PictureBox::pictureRect() const {
  if (!keepAspect_ || !picture_) return rect();
  // With the proportions kept, a 64x64 picture in a 100x60 box is scaled to 60x60 and starts at x
  // 20.
  const QSize fitted = naturalSize(*picture_).scaled(size(), Qt::KeepAspectRatio);
  QRect r(QPoint(0, 0), fitted);
  r.moveCenter(rect().center());
  return r;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (picture_) {
    const QRect r = pictureRect();
    p.drawPixmap(r.topLeft(), store_.pixmap(*picture_, r.size(), devicePixelRatioF()));
  }
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
  }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the box ends outside rect() and does nothing.
  if (onClick_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    onClick_();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (onClick_ && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    onClick_();
    // Returning leaves the event accepted, so a Screen around the box does not press its default
    // button too.
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace ef
