// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Looks.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace ef {

namespace {

// Widens push buttons and menu bars through a style set on the whole application, and wraps list
// rows through a delegate set list by list. The style takes its room from captionRoom(), so it
// follows the application's font. The delegate runs layoutLines() twice, in sizeHint() to measure
// a row and in paint() to draw it; both must pass the same width and indent, or the text would no
// longer fit the height reserved for it.
class Roomy : public QProxyStyle {
 public:
  explicit Roomy(QStyle* base) : QProxyStyle(base) {}

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_PushButton) {
      const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
      // A floor, not an addition: a base style that is already roomier keeps its width. With a
      // caption 60 wide, a room of 9 and a frame of 2, the button gets at least 60 + 18 + 4 = 82.
      size.setWidth(std::max(size.width(), contents.width() + 2 * captionRoom() + 2 * frame));
    } else if (type == CT_MenuBar) {
      size.rwidth() += 2 * captionRoom();
    }
    return size;
  }
};

// Lays out `text` in `width`: the first line at the left, the rest `indent` in.
// Returns the height it takes.
qreal layoutLines(QTextLayout& layout, qreal width, qreal indent) {
  QTextOption wrap;
  wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(wrap);
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // lineCount() already includes the line just created, so it is 1 for the first line, which
    // stays at the left.
    const qreal x = layout.lineCount() > 1 ? indent : 0;
    line.setLineWidth(std::max<qreal>(1, width - x));
    line.setPosition(QPointF(x, y));
    y += line.height();
  }
  layout.endLayout();
  return y;
}

class HangingIndent : public QStyledItemDelegate {
 public:
  explicit HangingIndent(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const int width = textWidth();
    QTextLayout layout(o.text, o.font);
    const qreal height = layoutLines(layout, width, indent(o));
    // Rounded up so that a fractional height doesn't cut the last line: 35.2 with a margin of 3
    // gives 36 + 6 = 42.
    return {list_->viewport()->width(), static_cast<int>(std::ceil(height)) + 2 * margin()};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QString text = o.text;
    o.text.clear();  // the style draws the row's background and focus; the lines are drawn here
    const QStyle* style = o.widget ? o.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    QTextLayout layout(text, o.font);
    layoutLines(layout, textWidth(), indent(o));
    const QPalette::ColorGroup group =
        o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // The view paints its other rows with the same painter, so the pen is put back afterwards.
    painter->save();
    painter->setPen(o.palette.color(
        group, o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, QPointF(o.rect.left() + margin(), o.rect.top() + margin()));
    painter->restore();
  }

 private:
  int margin() const { return list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1; }
  int textWidth() const { return std::max(1, list_->viewport()->width() - 2 * margin()); }
  static qreal indent(const QStyleOptionViewItem& o) { return o.fontMetrics.height(); }

  QListWidget* list_;
};

}  // namespace

void installLooks() {
  if (dynamic_cast<Roomy*>(QApplication::style())) return;
  // The base is created afresh from the current style's name, because setStyle() disposes of the
  // style it replaces and the proxy would be left with a dead base.
  QApplication::setStyle(new Roomy(QStyleFactory::create(QApplication::style()->name())));
}

int captionRoom() { return QFontMetrics(QApplication::font()).height() / 2; }

void sameWidth(const QList<QWidget*>& widgets) {
  int widest = 0;
  for (const QWidget* w : widgets) widest = std::max(widest, w->sizeHint().width());
  // The hints are all read before any width is set. A larger minimum that a widget already has is
  // kept: hints of 80 and 110 give both 110, but a minimum of 130 stays.
  for (QWidget* w : widgets) w->setMinimumWidth(std::max(widest, w->minimumWidth()));
}

void setHangingIndent(QListWidget* list) {
  // A view doesn't own its delegate; the list is made its parent so that the two go together.
  list->setItemDelegate(new HangingIndent(list));
  list->setUniformItemSizes(false);
}

}  // namespace ef
