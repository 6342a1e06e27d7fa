/*
 * Sizes and paints the live table's column headers. widthFor picks a width for a header name: its
 * one-line width when that fits, otherwise the space break whose wider half is narrowest, clamped
 * to the header's limits. linesFor splits a name into the one or two lines that fit a given width,
 * eliding what is left over. paintSection draws those lines over the style's section frame, using
 * the model's background brush and alignment. Both measuring methods use the header's own font and
 * the same padding, so a width chosen by widthFor is the width that linesFor later fills.
 */
#include "window/LiveHeaderView.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

namespace varmex {

namespace {

// paintSection takes half of this from each side of the section, 5 px left and 5 px right.
constexpr int kPadding = 10;  // the section's frame and some air
// Only widthFor adds this; linesFor does not take it off. A width from widthFor therefore leaves
// the text 2 px more room than it measured.
constexpr int kSlack = 2;     // eliding measures a little wider than horizontalAdvance

}  // namespace

// Any text that does not fit is cut at the right by default, as linesFor also does for the names
// it draws.
LiveHeaderView::LiveHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setTextElideMode(Qt::ElideRight);
}

// Example: a name 200 px wide gives 212, which is over 150. A break whose halves measure 90 and
// 105 gives 105 + 12 = 117, so the result is 117 with twoLines true.
int LiveHeaderView::widthFor(const QString& text, bool* twoLines) const {
  const QFontMetrics fm(font());
  int width = fm.horizontalAdvance(text) + kPadding + kSlack;
  bool split = false;
  // A break is only looked for when one line would exceed the widest column; a shorter name always
  // stays on one line.
  if (width > kMaximumWidth) {
    // The break that makes the wider of the two lines narrowest.
    for (qsizetype i = text.indexOf(' '); i >= 0; i = text.indexOf(' ', i + 1)) {
      const int w =
          std::max(fm.horizontalAdvance(text.left(i)), fm.horizontalAdvance(text.mid(i + 1))) + kPadding + kSlack;
      // The comparison is strict, so of two breaks that are equally good the first one wins. Split
      // is only set when some break beats the one-line width.
      if (w < width) {
        width = w;
        split = true;
      }
    }
  }
  // twoLines is optional; with nullptr only the width is returned.
  if (twoLines) *twoLines = split;
  // A short name is widened: text of 50 px gives 62, clamped to 80. A name with no helpful break
  // comes back as 150 and is elided when painted.
  return std::clamp(width, kMinimumWidth, kMaximumWidth);
}

QStringList LiveHeaderView::linesFor(const QString& text, int width) const {
  const QFontMetrics fm(font());
  // Example: a width of 117 leaves 107 px of room for the text.
  const int room = std::max(0, width - kPadding);
  if (fm.horizontalAdvance(text) <= room) return {text};
  // As many words as fit on the first line; the rest on the second, cut at the right.
  qsizetype cut = -1;
  // The first line keeps the words before the last space whose left part still fits. The loop
  // stops at the first space whose left part is too wide.
  for (qsizetype i = text.indexOf(' '); i >= 0 && fm.horizontalAdvance(text.left(i)) <= room;
       i = text.indexOf(' ', i + 1))
    cut = i;
  // When not even the first word fits, the whole name is drawn as one elided line.
  if (cut < 0) return {fm.elidedText(text, Qt::ElideRight, room)};
  // The second line is elided at the right on its own, so the first line always shows the start of
  // the name whole.
  return {text.left(cut), fm.elidedText(text.mid(cut + 1), Qt::ElideRight, room)};
}

void LiveHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  // A section with an empty or inverted rectangle draws nothing.
  if (!rect.isValid()) return;
  QStyleOptionHeader opt;
  initStyleOption(&opt);
  opt.rect = rect;
  opt.section = logicalIndex;
  // A BackgroundRole brush from the model replaces both palette roles that a style may use for a
  // section's face.
  const QVariant background = model()->headerData(logicalIndex, orientation(), Qt::BackgroundRole);
  if (background.canConvert<QBrush>()) {
    opt.palette.setBrush(QPalette::Button, qvariant_cast<QBrush>(background));
    opt.palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(background));
  }
  // The painter is saved and restored so that the pen and font set here do not reach the next
  // section.
  painter->save();
  style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
  if (background.canConvert<QBrush>())
    painter->fillRect(rect.adjusted(1, 1, -1, -1), qvariant_cast<QBrush>(background));
  const QVariant align = model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
  // With no alignment from the model, the text is centred both ways.
  const Qt::Alignment alignment =
      align.isValid() ? Qt::Alignment(align.toInt()) : Qt::Alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
  painter->setPen(palette().color(QPalette::ButtonText));
  painter->setFont(font());
  const QRect inner = rect.adjusted(kPadding / 2, 1, -kPadding / 2, -1);
  // The inner rectangle is 5 px narrower on each side. linesFor is given rect.width() and
  // subtracts kPadding, so its room equals this inner width.
  painter->drawText(inner, static_cast<int>(alignment), linesFor(text, rect.width()).join('\n'));
  painter->restore();
}

}  // namespace varmex
