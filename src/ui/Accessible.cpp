// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "ui/PictureBox.h"
#include "ui/Shapes.h"

namespace ef {

namespace {

// A window that was asked to take the keyboard gets this long to come up before
// what is waiting is said anyway.
constexpr qint64 kPatienceMs = 1500;
constexpr int kRetryMs = 50;
// More than one action ever says at once, so a notice is not reused before the
// screen reader has read it.
constexpr int kNotices = 16;

const QString kGridName = QStringLiteral("efAccessibleGrid");
const char* const kRoleProperty = "efAccessibleRole";

qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

// The words the lists say.
class Lists {
  Q_DECLARE_TR_FUNCTIONS(ef::Lists)
};

// The cells of a grid, kept beside its container.
class GridCells : public QObject {
 public:
  GridCells(QWidget* container, const QList<QWidget*>& members, int perrow)
      : QObject(container), columns(std::max(1, perrow)) {
    setObjectName(kGridName);
    for (QWidget* c : members) cells.emplace_back(c);
  }
  int indexOf(const QObject* cell) const {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i] == cell) return static_cast<int>(i);
    }
    return -1;
  }
  std::vector<QPointer<QWidget>> cells;
  int columns;
};

GridCells* gridOf(const QObject* container) {
  return container ? container->findChild<GridCells*>(kGridName, Qt::FindDirectChildrenOnly) : nullptr;
}

// Every interface the game makes for its own widgets.
class GameInterface : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
};

class PictureInterface : public GameInterface, public QAccessibleTableCellInterface {
 public:
  explicit PictureInterface(PictureBox* box) : GameInterface(box, QAccessible::Graphic) {}

  QAccessible::Role role() const override { return grid() ? QAccessible::Cell : QAccessible::Graphic; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface && grid())
      return static_cast<QAccessibleTableCellInterface*>(this);
    return GameInterface::interface_cast(t);
  }

  QStringList actionNames() const override {
    QStringList names = GameInterface::actionNames();
    if (box()->clickable()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && box()->clickable()) {
      box()->press();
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
  PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
  const GridCells* grid() const {
    const GridCells* g = gridOf(widget()->parentWidget());
    return g && g->indexOf(object()) >= 0 ? g : nullptr;
  }
};

class BarInterface : public GameInterface, public QAccessibleValueInterface {
 public:
  explicit BarInterface(Rectangle* bar) : GameInterface(bar, QAccessible::ProgressBar) {}
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return GameInterface::interface_cast(t);
  }
  QVariant currentValue() const override { return bar()->barValue(); }
  void setCurrentValue(const QVariant&) override {}  // the game sets it, never the reader
  QVariant maximumValue() const override { return bar()->barFull(); }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 0.0; }

 private:
  const Rectangle* bar() const { return static_cast<const Rectangle*>(widget()); }
};

class GridInterface : public GameInterface, public QAccessibleTableInterface {
 public:
  explicit GridInterface(QWidget* container) : GameInterface(container, QAccessible::Table) {}
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return GameInterface::interface_cast(t);
  }

  int childCount() const override { return static_cast<int>(cells().size()); }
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
    if (row < 0 || column < 0 || column >= columnCount()) return nullptr;
    return child(row * columnCount() + column);
  }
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
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const Announcement*>(widget())->text();
    return GameInterface::text(t);
  }
};

QAccessibleInterface* gameInterfaces(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  if (auto* notice = dynamic_cast<Announcement*>(w)) return new AnnouncementInterface(notice);
  if (dynamic_cast<Announcer*>(w)) return new AnnouncerInterface(w);
  if (auto* box = dynamic_cast<PictureBox*>(w)) return new PictureInterface(box);
  if (auto* bar = dynamic_cast<Rectangle*>(w); bar && bar->barFull() > 0) return new BarInterface(bar);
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
  if (installed || !QCoreApplication::instance()) return;
  installed = true;
  QAccessible::installFactory(gameInterfaces);
}

void renewAccessibleInterface(QWidget* widget) {
  installAccessibleInterfaces();
  // While a screen reader listens, Qt makes an interface as early as a widget's base
  // constructor, before the game's own type is known; the next query makes it anew.
  if (!QAccessible::isActive()) return;
  if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
  }
}

// --- Speech ---------------------------------------------------------------------------

Speech::Speech() {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { flush(); });
  if (qApp) qApp->installEventFilter(this);
}

Speech::~Speech() = default;

