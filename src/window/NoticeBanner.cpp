/*
 * Shows notices as rows stacked in a framed banner that floats over the parent window, used in
 * place of tray balloons. Each row is a widget that stores its notice's kind, title and text as
 * dynamic properties, so post's duplicate check and notices() read the rows themselves and keep no
 * separate list. A row goes away when its close button is pressed or its timer runs out, and the
 * banner hides when no rows are left. fit places the banner near the top right corner of the
 * parent each time a row is added or removed.
 */
#include "window/NoticeBanner.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace varmex {

namespace {

// Any kind other than Warning and Error gets the information icon.
QStyle::StandardPixmap pixmapOf(NoticeKind kind) {
  switch (kind) {
    case NoticeKind::Warning:
      return QStyle::SP_MessageBoxWarning;
    case NoticeKind::Error:
      return QStyle::SP_MessageBoxCritical;
    default:
      return QStyle::SP_MessageBoxInformation;
  }
}

}  // namespace

// The banner starts hidden, and post shows it once it has a row. With autofill on, the palette's
// Window colour makes the banner opaque over the panels beneath it.
NoticeBanner::NoticeBanner(QWidget* parent) : QFrame(parent) {
  setObjectName("NoticeBanner");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xff, 0xf8, 0xe1));
  setPalette(pal);
  rows_ = new QVBoxLayout(this);
  rows_->setContentsMargins(6, 4, 6, 4);
  hide();
}

void NoticeBanner::post(NoticeKind kind, const QString& title, const QString& text) {
  // A notice repeated by every tick (a search waiting on a version without a profile) shows once.
  if (rows_->count() > 0) {
    // Only the newest row is compared, so a notice that matches an older row but not the last one
    // is added again.
    const QWidget* last = rows_->itemAt(rows_->count() - 1)->widget();
    if (last && last->property("kind").toInt() == static_cast<int>(kind) && last->property("title") == title &&
        last->property("text") == text)
      return;
  }
  auto* row = new QWidget(this);
  row->setProperty("kind", static_cast<int>(kind));
  row->setProperty("title", title);
  row->setProperty("text", text);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  auto* icon = new QLabel(row);
  icon->setPixmap(style()->standardIcon(pixmapOf(kind)).pixmap(20, 20));
  // Title and text are HTML-escaped because the label renders rich text; a "<" in the text would
  // otherwise start a tag.
  auto* label =
      new QLabel(QStringLiteral("<b>%1</b>&nbsp;&nbsp;%2").arg(title.toHtmlEscaped(), text.toHtmlEscaped()), row);
  label->setWordWrap(true);
  auto* close = new QToolButton(row);
  close->setText(QStringLiteral("×"));
  close->setAutoRaise(true);
  line->addWidget(icon);
  line->addWidget(label, 1);
  line->addWidget(close);
  rows_->addWidget(row);
  connect(close, &QToolButton::clicked, row, [this, row] { remove(row); });
  // The row is the timer's context object, so a row already closed and deleted is not removed a
  // second time.
  QTimer::singleShot(kLifetimeMs, row, [this, row] { remove(row); });
  fit();
  QFrame::show();
  // raise keeps the banner above the sibling widgets it overlaps, because fit places it by hand.
  raise();
}

std::vector<NoticeBanner::Notice> NoticeBanner::notices() const {
  std::vector<Notice> out;
  for (int i = 0; i < rows_->count(); ++i) {
    const QWidget* row = rows_->itemAt(i)->widget();
    if (!row) continue;
    out.push_back({static_cast<NoticeKind>(row->property("kind").toInt()), row->property("title").toString(),
                   row->property("text").toString()});
  }
  return out;
}

// deleteLater rather than delete: remove runs from the row's own button or timer, which are still
// on the stack.
void NoticeBanner::remove(QWidget* row) {
  rows_->removeWidget(row);
  row->deleteLater();
  if (rows_->count() == 0) hide();
  fit();
}

void NoticeBanner::fit() {
  if (parentWidget()) {
    // For example, an 800-pixel-wide parent gives min(520, 760) = 520, placed at x = 800 − 520 −
    // 20 = 260 and y = 150. A 400-pixel parent gives 360, at x = 20.
    const int width = std::min(520, parentWidget()->width() - 40);
    resize(width, sizeHint().height());
    move(parentWidget()->width() - width - 20, 150);
  }
}

}  // namespace varmex
