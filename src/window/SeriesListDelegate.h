#pragma once
#include <QStyledItemDelegate>
#include <functional>

#include "core/State.h"

namespace varmex {

// The cells of a chart's list of lines. The main chart's parameter list (StringGrid3DrawCell): the latest
// value in bold, the name in a frame of the line's colour. The detached window's list (StringGrid1DrawCell):
// the name over a strip of the line's colour.
class SeriesListDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  enum class Kind { ParameterList, FormChartList };
  // `colorOf` gives line k's colour; `background` fills every cell.
  SeriesListDelegate(Kind kind, std::function<SeriesColor(int)> colorOf, Rgb background, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Stale values (the unit's link is down) are drawn gray.
  void setStale(bool stale) { stale_ = stale; }
  bool stale() const { return stale_; }

  static constexpr int kRowHeight = 40;

 private:
  Kind kind_;
  std::function<SeriesColor(int)> colorOf_;
  QColor background_;
  bool stale_ = false;
};

}  // namespace varmex
