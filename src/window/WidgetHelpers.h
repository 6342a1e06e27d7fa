#pragma once
#include <QString>
#include <string>

#include "core/State.h"

class QAbstractItemModel;
class QFrame;
class QTableView;
class QWidget;

namespace varmex {

inline QString qstr(const std::string& s) { return QString::fromStdString(s); }

// Base and window colour of a widget: the grids, the information panel and the edit boxes share one; its texts
// are dark on it.
void paintBackground(QWidget* widget, const Rgb& colour);
// One of the four work panels below the ribbon.
QFrame* makePanelFrame(QWidget* parent, const char* name);
// A read-only string grid: fixed row heights, so long tables stay cheap.
QTableView* makeGridView(QWidget* parent, QAbstractItemModel* model, const char* name, const Rgb& background);

}  // namespace varmex
