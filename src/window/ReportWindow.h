#pragma once
#include <QWidget>
#include <memory>

#include "core/Core.h"
#include "core/ReportPages.h"
#include "render/ReportOutput.h"

class QLineEdit;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace varmex {

class ReportDisplay;

// A report on screen: its pages on gray, 40 pixels apart, centred, scrolled 12 pixels per wheel step, with the
// print, picture and PDF buttons; a report drawn from the profile's report lines has four fields to type into.
// Several can be open at once; each prints and saves its own report.
class ReportWindow : public QWidget {
  Q_OBJECT
 public:
  ReportWindow(std::shared_ptr<const ReportDocument> report, Core& core, QWidget* parent = nullptr);
  ~ReportWindow() override;

  const ReportDocument& report() const { return *report_; }
  QScrollArea* scrollBox() const { return scrollBox_; }
  QWidget* display() const;
  QLineEdit* entryField(int i) const;
  EntryTexts entryTexts() const;

  // What the buttons do once the dialog has answered; each says so in a message box when it fails.
  bool printTo(QPrinter& printer);
  // A paged report to chosen_1.jpeg, chosen_2.jpeg, ...; a report with entry fields to the chosen name.
  bool savePicturesAs(const QString& chosen);
  bool savePdfAs(const QString& path);
  // The print button: asks for the printer, then prints (Ctrl+P here or in the main window).
  void ButtonReportPrint();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The strip and the scroll box fill the window; the pages are centred.
  void layOut();
  void ButtonReportSave();
  void ButtonReportPdf();
  // The vertical scroll by 12 pixels per wheel step, up for a positive delta.
  void FormMouseWheel(int angleDelta);
  QString askFileName(const QString& fileName, const QString& filter, const QString& suffix);
  void failed(const std::string& error);
  void saved(const std::vector<std::string>& names);
  PageProgress progress(const QString& label);

  std::shared_ptr<const ReportDocument> report_;
  Core& core_;
  QWidget* strip_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  ReportDisplay* display_ = nullptr;
  std::vector<QLineEdit*> fields_;
  int wheelRest_ = 0;
  bool cancelled_ = false;  // the user stopped the last print or save
};

}  // namespace varmex
