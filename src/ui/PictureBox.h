// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture box: shows one picture of the store, stretched to the box, or nothing.
// It renders only when painted, through the store's cache. A box given an action is
// a control: it takes the keyboard focus and Space or Enter presses it, like a click.
// Screen readers know it as an image with the picture's name.

#include <QWidget>
#include <functional>
#include <optional>

#include "ui/AccessibleInterfaces.h"
#include "ui/Pictures.h"

namespace ef {

class PictureBox : public QWidget, public AccessiblePicture {
 public:
  PictureBox(Pictures& store, std::optional<Picture> picture = std::nullopt, QWidget* parent = nullptr);

  void setPicture(std::optional<Picture> picture);
  std::optional<Picture> picture() const { return picture_; }
  void setOnClick(std::function<void()> action);
  bool clickable() const override { return static_cast<bool>(onClick_); }
  // What a click does, for a screen reader's press.
  void press() override {
    if (onClick_) onClick_();
  }
  // Keep the picture's proportions inside the box instead of stretching it.
  void setKeepAspect(bool keep) { keepAspect_ = keep; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect pictureRect() const;

  Pictures& store_;
  std::optional<Picture> picture_;
  std::function<void()> onClick_;
  bool keepAspect_ = false;
};

}  // namespace ef
