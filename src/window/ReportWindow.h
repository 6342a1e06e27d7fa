#pragma once
#include <QWidget>
#include <memory>

#include "core/Core.h"
#include "core/ReportPages.h"
#include "render/ReportOutput.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace varmex {

class ReportDisplay;

// A report on screen: its pages on gray, 40 pixels apart, centred, scrolled 12 pixels per wheel step, a page at
// a time with Page Up and Page Down, zoomed with Ctrl and the wheel, with the print, picture and PDF buttons; a
// report drawn from the profile's report lines has four fields to type into. While the black box is read the
// window shows how far the reading has got, and its Stop button and Esc stop it; otherwise Esc closes it.
// Several can be open at once; each prints and saves its own report.
class ReportWindow : public QWidget {
  Q_OBJECT
 public:
  // A window for the report being read; the report follows with showReport().
  explicit ReportWindow(Core& core, QWidget* parent = nullptr);
  ReportWindow(std::shared_ptr<const ReportDocument> report, Core& core, QWidget* parent = nullptr);
  ~ReportWindow() override;

  // True until the report is there.
  bool reading() const { return !report_; }
  // The reading moved on (state.reports.progress).
  void readingChanged();
  void showReport(std::shared_ptr<const ReportDocument> report);

  const ReportDocument& report() const { return *report_; }
  QScrollArea* scrollBox() const { return scrollBox_; }
  QWidget* display() const;
  QLineEdit* entryField(int i) const;
  EntryTexts entryTexts() const;
  QString progressText() const;

  // The zoom (1: a canvas pixel on a screen pixel), from 0.25 to 4; the page counter.
  double zoom() const;
  void setZoom(double zoom);
  void fitToWidth();
  int currentPage() const;  // 1 for the first
  int pageCount() const;
  void showPage(int page);
  QString pageCounterText() const;

  // What the buttons do once the dialog has answered; each says so in a message box when it fails.
  bool printTo(QPrinter& printer);
  // A paged report to chosen_1.jpeg, chosen_2.jpeg, ... (a JPEG suffix of the chosen name taken off first);
  // a report with entry fields to the chosen name.
  bool savePicturesAs(const QString& chosen);
  bool savePdfAs(const QString& path);
  // The files a picture save writes, for the chosen name.
  std::vector<std::string> pictureNames(const QString& chosen) const;
  // The print button: asks for the printer, then prints (Ctrl+P here or in the main window).
  void ButtonReportPrint();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build(Core& core);
  void placeReport();
  // The strip and the scroll box fill the window; the pages are centred.
  void layOut();
  void centre();
  void ButtonReportSave();
  void ButtonReportPdf();
  void escape();
  // A wheel step: 12 pixels up or down, or with Ctrl a zoom step about the pointer (viewport coordinates).
  void wheel(int angleDelta, bool control, QPoint at);
  // The vertical scroll by 12 pixels per wheel step, up for a positive delta.
  void FormMouseWheel(int angleDelta);
  void zoomAbout(double zoom, QPoint at);
  void nextPage(int direction);
  void updateCounter();
  QString askFileName(const QString& fileName, const QString& filter, const QString& suffix, bool confirmOverwrite);
  // Asks once before files that are there already are written over; true to go on.
  bool replaceExisting(const std::vector<std::string>& names);
  void failed(const std::string& error);
  void saved(const std::vector<std::string>& names);
  PageProgress progress(const QString& label);
  QString text(int appText) const;

  std::shared_ptr<const ReportDocument> report_;
  Core& core_;
  QWidget* strip_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  ReportDisplay* display_ = nullptr;
  QLabel* readingLabel_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QToolButton* stopButton_ = nullptr;
  std::vector<QToolButton*> reportButtons_;  // print, save, PDF, zoom: for a report that is there
  int wheelRest_ = 0;
  bool cancelled_ = false;  // the user stopped the last print or save
};

}  // namespace varmex
