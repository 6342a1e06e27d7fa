#include "window/WidgetHelpers.h"

#include <QFrame>
#include <QHeaderView>
#include <QTableView>

namespace varmex {

namespace {
constexpr int kRowHeight = 22;
}  // namespace

void paintBackground(QWidget* w, const Rgb& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, QColor(c.r, c.g, c.b));
  pal.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
  // The background is light whatever the desktop's palette: the text on it stays dark, also on a dark desktop.
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    pal.setColor(role, Qt::black);
  pal.setColor(QPalette::PlaceholderText, QColor(0x60, 0x60, 0x60));
  w->setPalette(pal);
}

QFrame* makePanelFrame(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::StyledPanel);
  return panel;
}

QTableView* makeGridView(QWidget* parent, QAbstractItemModel* model, const char* name, const Rgb& background) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(model);
  view->setWordWrap(false);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Fixed row heights: the view never measures rows, so long tables stay cheap.
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(kRowHeight);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  paintBackground(view, background);
  return view;
}

}  // namespace varmex
