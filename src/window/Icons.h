#pragma once
#include <QHash>
#include <QIcon>
#include <QString>

namespace varmex {

// The program's own glyphs, drawn once with QPainter and kept. Image numbers used by the core map to glyph
// names through one table; controls of the window that have no number ask by name.
class IconSet {
 public:
  // The glyph for an image number; image -1 (and any number without a glyph) gives a null icon.
  QIcon image(int number);
  QIcon named(const QString& name);
  // The glyph name of an image number, empty when it has none.
  static QString nameOf(int number);

 private:
  QHash<QString, QIcon> cache_;
};

}  // namespace varmex
