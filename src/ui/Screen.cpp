#include "ui/Screen.h"

#include <QCloseEvent>
#include <QLayout>

#include "core/Game.h"

namespace ef {

Screen::Screen(Game& g, const char* name, const QString& caption, WindowOptions options, Placement placement)
    : QWidget(nullptr, windowFlagsFor(options)), game(g), options_(options), placement_(placement) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setWindowIcon(game.pictures.icon());
}

void Screen::fixSize() {
  if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Screen::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    switch (placement_) {
      case Placement::Centred: centreOnScreen(this); break;
      case Placement::TopCentre: placeTopCentre(this); break;
      case Placement::LeftOfCentre: placeLeftOfCentre(this); break;
    }
  }
  QWidget::showEvent(event);
}

void Screen::closeEvent(QCloseEvent* event) {
  // Without a close box the window is left only through its own buttons and menus,
  // whatever the window manager offers.
  if (options_.testFlag(WindowOption::NoCloseBox)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace ef
