// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AccessibleInterfaces.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace ef {

namespace {

// More than one action ever says at once, so a notice is not reused before the
// screen reader has read it.
constexpr int kNotices = 16;

// The name under which GridCells attaches itself to a container and gridOf() finds it again; both
// sides must use this one constant.
const QString kGridName = QStringLiteral("efAccessibleGrid");
const char* const kRoleProperty = "efAccessibleRole";

// The cells of a grid, kept beside its container.
class GridCells : public QObject {
 public:
  // Parented to the container, so it goes when the container goes. At least one column is kept
  // because the picture and table interfaces divide by `columns`.
  GridCells(QWidget* container, const QList<QWidget*>& members, int perrow)
      : QObject(container), columns(std::max(1, perrow)) {
    setObjectName(kGridName);
    for (QWidget* c : members) cells.emplace_back(c);
  }
  // The position in reading order, from which row and column are worked out. A deleted cell leaves
  // an empty QPointer in its slot, so the cells after it keep their places. -1 means the object is
  // not in this grid.
  int indexOf(const QObject* cell) const {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i] == cell) return static_cast<int>(i);
    }
    return -1;
  }
  std::vector<QPointer<QWidget>> cells;
  int columns;
};

// GridCells has no Q_OBJECT, so the object name, not the type, singles it out. Only direct
// children are searched, so a grid nested deeper is not taken for this container's own.
GridCells* gridOf(const QObject* container) {
  return container ? container->findChild<GridCells*>(kGridName, Qt::FindDirectChildrenOnly) : nullptr;
}

// Every interface the game makes for its own widgets.
class GameInterface : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
};

// One widget, two faces: a table cell while its parent's GridCells lists it, a plain image
// otherwise. Membership is looked up at every call, so a picture put into a grid later changes
// role without a new interface.
class PictureInterface : public GameInterface, public QAccessibleTableCellInterface {
 public:
  PictureInterface(QWidget* widget, AccessiblePicture* picture)
      : GameInterface(widget, QAccessible::Graphic), picture_(picture) {}

  QAccessible::Role role() const override { return grid() ? QAccessible::Cell : QAccessible::Graphic; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast matters because the result travels as a void pointer: the cell interface is the
    // second base and sits at another address than `this`. Outside a grid the request goes on to
    // the base class, in step with role().
    if (t == QAccessible::TableCellInterface && grid())
      return static_cast<QAccessibleTableCellInterface*>(this);
    return GameInterface::interface_cast(t);
  }

  QStringList actionNames() const override {
    QStringList names = GameInterface::actionNames();
    // Put first, ahead of the actions Qt gives every widget. doAction() asks clickable() again,
    // since the picture may have lost its action after the names were read.
    if (picture_->clickable()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && picture_->clickable()) {
      picture_->press();
      return;
    }
    GameInterface::doAction(name);
  }

  // A cell of the map.
  bool isSelected() const override { return false; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Column and row are the remainder and quotient of the cell's index: with 5 columns, index 7 is
  // column 2, row 1, both counted from 0. Outside a grid both are -1.
  int columnIndex() const override {
    const GridCells* g = grid();
    return g ? g->indexOf(object()) % g->columns : -1;
  }
  int rowIndex() const override {
    const GridCells* g = grid();
    return g ? g->indexOf(object()) / g->columns : -1;
  }
  QAccessibleInterface* table() const override {
    return grid() ? QAccessible::queryAccessibleInterface(widget()->parentWidget()) : nullptr;
  }

 private:
  // Looks only at the direct parent, so cells must be immediate children of the container given to
  // setAccessibleGrid(). That is also why table() can answer with the parent's interface.
  const GridCells* grid() const {
    const GridCells* g = gridOf(widget()->parentWidget());
    return g && g->indexOf(object()) >= 0 ? g : nullptr;
  }

  AccessiblePicture* picture_;
};

// Holds no value of its own: each query reads the bar afresh, on a scale from 0 to barFull().
class BarInterface : public GameInterface, public QAccessibleValueInterface {
 public:
  BarInterface(QWidget* widget, const AccessibleBar* bar)
      : GameInterface(widget, QAccessible::ProgressBar), bar_(bar) {}
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return GameInterface::interface_cast(t);
  }
  QVariant currentValue() const override { return bar_->barValue(); }
  void setCurrentValue(const QVariant&) override {}  // the game sets it, never the reader
  QVariant maximumValue() const override { return bar_->barFull(); }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 0.0; }

 private:
  const AccessibleBar* bar_;
};