void Speech::say(const QString& text) {
  say([text] { return text; });
}

void Speech::say(std::function<QString()> text) {
  if (pending_.empty()) pendingSince_ = now();
  pending_.push_back(std::move(text));
  schedule(0);
}

void Speech::after(std::function<void()> then) {
  if (pending_.empty() && after_.empty()) {
    then();
    return;
  }
  after_.push_back(std::move(then));
  schedule(0);
}

void Speech::expect(QWidget* window) {
  expected_ = window;
  expectedSince_ = now();
}

QWidget* Speech::expected() const { return expected_ && expected_->isVisible() ? expected_.data() : nullptr; }

void Speech::schedule(int ms) {
  if (!timer_.isActive() || timer_.remainingTime() > ms) timer_.start(ms);
}

bool Speech::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    if (watched == expected_) expected_ = nullptr;  // it has come up: the keyboard tells from now on
    if (!pending_.empty()) schedule(0);
  }
  return false;
}

void Speech::flush() {
  if (pending_.empty() && after_.empty()) return;
  // A message box, a file dialog or an open menu has the keyboard: the texts wait for
  // the window it gives the keyboard back to.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
    schedule(kRetryMs);
    return;
  }
  QWidget* active = QApplication::activeWindow();
  QWidget* coming = expected();
  const qint64 t = now();
  if (coming && active != coming && t - expectedSince_ < kPatienceMs) {
    schedule(kRetryMs);
    return;
  }
  QWidget* target = nullptr;
  if (active && active->isVisible() && Announcer::of(active)) {
    target = active;
  } else if (coming && Announcer::of(coming)) {
    target = coming;
  } else if (t - pendingSince_ < kPatienceMs) {
    schedule(kRetryMs);  // between two windows
    return;
  } else {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && Announcer::of(w)) target = w;
    }
  }
  QStringList texts;
  for (const auto& text : pending_) {
    const QString s = text();
    if (!s.isEmpty() && (texts.isEmpty() || texts.back() != s)) texts << s;
  }
  pending_.clear();
  expected_ = nullptr;
  if (target && !texts.isEmpty()) Announcer::of(target)->announce(texts);
  // Once the screen reader has had the notices, in the next turn of the event loop.
  for (auto& then : std::exchange(after_, {})) QTimer::singleShot(0, this, std::move(then));
}

// --- Announcer -------------------------------------------------------------------------

Announcer::Announcer(QWidget* window) : QWidget(window) {
  renewAccessibleInterface(this);
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);  // no room: a reader going over the window does not meet it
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

void Announcer::announce(const QStringList& texts) {
  quiet();
  for (const QString& text : texts) {
    Announcement* n = notices_[next_];
    next_ = (next_ + 1) % notices_.size();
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

// --- Grid, keys, lists ----------------------------------------------------------------

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
  widget->setProperty(kRoleProperty, static_cast<int>(role));
  renewAccessibleInterface(widget);
}

void setAccessibleGrid(QWidget* container, const QList<QWidget*>& cells, int columns) {
  delete gridOf(container);
  new GridCells(container, cells, columns);
  renewAccessibleInterface(container);
}

void addMnemonic(QWidget* window, QChar letter, QWidget* target, bool press) {
  auto* key = new QShortcut(QKeySequence(QStringLiteral("Alt+") + letter.toUpper()), window);
  key->setObjectName(target->objectName());  // what it reaches, for the tests of the keys
  QObject::connect(key, &QShortcut::activated, target, [target, press] {
    if (!target->isVisible() || !target->isEnabled()) return;
    target->setFocus(Qt::ShortcutFocusReason);
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (press && button) button->click();
  });
}

QChar mnemonicOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;  // "&&" is an ampersand
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return {};
}

namespace {

class ChooseOnMnemonic : public QObject {
 public:
  explicit ChooseOnMnemonic(QAbstractButton* option) : QObject(option), option_(option) {
    option->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous() &&
        option_->isCheckable() && option_->isEnabled()) {
      option_->setChecked(true);  // the press that follows finds it chosen and keeps it so
    }
    return false;
  }

 private:
  QAbstractButton* option_;
};

