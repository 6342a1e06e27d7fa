#pragma once
#include <QIcon>

namespace varmex {

// The report window's button glyphs, drawn with QPainter.
QIcon printGlyph();
QIcon pictureGlyph();
QIcon pdfGlyph();
QIcon zoomInGlyph();
QIcon zoomOutGlyph();
QIcon fitWidthGlyph();
QIcon stopGlyph();

}  // namespace varmex
