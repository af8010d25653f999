// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows on a real X server under a window manager (tests/x11/session):
// where they come up once framed, and a saved game whose name no X request can carry.

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "save/savefile.h"
#include "support/GameFixture.h"
#include "town/frmBlacksmith.h"
#include "town/frmTown.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

// A window manager frames a window, and places it, in its own time: a loaded machine
// may take long.
constexpr int kPatienceMs = 30000;

bool eventually(const std::function<bool()>& holds) {
  const QDeadlineTimer deadline(kPatienceMs);
  while (!holds()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(20);
  }
  return true;
}

// Where a window stands as the X server has it, in the screen's own pixels: asked of
// the server, not of what the game last heard.
struct OnServer {
  bool framed = false;  // mapped, and inside a frame of the window manager's
  QRect frame;
  QRect inside;
};

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

OnServer onServer(const QWidget& w) {
  OnServer out;
  if (!w.isVisible()) return out;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11->connection();
  const auto window = static_cast<xcb_window_t>(w.winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  Reply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
  Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
  Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                           &std::free);
  Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr),
      &std::free);
  Reply<xcb_get_property_reply_t> extents(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr),
      &std::free);
  if (!attributes || !tree || !geometry || !at) return out;
  out.inside = QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
  if (attributes->map_state != XCB_MAP_STATE_VIEWABLE || tree->parent == root || !extents ||
      extents->format != 32 || extents->value_len != 4) {
    return out;
  }
  // left, right, top, bottom
  const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
  out.frame = out.inside.adjusted(-static_cast<int>(e[0]), -static_cast<int>(e[2]), static_cast<int>(e[1]),
                                  static_cast<int>(e[3]));
  out.framed = true;
  return out;
}

std::string where(const QWidget& w) {
  const OnServer x = onServer(w);
  const QRect f = x.frame;
  return QStringLiteral("%1 %2 at %3,%4 %5x%6")
      .arg(w.objectName(), x.framed ? QStringLiteral("framed") : QStringLiteral("not framed"))
      .arg(f.x())
      .arg(f.y())
      .arg(f.width())
      .arg(f.height())
      .toStdString();
}

class OnX11 : public GameTest {
 protected:
  void SetUp() override { ASSERT_EQ(QGuiApplication::platformName(), "xcb"); }

  // Until the window manager has framed the window.
  static void framed(QWidget& w) {
    ASSERT_TRUE(eventually([&] { return onServer(w).framed; })) << where(w) << ", never framed";
  }
  static void active(QWidget& w) {
    ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == &w; }))
        << w.objectName().toStdString() << " never took the keyboard";
  }
  // The screen less its panels, in its own pixels.
  static QRect area() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect a = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return {QPoint(qRound(a.x() * ratio), qRound(a.y() * ratio)),
            QSize(qRound(a.width() * ratio), qRound(a.height() * ratio))};
  }
  // Wholly on the screen, title bar included, once the window manager has placed it.
  static void onScreen(const QWidget& w) {
    EXPECT_TRUE(eventually([&] {
      const OnServer x = onServer(w);
      return x.framed && area().contains(x.frame) && x.inside.top() > area().top();
    })) << where(w);
  }
  // The backpack opened from the status panel's picture, as the player opens it.
  frmInventory& openBackpack() {
    auto& pack = game.screen<frmInventory>();
    QTest::mouseClick(game.screen<frmStatus>().Picture1, Qt::LeftButton);
    return pack;
  }
};

TEST_F(OnX11, EveryWindowComesUpWhollyOnTheScreenAndTheBackpackBesideThePlayWindow) {
  auto& town = heroInTown();
  auto& panel = game.screen<frmStatus>();
  for (QWidget* w : {static_cast<QWidget*>(&game.screen<frmEntrance>()), static_cast<QWidget*>(&panel),
                     static_cast<QWidget*>(&town)}) {
    framed(*w);
    onScreen(*w);
  }
  // The panel's title bar, the only place its hero's name is shown, stands at the top.
  EXPECT_TRUE(eventually([&] { return onServer(panel).frame.top() == area().top(); })) << where(panel);
  game.screen<frmEntrance>().hide();
  active(town);

  auto& smith = game.screen<frmBlacksmith>();
  auto& map = game.screen<frmMain>();
  const struct {
    const char* what;
    std::function<QWidget&()> open;
  } places[] = {
      {"the town", [&]() -> QWidget& { return town; }},
      {"a shop",
       [&]() -> QWidget& {
         QTest::mouseClick(town.CmdBlack, Qt::LeftButton);
         return smith;
       }},
      {"the map",
       [&]() -> QWidget& {
         QTest::mouseClick(smith.CmdLeaveShop, Qt::LeftButton);
         active(town);
         QTest::mouseClick(town.CmdLeave, Qt::LeftButton);
         return map;
       }},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    QWidget& playing = place.open();
    framed(playing);
    active(playing);
    onScreen(playing);
    auto& pack = openBackpack();
    framed(pack);
    // Where neither side has room, the play window moves over: in its own time.
    EXPECT_TRUE(eventually([&] { return !onServer(pack).frame.intersects(onServer(playing).frame); }))
        << where(pack) << " over " << where(playing);
    onScreen(pack);
    onScreen(playing);
    QTest::mouseClick(pack.Cmdclose, Qt::LeftButton);
    active(playing);
  }
}

// No request to the X server may carry a title of 40 MiB: the game must not lose its
// connection (and with it the game) over a name in a saved game.
TEST_F(OnX11, AHugeNameInASavedGameLeavesTheGameRunning) {
  auto& entrance = start();
  framed(entrance);
  giveHero();
  s.heroname.assign(std::size_t{20} << 20, 'a');
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("huge.efs"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const std::string bytes = writesave(s);
  ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  file.close();
  s.heroname = "Brom";

  dialogs.answerFile(path);
  QTest::mouseClick(entrance.CmdLoad, Qt::LeftButton);
  auto& town = game.screen<frmTown>();
  auto& panel = game.screen<frmStatus>();
  framed(town);
  framed(panel);
  // More round trips to the server, which has had the title by now.
  auto& pack = openBackpack();
  framed(pack);
  QTest::qWait(500);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_TRUE(town.isVisible());
}

}  // namespace
}  // namespace ef::test
