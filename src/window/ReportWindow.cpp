/*
 * A top-level window for one report. build() makes the button strip, a scroll box and the labels.
 * Until showReport() supplies a report, reading() is true, and readingChanged() shows the progress
 * label and Stop button in place of the report buttons and page counter. After that, a
 * ReportDisplay sits in the scroll box. Scrolling, zooming and page moves all work on its scroll
 * bars and page tops, and zoom changes go through zoomAbout, which keeps one point of the page
 * fixed. The print, picture and PDF actions ask for a target, render with a progress dialog, and
 * report a failure in a message box or a success through addInfo. The window reads the language
 * and reading progress from core_.state and sets its stopRequested flag.
 */
#include "window/ReportWindow.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

#include "core/Log.h"
#include "core/UserFolders.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "reports/ReportFiles.h"
#include "window/ReportDisplay.h"
#include "window/ReportIcons.h"
#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

constexpr int kStripHeight = 40;
constexpr int kButtonSize = 36;
// Together with kWheelNotch: each 120 units of angle delta scroll 12 pixels.
constexpr int kWheelStep = 12;    // pixels per wheel step
constexpr int kWheelNotch = 120;  // angle delta of one step of an ordinary wheel
constexpr int kSavedRow = 18;     // "Data has been saved: "
constexpr int kReadingRow = 47;   // "Black box reading"
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4;
constexpr double kZoomStep = 1.25;
constexpr int kPageMargin = 20;  // gray kept beside a page fitted to the width, and above a page shown
const QColor kStripColour(0xEE, 0xEE, 0xEE);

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

// The scroll box hands wheel steps to its window, which scrolls or zooms by its own measure.
class ScrollBox : public QScrollArea {
 public:
  using Wheel = std::function<void(int delta, bool control, QPoint at)>;
  ScrollBox(QWidget* parent, Wheel wheel) : QScrollArea(parent), wheel_(std::move(wheel)) {}

 protected:
  // Replaces QScrollArea's own wheel scrolling with the window's. The event is accepted so it does
  // not also reach the window's wheelEvent.
  void wheelEvent(QWheelEvent* event) override {
    wheel_(event->angleDelta().y(), event->modifiers() & Qt::ControlModifier, event->position().toPoint());
    event->accept();
  }

 private:
  Wheel wheel_;
};

}  // namespace

ReportWindow::ReportWindow(Core& core, QWidget* parent) : QWidget(parent, Qt::Window), core_(core) { build(core); }

ReportWindow::ReportWindow(std::shared_ptr<const ReportDocument> report, Core& core, QWidget* parent)
    : QWidget(parent, Qt::Window), core_(core) {
  build(core);
  showReport(std::move(report));
}

ReportWindow::~ReportWindow() = default;

QString ReportWindow::text(int appTextId) const {
  // The language comes from the shared state each time it is called, so every text follows the
  // language current at that moment.
  return qstr(appText(core_.state.shell.LangIndex, static_cast<AppText>(appTextId)));
}

