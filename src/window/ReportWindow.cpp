#include "window/ReportWindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "core/Log.h"
#include "core/UserFolders.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "render/ReportPainter.h"
#include "reports/ReportFiles.h"
#include "window/ReportIcons.h"
#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

constexpr int kStripHeight = 40;
constexpr int kButtonSize = 36;
constexpr int kWheelStep = 12;    // pixels per wheel step
constexpr int kWheelNotch = 120;  // angle delta of one step of an ordinary wheel
constexpr int kSavedRow = 18;     // "Data has been saved: "
const QColor kStripColour(0xEE, 0xEE, 0xEE);
const QColor kDisplayColour(0xAA, 0xAA, 0xAA);

// The button strip along the top.
class ToolStrip : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), kStripColour);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

// The scroll box hands wheel steps to its window, which scrolls it by its own measure.
class ScrollBox : public QScrollArea {
 public:
  ScrollBox(QWidget* parent, std::function<void(int)> wheel) : QScrollArea(parent), wheel_(std::move(wheel)) {}

 protected:
  void wheelEvent(QWheelEvent* event) override {
    wheel_(event->angleDelta().y());
    event->accept();
  }

 private:
  std::function<void(int)> wheel_;
};

}  // namespace

// All pages on gray, each page painted once at its own size and kept.
class ReportDisplay : public QWidget {
 public:
  ReportDisplay(const ReportDocument& report, QWidget* parent)
      : QWidget(parent), report_(report), pages_(report.display.size()) {
    setObjectName("DisplayImage");
    setFixedSize(report.displayWidth, report.displayHeight);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.fillRect(event->rect(), kDisplayColour);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (size_t i = 0; i < report_.display.size(); ++i) {
      const DisplayPage& d = report_.display[i];
      const QRect target(d.left, d.top, d.source.width, d.source.height);
      if (target.intersects(event->rect())) p.drawImage(target.topLeft(), page(i));
    }
  }

 private:
  const QImage& page(size_t i) {
    if (pages_[i].isNull()) {
      const DisplayPage& d = report_.display[i];
      pages_[i] = QImage(d.source.width, d.source.height, QImage::Format_RGB32);
      pages_[i].fill(Qt::white);
      QPainter p(&pages_[i]);
      paintCanvas(p, report_.canvases.at(static_cast<size_t>(d.canvas)), d.source,
                  QRectF(0, 0, d.source.width, d.source.height));
    }
    return pages_[i];
  }

  const ReportDocument& report_;
  std::vector<QImage> pages_;
};

ReportWindow::ReportWindow(std::shared_ptr<const ReportDocument> report, Core& core, QWidget* parent)
    : QWidget(parent, Qt::Window), report_(std::move(report)), core_(core) {
  setObjectName("ReportForm");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(qstr(report_->title));
  const int language = core_.state.shell.LangIndex;

  strip_ = new ToolStrip(this);
  scrollBox_ = new ScrollBox(this, [this](int delta) { FormMouseWheel(delta); });
  scrollBox_->setObjectName("ReportScrollBox");
  scrollBox_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scrollBox_->setFrameShape(QFrame::NoFrame);
  display_ = new ReportDisplay(*report_, scrollBox_);
  scrollBox_->setWidget(display_);

  const QFont fieldFont = reportFont(report_->entryFontSize, false);
  for (size_t i = 0; i < report_->entryFields.size(); ++i) {
    const PixelRect& box = report_->entryFields[i].box;
    auto* field = new QLineEdit(display_);
    field->setObjectName(QString("EntryField%1").arg(i + 1));
    field->setFont(fieldFont);
    field->setGeometry(box.left, box.top, box.width, std::max(box.height, field->sizeHint().height()));
    fields_.push_back(field);
  }

  struct Button {
    const char* name;
    QIcon icon;
    AppText hint;
    void (ReportWindow::*click)();
  };
  const Button buttons[] = {
      {"ButtonReportPrint", printGlyph(), AppText::ReportPrint, &ReportWindow::ButtonReportPrint},
      {"ButtonReportSave", pictureGlyph(), AppText::ReportSaveJpeg, &ReportWindow::ButtonReportSave},
      {"ButtonReportPdf", pdfGlyph(), AppText::ReportSavePdf, &ReportWindow::ButtonReportPdf},
  };
  int left = 10;
  for (const Button& b : buttons) {
    auto* button = new QToolButton(this);
    button->setObjectName(b.name);
    button->setIcon(b.icon);
    button->setIconSize(QSize(28, 28));
    button->setToolTip(qstr(appText(language, b.hint)));
    button->setAutoRaise(true);
    button->setGeometry(left, 2, kButtonSize, kButtonSize);
    connect(button, &QToolButton::clicked, this, [this, click = b.click] { (this->*click)(); });
    left += kButtonSize + 10;
  }
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, [this] { ButtonReportPrint(); });
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] { ButtonReportSave(); });
  connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QWidget::close);
  resize(1280, 800);
}