// Puts the cells listed in GridCells in place of the container's real child widgets. Access by
// child index and by row and column both end in child(), so they agree on order and on bounds.
class GridInterface : public GameInterface, public QAccessibleTableInterface {
 public:
  explicit GridInterface(QWidget* container) : GameInterface(container, QAccessible::Table) {}
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return GameInterface::interface_cast(t);
  }

  int childCount() const override { return static_cast<int>(cells().size()); }
  // Gives null for an index out of range and for a cell whose widget has been deleted;
  // childCount() still counts the deleted one, so the indexes stay aligned.
  QAccessibleInterface* child(int index) const override {
    const auto& c = cells();
    if (index < 0 || index >= static_cast<int>(c.size()) || !c[static_cast<std::size_t>(index)])
      return nullptr;
    return QAccessible::queryAccessibleInterface(c[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const GridCells* g = gridOf(object());
    return g && child ? g->indexOf(child->object()) : -1;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // The column needs its own upper bound: with 5 columns, row 0, column 5 would otherwise give
    // index 5, the first cell of row 1. A row too far down is caught by child().
    if (row < 0 || column < 0 || column >= columnCount()) return nullptr;
    return child(row * columnCount() + column);
  }
  // The table has no selection: the counts are zero and the select calls refuse, matching
  // isSelected() of the cells.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  int columnCount() const override {
    const GridCells* g = gridOf(object());
    return g ? g->columns : 0;
  }
  QString rowDescription(int) const override { return {}; }
  int rowCount() const override {
    const int columns = columnCount();
    // Rounds up so that a part-filled last row counts: 12 cells in 5 columns give (12 + 4) / 5 = 3
    // rows. No columns means no grid, and the division is skipped.
    return columns ? (childCount() + columns - 1) / columns : 0;
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  const std::vector<QPointer<QWidget>>& cells() const {
    // Static because the function returns a reference, which must outlive the call when there is
    // no grid.
    static const std::vector<QPointer<QWidget>> none;
    const GridCells* g = gridOf(object());
    return g ? g->cells : none;
  }
};

// Kept out of the way of a reader going over the window: only its notices are heard,
// as they are shown.
class AnnouncerInterface : public GameInterface {
 public:
  explicit AnnouncerInterface(QWidget* w) : GameInterface(w, QAccessible::StatusBar) {}
  QAccessible::State state() const override {
    QAccessible::State s = GameInterface::state();
    s.invisible = true;
    s.offscreen = true;
    return s;
  }
};

class AnnouncementInterface : public GameInterface {
 public:
  explicit AnnouncementInterface(Announcement* notice) : GameInterface(notice, QAccessible::Notification) {}
  // Read from the notice at each query, so setText() needs no new interface.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const Announcement*>(widget())->text();
    return GameInterface::text(t);
  }
};

// The factory Qt asks for an interface. The order decides: the game's own types come first, then a
// grid, then a role set by property, so setAccessibleRole() has no effect on a picture. Null
// leaves the object to Qt's other factories. The casts see only the type constructed so far, so a
// query from a base constructor misses the final one.
QAccessibleInterface* gameInterfaces(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  if (auto* notice = dynamic_cast<Announcement*>(w)) return new AnnouncementInterface(notice);
  if (dynamic_cast<Announcer*>(w)) return new AnnouncerInterface(w);
  if (auto* picture = dynamic_cast<AccessiblePicture*>(w)) return new PictureInterface(w, picture);
  // barFull() is checked only when the interface is made. A bar still at zero falls through to the
  // tests below, and needs renewAccessibleInterface() once it has a full value if an interface was
  // already made for it.
  if (auto* bar = dynamic_cast<const AccessibleBar*>(w); bar && bar->barFull() > 0)
    return new BarInterface(w, bar);
  if (gridOf(w)) return new GridInterface(w);
  if (const QVariant role = w->property(kRoleProperty); role.isValid()) {
    return new GameInterface(w, static_cast<QAccessible::Role>(role.toInt()));
  }
  return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
  // The factory list is only read once the application exists.
  static bool installed = false;
  // Without an application the flag stays unset, so a later call still installs the factory.
  if (installed || !QCoreApplication::instance()) return;
  installed = true;
  QAccessible::installFactory(gameInterfaces);
}

void renewAccessibleInterface(QWidget* widget) {
  installAccessibleInterfaces();
  // While a screen reader listens, Qt makes an interface as early as a widget's base
  // constructor, before the game's own type is known; the next query makes it anew.
  if (!QAccessible::isActive()) return;
  // Qt keeps one interface per object, and the query returns it or makes one; either way it is
  // then dropped by its id. Pointers to the old interface must not be used after this.
  if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
  }
}

// --- Announcer -------------------------------------------------------------------------

Announcer::Announcer(QWidget* window) : QWidget(window) {
  renewAccessibleInterface(this);
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);  // no room: a reader going over the window does not meet it
  // All notices are made in advance and hidden, so that each can later go from hidden to shown,
  // the change that is heard. As children they are deleted with the announcer.
  for (int i = 0; i < kNotices; ++i) {
    auto* n = new Announcement(this);
    n->hide();
    notices_.push_back(n);
  }
}

Announcer* Announcer::of(const QWidget* window) {
  return window ? window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Announcer::quiet() {
  for (Announcement* n : notices_) n->hide();
}

// Takes the notices in turn, and next_ carries on between calls: three texts use slots 0 to 2, and
// two more in the next call use 3 and 4. So a new text does not overwrite the one just shown until
// the ring comes round.
void Announcer::announce(const QStringList& texts) {
  // Hiding comes first because show() on a notice still showing would change nothing, and so would
  // not be heard.
  quiet();
  for (const QString& text : texts) {
    Announcement* n = notices_[next_];
    next_ = (next_ + 1) % notices_.size();
    // Set before show(), since the name may be read as soon as the notice appears.
    n->setText(text);
    n->show();  // a notification being shown is what the screen reader says
  }
}

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
  renewAccessibleInterface(this);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);  // no room: a reader going over the window does not meet it
}

// --- Roles and grids ------------------------------------------------------------------

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
  // Stored before the renewal, because the factory reads the property when it makes the next
  // interface.
  widget->setProperty(kRoleProperty, static_cast<int>(role));
  renewAccessibleInterface(widget);
}

void setAccessibleGrid(QWidget* container, const QList<QWidget*>& cells, int columns) {
  // The old list goes first, or two children would bear the same name and gridOf() could return
  // the outdated one. Deleting null is harmless on the first call.
  delete gridOf(container);
  new GridCells(container, cells, columns);
  // Last, since the factory makes a table only for a container that already has its GridCells.
  renewAccessibleInterface(container);
}

}  // namespace ef