void ReportWindow::build(Core& core) {
  setObjectName("ReportForm");
  // The window deletes itself once closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(qstr(translate(core.state, kReadingRow)));

  strip_ = new ToolStrip(this);
  scrollBox_ = new ScrollBox(this, [this](int delta, bool control, QPoint at) { wheel(delta, control, at); });
  scrollBox_->setObjectName("ReportScrollBox");
  // A display narrower than the viewport sits centred horizontally and at the top.
  scrollBox_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scrollBox_->setFrameShape(QFrame::NoFrame);
  // The page counter follows every vertical scroll, whether from the wheel, keys or the bar.
  // updateCounter checks pageLabel_ because the label is created further down.
  connect(scrollBox_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateCounter(); });

  struct Button {
    const char* name;
    QIcon icon;
    AppText hint;
    // Null for the two zoom buttons, which need a zoom argument; they are connected after the loop
    // by their index.
    void (ReportWindow::*click)();
  };
  const Button buttons[] = {
      {"ButtonReportPrint", printGlyph(), AppText::ReportPrint, &ReportWindow::ButtonReportPrint},
      {"ButtonReportSave", pictureGlyph(), AppText::ReportSaveJpeg, &ReportWindow::ButtonReportSave},
      {"ButtonReportPdf", pdfGlyph(), AppText::ReportSavePdf, &ReportWindow::ButtonReportPdf},
      {"ButtonZoomOut", zoomOutGlyph(), AppText::ReportZoomOut, nullptr},
      {"ButtonZoomIn", zoomInGlyph(), AppText::ReportZoomIn, nullptr},
      {"ButtonFitWidth", fitWidthGlyph(), AppText::ReportFitWidth, &ReportWindow::fitToWidth},
  };
  // Buttons are 46 pixels apart: x 10, 56, 102, 148, 194 and 240. The loop leaves left at 286, so
  // the page label starts at 296.
  int left = 10;
  for (const Button& b : buttons) {
    auto* button = new QToolButton(this);
    button->setObjectName(b.name);
    button->setIcon(b.icon);
    button->setIconSize(QSize(28, 28));
    button->setToolTip(text(static_cast<int>(b.hint)));
    button->setAutoRaise(true);
    button->setGeometry(left, 2, kButtonSize, kButtonSize);
    if (b.click) connect(button, &QToolButton::clicked, this, [this, click = b.click] { (this->*click)(); });
    reportButtons_.push_back(button);
    left += kButtonSize + 10;
  }
  // Indices 3 and 4 follow the order of buttons[] above (zoom out, zoom in); reordering that array
  // breaks these two connections.
  connect(reportButtons_[3], &QToolButton::clicked, this, [this] { setZoom(zoom() / kZoomStep); });
  connect(reportButtons_[4], &QToolButton::clicked, this, [this] { setZoom(zoom() * kZoomStep); });
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName("ReportPageCounter");
  pageLabel_->setGeometry(left + 10, 2, 220, kButtonSize);

  stopButton_ = new QToolButton(this);
  stopButton_->setObjectName("ButtonReportStop");
  stopButton_->setIcon(stopGlyph());
  stopButton_->setIconSize(QSize(28, 28));
  stopButton_->setToolTip(text(static_cast<int>(AppText::ReportStop)));
  stopButton_->setAutoRaise(true);
  // Placed where the print button sits; readingChanged shows only one of them at a time.
  stopButton_->setGeometry(10, 2, kButtonSize, kButtonSize);
  connect(stopButton_, &QToolButton::clicked, this, &ReportWindow::escape);
  readingLabel_ = new QLabel(this);
  readingLabel_->setObjectName("ReportReading");
  readingLabel_->setAlignment(Qt::AlignCenter);

  // Ctrl+= zooms in alongside the standard zoom-in sequence, and Ctrl+0 fits the width rather than
  // going back to zoom 1.
  const std::pair<QKeySequence, std::function<void()>> keys[] = {
      {QKeySequence::Print, [this] { ButtonReportPrint(); }},
      {QKeySequence::Save, [this] { ButtonReportSave(); }},
      {QKeySequence::Close, [this] { close(); }},
      {QKeySequence(Qt::Key_Escape), [this] { escape(); }},
      {QKeySequence(Qt::Key_PageDown), [this] { nextPage(1); }},
      {QKeySequence(Qt::Key_PageUp), [this] { nextPage(-1); }},
      {QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { showPage(1); }},
      {QKeySequence(Qt::CTRL | Qt::Key_End), [this] { showPage(pageCount()); }},
      {QKeySequence::ZoomIn, [this] { setZoom(zoom() * kZoomStep); }},
      {QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { setZoom(zoom() * kZoomStep); }},
      {QKeySequence::ZoomOut, [this] { setZoom(zoom() / kZoomStep); }},
      {QKeySequence(Qt::CTRL | Qt::Key_0), [this] { fitToWidth(); }},
  };
  for (const auto& [sequence, action] : keys)
    connect(new QShortcut(sequence, this), &QShortcut::activated, this, action);
  resize(1280, 800);
  // Sets the first visibility of the buttons and labels; with no report yet, this shows the
  // reading view.
  readingChanged();
}

void ReportWindow::readingChanged() {
  const bool waiting = reading();
  for (QToolButton* b : reportButtons_) b->setVisible(!waiting);
  pageLabel_->setVisible(!waiting);
  stopButton_->setVisible(waiting);
  readingLabel_->setVisible(waiting);
  // The text is refreshed only while waiting; once the report is there the label is hidden.
  if (waiting) readingLabel_->setText(progressText());
}

QString ReportWindow::progressText() const {
  const ReportsState& r = core_.state.reports;
  QString shown = qstr(translate(core_.state, kReadingRow));
  if (!r.progress.empty()) shown += ": " + qstr(r.progress);
  // The ellipsis shows that a stop has been asked for and the reading has not ended yet.
  if (r.stopRequested) shown += " \u2026";
  return shown;
}

