#pragma once
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "core/ReportPages.h"

namespace varmex {

// Paints a report's drawing operations. One painter for every output: the report window, the printer, the
// pictures and the PDF, so they cannot drift apart.

// The report's font: "Tahoma" (looked for among the system's fonts and where Wine keeps its faces), otherwise
// "DejaVu Sans". Needs the Qt application.
QString reportFontFamily();
// The report's font at `points` (at 96 dpi, as the layout measures it), given in pixels of the canvas.
QFont reportFont(int points, bool bold);

// The width of `text` in the report's font at `points`, in canvas pixels (rounded up).
int reportTextWidth(const QString& text, int points, bool bold);

// Paints the rectangle `source` of `canvas` stretched over `target` (the painter's coordinates).
void paintCanvas(QPainter& painter, const ReportCanvas& canvas, const PixelRect& source, const QRectF& target);

// The program's logo, 108 x 102 pixels, with its top-left corner at `topLeft`.
void paintLogo(QPainter& painter, QPointF topLeft);

// Text with the top of its cell at `topLeft`, as the layout places texts.
void drawCellText(QPainter& painter, QPointF topLeft, const QString& text, const QFont& font);

}  // namespace varmex
