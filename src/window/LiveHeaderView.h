#pragma once
#include <QHeaderView>

namespace varmex {

// The live table's column headers: a name too long for its column goes on two lines at a space, and what still
// does not fit is cut at the right with an ellipsis, so a header always shows the start of its name. The model's
// tooltip says the whole name with its unit.
class LiveHeaderView : public QHeaderView {
  Q_OBJECT
 public:
  // Widths a column takes by its header: at least the narrowest, at most the widest, two lines of text allowed.
  static constexpr int kMinimumWidth = 80;  // also room for a stage name below a short header
  static constexpr int kMaximumWidth = 150;

  explicit LiveHeaderView(QWidget* parent = nullptr);

  // The width that shows `text` whole, on one or two lines, within the limits above; `twoLines` says which.
  int widthFor(const QString& text, bool* twoLines = nullptr) const;
  // The lines `text` takes in `width` pixels: one or two, the last one elided at the right.
  QStringList linesFor(const QString& text, int width) const;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace varmex