void ReportWindow::showReport(std::shared_ptr<const ReportDocument> report) {
  report_ = std::move(report);
  setWindowTitle(qstr(report_->title));
  display_ = new ReportDisplay(*report_, scrollBox_);
  // Placeholders repeat in this order for each group of four fields, since field i gets
  // placeholders[i % 4]; a fifth field would get the service text again.
  const AppText placeholders[] = {AppText::ReportFieldService, AppText::ReportFieldCustomer,
                                  AppText::ReportFieldVehicle, AppText::ReportFieldNotes};
  for (size_t i = 0; i < display_->fields().size(); ++i)
    display_->fields()[i]->setPlaceholderText(text(static_cast<int>(placeholders[i % std::size(placeholders)])));
  scrollBox_->setWidget(display_);
  // Hides the Stop button and reading label now that reading() is false, then centres the new
  // pages.
  readingChanged();
  layOut();
}

QWidget* ReportWindow::display() const { return display_; }

QLineEdit* ReportWindow::entryField(int i) const {
  // Null while reading, or for any index outside the fields.
  if (!display_ || i < 0 || i >= static_cast<int>(display_->fields().size())) return nullptr;
  return display_->fields()[static_cast<size_t>(i)];
}

EntryTexts ReportWindow::entryTexts() const {
  EntryTexts texts;
  if (display_)
    for (const QLineEdit* f : display_->fields()) texts.push_back(f->text().toStdString());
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

void ReportWindow::closeEvent(QCloseEvent* event) {
  // Closing the window of a report being read stops the reading.
  if (reading()) core_.state.reports.stopRequested = true;
  QWidget::closeEvent(event);
}

void ReportWindow::layOut() {
  strip_->setGeometry(0, 0, width(), kStripHeight);
  // The reading label covers the same area as the scroll box, so while reading it hides the empty
  // view.
  scrollBox_->setGeometry(0, kStripHeight, width(), std::max(0, height() - kStripHeight));
  readingLabel_->setGeometry(0, kStripHeight, width(), std::max(0, height() - kStripHeight));
  // Keeps the strip beneath the buttons and page label drawn over it.
  strip_->lower();
  centre();
  updateCounter();
}

void ReportWindow::centre() {
  // The pages in the middle: (range - box width + 20) / 2, as far as the scroll bar goes.
  if (!display_) return;
  QScrollBar* bar = scrollBox_->horizontalScrollBar();
  // With a display 1000 wide and a box 800 wide, this scrolls to (1000 - 800 + 20) / 2 = 110; a
  // display that fits gives 0.
  bar->setValue(std::clamp((display_->width() - scrollBox_->width() + 20) / 2, 0, bar->maximum()));
}

void ReportWindow::escape() {
  if (!reading()) {
    close();
    return;
  }
  // Esc during reading only asks for a stop; the window stays open until close is chosen
  // separately.
  core_.state.reports.stopRequested = true;
  readingLabel_->setText(progressText());
}

void ReportWindow::wheelEvent(QWheelEvent* event) {
  // Wheel events that reach the window itself, such as over the strip, are mapped to viewport
  // coordinates so a Ctrl zoom uses the same frame as the scroll box.
  wheel(event->angleDelta().y(), event->modifiers() & Qt::ControlModifier,
        scrollBox_->viewport()->mapFrom(this, event->position().toPoint()));
  event->accept();
}

void ReportWindow::wheel(int angleDelta, bool control, QPoint at) {
  if (!control) {
    FormMouseWheel(angleDelta);
    return;
  }
  // A Ctrl wheel event with no vertical delta does not zoom.
  if (angleDelta != 0) zoomAbout(angleDelta > 0 ? zoom() * kZoomStep : zoom() / kZoomStep, at);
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

// Zoom 1 while no report is shown.
double ReportWindow::zoom() const { return display_ ? display_->zoom() : 1; }

void ReportWindow::setZoom(double zoom) {
  const QWidget* view = scrollBox_->viewport();
  // Buttons and keys zoom about the middle of the viewport.
  zoomAbout(zoom, QPoint(view->width() / 2, view->height() / 2));
}

void ReportWindow::zoomAbout(double zoom, QPoint at) {
  if (!display_) return;
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  QScrollBar* h = scrollBox_->horizontalScrollBar();
  QScrollBar* v = scrollBox_->verticalScrollBar();
  // The point of the pages under `at` stays under it.
  const double old = display_->zoom();
  // The point under `at` in unzoomed pixels: scroll 100, at.x 50 and zoom 1 give 150; at zoom 2
  // the new scroll is 300 - 50 = 250.
  const double x = (h->value() + at.x()) / old, y = (v->value() + at.y()) / old;
  display_->setZoom(zoom);
  scrollBox_->widget()->adjustSize();
  // The ranges are set here because setValue clamps to the current range, and the scroll area has
  // not yet picked up the new size. Without this, zooming in near the end would be cut short.
  h->setRange(0, std::max(0, display_->width() - scrollBox_->viewport()->width()));
  v->setRange(0, std::max(0, display_->height() - scrollBox_->viewport()->height()));
  h->setValue(static_cast<int>(x * zoom) - at.x());
  v->setValue(static_cast<int>(y * zoom) - at.y());
  updateCounter();
}

void ReportWindow::fitToWidth() {
  if (!display_ || report_->display.empty()) return;
  // The first page's width plus 20 gray pixels on each side: a 1000-pixel viewport and a 960-wide
  // page give zoom 1. The result is still clamped to 0.25 through 4.
  const int pageWidth = report_->display.front().source.width + 2 * kPageMargin;
  const int top = scrollBox_->verticalScrollBar()->value();
  // The vertical position in unzoomed pixels, so the same part of the report stays at the top
  // after zooming about (0, 0).
  const double page = top / zoom();
  zoomAbout(static_cast<double>(scrollBox_->viewport()->width()) / pageWidth, QPoint(0, 0));
  scrollBox_->verticalScrollBar()->setValue(static_cast<int>(page * zoom()));
  // Scrolls so that the 20-pixel margin left of the first page begins at the viewport's left edge.
  const int left = static_cast<int>((report_->display.front().left - kPageMargin) * zoom());
  scrollBox_->horizontalScrollBar()->setValue(left);
}

int ReportWindow::pageCount() const { return report_ ? static_cast<int>(report_->display.size()) : 0; }

int ReportWindow::currentPage() const {
  if (!display_) return 0;
  // The page that holds the middle of the view.
  const int middle = scrollBox_->verticalScrollBar()->value() + scrollBox_->viewport()->height() / 2;
  const std::vector<int> tops = display_->pageTops();
  // The last page whose top is at or above the middle of the view; 1 when none is, such as above
  // the first page.
  int page = 1;
  for (size_t i = 0; i < tops.size(); ++i)
    if (tops[i] <= middle) page = static_cast<int>(i) + 1;
  return page;
}

void ReportWindow::showPage(int page) {
  if (!display_ || pageCount() == 0) return;
  page = std::clamp(page, 1, pageCount());
  const int top = display_->pageTops()[static_cast<size_t>(page - 1)];
  // Leaves 20 gray pixels times the zoom above the page: at zoom 2 the page's top sits 40 pixels
  // down.
  scrollBox_->verticalScrollBar()->setValue(std::max(0, top - static_cast<int>(kPageMargin * zoom())));
  updateCounter();
}

void ReportWindow::nextPage(int direction) {
  if (!display_) return;
  // From the page at the top of the view, so that Page Down after scrolling goes on from what is seen.
  const int top = scrollBox_->verticalScrollBar()->value() + static_cast<int>(kPageMargin * zoom());
  const std::vector<int> tops = display_->pageTops();
  int atTop = 1;
  for (size_t i = 0; i < tops.size(); ++i)
    if (tops[i] <= top + 1) atTop = static_cast<int>(i) + 1;
  showPage(atTop + direction);
}

QString ReportWindow::pageCounterText() const {
  return text(static_cast<int>(AppText::ReportPageOf))
      .replace("%1", QString::number(currentPage()))
      .replace("%2", QString::number(pageCount()));
}

void ReportWindow::updateCounter() {
  // Both checks are needed: scrolling and layOut can run before the label exists or before a
  // report is shown.
  if (pageLabel_ && display_) pageLabel_->setText(pageCounterText());
}

PageProgress ReportWindow::progress(const QString& label) {
  // The maximum starts at the report's page count; each callback sets it again from the caller's
  // count.
  auto dialog = std::make_shared<QProgressDialog>(label, QString(), 0, static_cast<int>(report_->pages.size()), this);
  dialog->setWindowModality(Qt::WindowModal);
  // The dialog appears only if the job runs past 400 ms.
  dialog->setMinimumDuration(400);
  // Reset for each job, so a cancel from an earlier print or save is not seen as this one's.
  cancelled_ = false;
  // The callback keeps the dialog alive through its shared pointer. It returns false once Cancel
  // is pressed, to stop the job.
  return [this, dialog](int page, int pages) {
    dialog->setMaximum(pages);
    dialog->setValue(page);
    cancelled_ = dialog->wasCanceled();
    return !cancelled_;
  };
}

void ReportWindow::failed(const std::string& error) {
  // Opened without blocking; the box deletes itself when closed.
  auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), qstr(error), QMessageBox::Ok, this);
  box->setObjectName("ReportMessage");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void ReportWindow::saved(const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::string line = translate(core_.state, kSavedRow) + names.front();
  // The first name is shown as given and the last only as its file name: "… report_1.jpeg path …
  // report_3.jpeg".
  if (names.size() > 1) line += " \u2026 " + QFileInfo(qstr(names.back())).fileName().toStdString();
  addInfo(core_, line);
}

bool ReportWindow::printTo(QPrinter& printer) {
  if (reading()) return false;
  if (printReport(printer, *report_, entryTexts(), progress(text(static_cast<int>(AppText::ReportPrint)))))
    return true;
  // A cancelled print shows no error; any other failure names the output file, or the printer when
  // there is no file.
  if (cancelled_) return false;
  const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  failed(text(static_cast<int>(AppText::ReportNotPrinted)).replace("%1", where).toStdString());
  return false;
}

std::vector<std::string> ReportWindow::pictureNames(const QString& chosen) const {
  const std::string name = chosen.toStdString();
  // A report with no entry fields writes one picture per page; a report with entry fields writes a
  // single picture.
  return report_->entryFields.empty() ? pagedPictureNames(name, static_cast<int>(report_->pages.size()))
                                      : std::vector<std::string>{singlePictureName(name)};
}

bool ReportWindow::replaceExisting(const std::vector<std::string>& names) {
  std::vector<std::string> there;
  for (const std::string& n : names)
    if (QFileInfo::exists(qstr(n))) there.push_back(n);
  if (there.empty()) return true;
  // One question covers every existing file: how many there are, and the first and last names.
  const QString question = text(static_cast<int>(AppText::ReportReplaceFiles))
                               .replace("%1", QString::number(there.size()))
                               .replace("%2", QFileInfo(qstr(there.front())).fileName())
                               .replace("%3", QFileInfo(qstr(there.back())).fileName());
  QMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName("ReplaceFiles");
  // No is the default, so pressing Enter does not write over files.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool ReportWindow::savePicturesAs(const QString& chosen) {
  if (reading()) return false;
  const std::vector<std::string> names = pictureNames(chosen);
  // The save dialog asked about the name it was given; a paged report writes other names, and a single
  // picture may have got its suffix here.
  if ((names.size() != 1 || names.front() != chosen.toStdString()) && !replaceExisting(names)) return false;
  std::string error;
  const PageProgress shown = progress(text(static_cast<int>(AppText::ReportSaveJpeg)));
  if (!saveReportPictures(*report_, names, entryTexts(), error, shown)) {
    // A failure that leaves error empty shows no message.
    if (!error.empty()) failed(error);
    return false;
  }
  saved(names);
  return true;
}

bool ReportWindow::savePdfAs(const QString& path) {
  if (reading()) return false;
  std::string error;
  const PageProgress shown = progress(text(static_cast<int>(AppText::ReportSavePdf)));
  if (!saveReportPdf(*report_, path.toStdString(), entryTexts(), error, shown)) {
    if (!error.empty()) failed(error);
    return false;
  }
  // Only reached when saveReportPdf succeeds.
  saved({path.toStdString()});
  return true;
}

QString ReportWindow::askFileName(const QString& fileName, const QString& filter, const QString& suffix,
                                  bool confirmOverwrite) {
  QFileDialog dialog(this, windowTitle(), qstr(writableFolder(UserFolder::Documents)), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  // The dialog asks about overwriting only when told to; a paged picture save turns it off because
  // replaceExisting asks about the names actually written.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
  dialog.selectFile(fileName);
  // An empty string means the dialog was cancelled or gave no file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void ReportWindow::ButtonReportPrint() {
  if (reading()) return;
  // A printer at high resolution, and only printed to when the print dialog is accepted.
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) printTo(printer);
}

void ReportWindow::ButtonReportSave() {
  if (reading()) return;
  // A paged report becomes NAME_1.jpeg, NAME_2.jpeg, ...: the question about those comes after the dialog.
  const bool single = !report_->entryFields.empty();
  // "report" is used when the report has no file stem.
  const QString stem = qstr(report_->fileStem.empty() ? "report" : report_->fileStem);
  const QString chosen = askFileName(single ? stem + ".jpeg" : stem, "JPEG (*.jpeg *.jpg)", "jpeg", single);
  if (!chosen.isEmpty()) savePicturesAs(chosen);
}

void ReportWindow::ButtonReportPdf() {
  if (reading()) return;
  const QString stem = qstr(report_->fileStem.empty() ? "report" : report_->fileStem);
  const QString chosen = askFileName(stem + ".pdf", "PDF (*.pdf)", "pdf", true);
  if (!chosen.isEmpty()) savePdfAs(chosen);
}

}  // namespace varmex
