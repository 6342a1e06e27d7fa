#pragma once
#include <QImage>
#include <QWidget>
#include <vector>

#include "core/ReportPages.h"

class QLineEdit;

namespace varmex {

// A report's pages on gray, at a zoom: each page is painted once at the zoom it is seen at and kept, and the
// entry fields over the page move and grow with it. At zoom 1 one display pixel is one canvas pixel.
class ReportDisplay : public QWidget {
 public:
  ReportDisplay(const ReportDocument& report, QWidget* parent);

  double zoom() const { return zoom_; }
  void setZoom(double zoom);
  const std::vector<QLineEdit*>& fields() const { return fields_; }
  // The top of each page, in display pixels at the current zoom.
  std::vector<int> pageTops() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& page(size_t i);
  QRect pageRect(size_t i) const;
  void placeFields();

  const ReportDocument& report_;
  std::vector<QImage> pages_;
  std::vector<QLineEdit*> fields_;
  double zoom_ = 1;
};

}  // namespace varmex
