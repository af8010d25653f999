// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Lists.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "ui/Speech.h"

namespace ef {

namespace {

// The words the lists say.
class Lists {
  Q_DECLARE_TR_FUNCTIONS(ef::Lists)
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