// The move list: tabbing in starts at its newest line, to step back from there.
class AtNewest : public QObject {
 public:
  explicit AtNewest(QListWidget* list) : QObject(list), list_(list) { list->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || list_->count() == 0) return false;
    const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
    if (why != Qt::TabFocusReason && why != Qt::BacktabFocusReason && why != Qt::ShortcutFocusReason &&
        why != Qt::ActiveWindowFocusReason) {
      return false;
    }
    // After the list's own focus handling, which would otherwise mark its first row.
    QTimer::singleShot(0, list_, [list = list_] {
      const int row = list->count() - 1;
      if (!list->hasFocus() || row < 0) return;
      list->setCurrentRow(row);
      tellRow(list, row);
    });
    return false;
  }

 private:
  QListWidget* list_;
};

const QString kChoiceName = QStringLiteral("efListChoice");

// A list of things the player chooses: what the keyboard chooses there, and what it
// says.
class ListChoice : public QObject {
 public:
  ListChoice(QListWidget* list, Speech& speech) : QObject(list), list_(list), speech_(speech) {
    setObjectName(kChoiceName);
    list->installEventFilter(this);
  }

  // The row the keyboard is on is told, once what the action did has been said; if
  // none is chosen, that too.
  void tell() {
    speech_.after([list = QPointer<QListWidget>(list_), this] {
      if (!list || !list->hasFocus() || list->currentRow() < 0) return;
      tellRow(list, list->currentRow());
      if (!chosen()) speech_.say(Lists::tr("not chosen"));
    });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      entered(static_cast<QFocusEvent*>(event)->reason());
    } else if (event->type() == QEvent::KeyPress) {
      return pressed(static_cast<QKeyEvent*>(event));
    }
    return false;
  }

 private:
  bool chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    return item && item->isSelected();
  }

  void entered(Qt::FocusReason why) {
    if (list_->count() == 0 || why == Qt::MouseFocusReason) return;  // a click chooses a row of its own
    // Only the player's own way in chooses: Tab, Shift+Tab or the list's letter.
    const bool byPlayer =
        why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason;
    // After the list's own focus handling, which puts the keyboard on the first row
    // when it was on none.
    QTimer::singleShot(0, this, [this, byPlayer] {
      if (!list_->hasFocus()) return;
      if (byPlayer && !chosen()) list_->setCurrentRow(std::max(0, list_->currentRow()));
      tell();
    });
  }

  bool pressed(const QKeyEvent* key) {
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
    const int row = list_->currentRow();
    const int last = list_->count() - 1;
    switch (key->key()) {
      case Qt::Key_Space:
        if (row < 0) return false;
        list_->setCurrentRow(row);  // chooses it, as a click does
        speech_.say(Lists::tr("Chosen: %1").arg(shownText(list_->item(row))));
        return true;
      case Qt::Key_Up:
      case Qt::Key_Home:
      case Qt::Key_PageUp:
        // Nowhere further to go: the row is said again, so that the player hears the end.
        if (row == 0) tellRow(list_, row);
        return false;
      case Qt::Key_Down:
      case Qt::Key_End:
      case Qt::Key_PageDown:
        if (row >= 0 && row == last) tellRow(list_, row);
        return false;
      default:
        return false;
    }
  }

  // A row as the player reads it: its shown name, or what a blank row is told as.
  static QString shownText(const QListWidgetItem* item) {
    const QString text = item->text();
    return text.isEmpty() ? item->data(Qt::AccessibleTextRole).toString() : text;
  }

  QListWidget* list_;
  Speech& speech_;
};

}  // namespace

void chooseOnMnemonic(QAbstractButton* option) { new ChooseOnMnemonic(option); }

void tellRow(QListWidget* list, int row) {
  QAccessibleEvent focus(list, QAccessible::Focus);
  focus.setChild(row);
  QAccessible::updateAccessibility(&focus);
}

void chooseOnEntry(QListWidget* list, Speech& speech) { new ListChoice(list, speech); }

void keepRow(QListWidget* list, int row) {
  if (row < 0 || list->count() == 0) return;
  {
    // Unheard by the view, which would tell the row to a screen reader even from a
    // window that is not up.
    const QSignalBlocker quiet(list->selectionModel());
    list->setCurrentRow(std::min(row, list->count() - 1), QItemSelectionModel::NoUpdate);
  }
  list->viewport()->update();
  if (!list->hasFocus()) return;
  if (auto* choice = list->findChild<ListChoice*>(kChoiceName, Qt::FindDirectChildrenOnly)) choice->tell();
}

QString nothingChosen() { return Lists::tr("No item chosen"); }

void startAtNewest(QListWidget* list) { new AtNewest(list); }

}  // namespace ef