ReportWindow::~ReportWindow() = default;

QWidget* ReportWindow::display() const { return display_; }

QLineEdit* ReportWindow::entryField(int i) const {
  return i >= 0 && i < static_cast<int>(fields_.size()) ? fields_[static_cast<size_t>(i)] : nullptr;
}

EntryTexts ReportWindow::entryTexts() const {
  EntryTexts texts;
  for (const QLineEdit* f : fields_) texts.push_back(f->text().toStdString());
  return texts;
}

void ReportWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOut();
}

void ReportWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  layOut();
}

void ReportWindow::layOut() {
  strip_->setGeometry(0, 0, width(), kStripHeight);
  scrollBox_->setGeometry(0, kStripHeight, width(), std::max(0, height() - kStripHeight));
  strip_->lower();
  // The pages in the middle: (range - box width + 20) / 2, as far as the scroll bar goes.
  QScrollBar* bar = scrollBox_->horizontalScrollBar();
  bar->setValue(std::clamp((report_->displayWidth - scrollBox_->width() + 20) / 2, 0, bar->maximum()));
}

void ReportWindow::wheelEvent(QWheelEvent* event) {
  FormMouseWheel(event->angleDelta().y());
  event->accept();
}

void ReportWindow::FormMouseWheel(int angleDelta) {
  // An ordinary wheel step is 12 pixels; finer wheels add up to steps.
  wheelRest_ += angleDelta;
  QScrollBar* bar = scrollBox_->verticalScrollBar();
  while (wheelRest_ >= kWheelNotch || wheelRest_ <= -kWheelNotch) {
    const int up = wheelRest_ > 0 ? 1 : -1;
    bar->setValue(bar->value() - up * kWheelStep);
    wheelRest_ -= up * kWheelNotch;
  }
}

PageProgress ReportWindow::progress(const QString& label) {
  auto dialog = std::make_shared<QProgressDialog>(label, QString(), 0, static_cast<int>(report_->pages.size()), this);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setMinimumDuration(400);
  cancelled_ = false;
  return [this, dialog](int page, int pages) {
    dialog->setMaximum(pages);
    dialog->setValue(page);
    cancelled_ = dialog->wasCanceled();
    return !cancelled_;
  };
}

void ReportWindow::failed(const std::string& error) {
  auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), qstr(error), QMessageBox::Ok, this);
  box->setObjectName("ReportMessage");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void ReportWindow::saved(const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::string text = translate(core_.state, kSavedRow) + names.front();
  if (names.size() > 1) text += " \u2026 " + QFileInfo(qstr(names.back())).fileName().toStdString();
  addInfo(core_, text);
}

bool ReportWindow::printTo(QPrinter& printer) {
  if (printReport(printer, *report_, entryTexts(),
                  progress(qstr(appText(core_.state.shell.LangIndex, AppText::ReportPrint)))))
    return true;
  if (cancelled_) return false;
  const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  failed(qstr(appText(core_.state.shell.LangIndex, AppText::ReportNotPrinted)).replace("%1", where).toStdString());
  return false;
}

bool ReportWindow::savePicturesAs(const QString& chosen) {
  const std::string name = chosen.toStdString();
  const std::vector<std::string> names = report_->entryFields.empty()
                                             ? pagedPictureNames(name, static_cast<int>(report_->pages.size()))
                                             : std::vector<std::string>{singlePictureName(name)};
  std::string error;
  const PageProgress shown = progress(qstr(appText(core_.state.shell.LangIndex, AppText::ReportSaveJpeg)));
  if (!saveReportPictures(*report_, names, entryTexts(), error, shown)) {
    if (!error.empty()) failed(error);
    return false;
  }
  saved(names);
  return true;
}

bool ReportWindow::savePdfAs(const QString& path) {
  std::string error;
  const PageProgress shown = progress(qstr(appText(core_.state.shell.LangIndex, AppText::ReportSavePdf)));
  if (!saveReportPdf(*report_, path.toStdString(), entryTexts(), error, shown)) {
    if (!error.empty()) failed(error);
    return false;
  }
  saved({path.toStdString()});
  return true;
}

QString ReportWindow::askFileName(const QString& fileName, const QString& filter, const QString& suffix) {
  QFileDialog dialog(this, windowTitle(), qstr(writableFolder(UserFolder::Documents)), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void ReportWindow::ButtonReportPrint() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) printTo(printer);
}

void ReportWindow::ButtonReportSave() {
  // A paged report becomes report_1.jpeg, report_2.jpeg, ...
  const bool single = !report_->entryFields.empty();
  const QString chosen = askFileName(single ? "*.jpeg" : "report", "JPEG (*.jpeg *.jpg)", "jpeg");
  if (!chosen.isEmpty()) savePicturesAs(chosen);
}

void ReportWindow::ButtonReportPdf() {
  const QString chosen = askFileName("report.pdf", "PDF (*.pdf)", "pdf");
  if (!chosen.isEmpty()) savePdfAs(chosen);
}

}  // namespace varmex
