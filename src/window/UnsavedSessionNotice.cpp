/*
 * Shows a framed warning over its parent widget that offers a session file left behind, with the
 * file's path and two buttons whose clicks are passed on as openRequested and discardRequested.
 * Whether it shows follows core state: it is visible exactly while state.recording.offeredSession
 * is non-empty, and each update first refreshes the texts so the size is measured on the current
 * offer. A filter on the parent refits the width whenever the parent is resized, and the frame is
 * always kept at a fixed offset from the parent's top-left corner.
 */
#include "window/UnsavedSessionNotice.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "i18n/AppTexts.h"
#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

constexpr int kTop = 150;  // just below the ribbon
constexpr int kMargin = 20;
constexpr int kMaxWidth = 640;

}  // namespace

UnsavedSessionNotice::UnsavedSessionNotice(Core& core, QWidget* parent) : QFrame(parent), core_(core) {
  setObjectName("UnsavedSessionNotice");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xff, 0xf8, 0xe1));
  setPalette(pal);

  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
  text_ = new QLabel(this);
  text_->setObjectName("UnsavedSessionText");
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  open_ = new QPushButton(this);
  open_->setObjectName("OpenUnsavedSession");
  open_->setDefault(true);
  discard_ = new QPushButton(this);
  discard_->setObjectName("DiscardUnsavedSession");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open_);
  buttons->addWidget(discard_);
  auto* column = new QVBoxLayout;
  column->addWidget(text_);
  column->addLayout(buttons);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 6, 8, 6);
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addLayout(column, 1);

  connect(open_, &QPushButton::clicked, this, &UnsavedSessionNotice::openRequested);
  connect(discard_, &QPushButton::clicked, this, &UnsavedSessionNotice::discardRequested);
  // The parent is used without a check here and in fit, so it must not be null; the filter only
  // watches its resize events.
  parent->installEventFilter(this);
  // The notice starts hidden, with its texts already filled, until unsavedSessionChanged finds an
  // offered file.
  captionsChanged();
  hide();
}

void UnsavedSessionNotice::unsavedSessionChanged() {
  // Texts first: fit measures the label's wrapped height, so it has to see the current file name.
  captionsChanged();
  setVisible(!core_.state.recording.offeredSession.empty());
  // An empty offer hides the notice; a shown one is fitted and raised above its sibling widgets.
  if (isVisible()) {
    fit();
    raise();
  }
}

void UnsavedSessionNotice::captionsChanged() {
  const int language = core_.state.shell.LangIndex;
  // Native separators: on Windows the path is shown with backslashes, whatever separators the
  // state holds.
  const QString file = QDir::toNativeSeparators(qstr(core_.state.recording.offeredSession));
  text_->setText(qstr(appText(language, AppText::UnsavedSessionFound)) + file);
  open_->setText(qstr(appText(language, AppText::OpenUnsavedSession)));
  discard_->setText(qstr(appText(language, AppText::DiscardUnsavedSession)));
  // A hidden notice is not fitted here; it is fitted when it is next shown.
  if (isVisible()) fit();
}

bool UnsavedSessionNotice::eventFilter(QObject* watched, QEvent* event) {
  // The event is never consumed, so the parent still handles its own resize.
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) fit();
  return QFrame::eventFilter(watched, event);
}

void UnsavedSessionNotice::fit() {
  const QWidget* area = parentWidget();
  // Example: a 1000-pixel-wide parent gives 960, capped to 640; a 180-pixel one gives 140, raised
  // to 200, so the notice can reach past the parent's right edge.
  const int width = std::max(200, std::min(kMaxWidth, area->width() - 2 * kMargin));
  // heightForWidth comes from the word-wrapped layout; when it reports no height, the size hint's
  // height is used instead.
  resize(width, heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
  move(kMargin, kTop);
}

}  // namespace varmex
