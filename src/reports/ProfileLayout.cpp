#include "reports/ProfileLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

#include "interp/ParamFormula.h"
#include "interp/ValueText.h"
#include "reports/LayoutCode.h"
#include "reports/ReportText.h"

namespace varmex {

using namespace page;

namespace {

constexpr int kTableSize = 51;
constexpr int kRowHeight = 17;
constexpr int kTableFont = 9;
constexpr const char* kValueIndent = "             ";  // 13 blanks before a value line of the body
constexpr int kFieldGap = 8;                             // between a line's end and the entry fields

// The lines of one black-box kind, each with its position among them.
struct KindLine {
  const ReportLine* line;
  int k;
};

std::vector<KindLine> linesOfKind(const std::vector<ReportLine>& lines, const std::string& kind) {
  std::vector<KindLine> out;
  for (const ReportLine& l : lines)
    if (LayoutCode(l.code).belongsTo(kind)) out.push_back({&l, static_cast<int>(out.size())});
  return out;
}

// The longest run of words from the start of `text` that is `room` pixels wide at most, and at least one word;
// the rest of the text after it.
std::pair<std::string, std::string> fittingWords(const std::string& text, int room,
                                                 const std::function<int(const std::string&)>& width) {
  size_t end = text.find_first_not_of(' ');  // an indent stays with the first word
  size_t fits = std::string::npos;
  while (end != std::string::npos && end < text.size()) {
    const size_t next = text.find(' ', end);
    const size_t wordEnd = next == std::string::npos ? text.size() : next;
    if (fits != std::string::npos && width(text.substr(0, wordEnd)) > room) break;
    fits = wordEnd;
    end = next == std::string::npos ? next : text.find_first_not_of(' ', next);
  }
  if (fits == std::string::npos || fits >= text.size()) return {text, {}};
  const size_t rest = text.find_first_not_of(' ', fits);
  return {text.substr(0, fits), rest == std::string::npos ? std::string() : text.substr(rest)};
}

class ProfileLayout {
 public:
  ProfileLayout(const State& state, TMathParser& parser, ReportDraft& draft, TextWidth width)
      : parser_(parser), state_(state), pen_(draft.first()), width_(std::move(width)) {}

  void draw(const std::vector<KindLine>& lines, const ReportDate& date) {
    int y = kTop;
    for (const KindLine& l : lines)
      if (LayoutCode(l.line->code).shape() == LayoutCode::Shape::Text) textLine(l, date, y);
    for (const KindLine& l : lines) header(*l.line);
    for (const KindLine& l : lines) cell(*l.line);
    table(y);
  }

 private:
  // The formula over MemoryImage; nothing when the formula engine gives up on it.
  std::optional<Extended> value(const std::string& formula, int offset) {
    try {
      return CalcParamFormula(parser_, formula, 0, offset, {}, state_.device.MemoryImage);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  std::string general(Extended v) const { return generalText(v, state_.shell.decimalSeparator); }

  void textLine(const KindLine& l, const ReportDate& date, int& y) {
    const ReportLine& line = *l.line;
    if (l.k == 0) {
      pen_.text(HX, y, 11, false, dateLine(date));
      y += 22;
    }
    const int size = l.k == 0 ? 14 : l.k <= 2 ? 12 : 9;
    const int x = l.k <= 2 ? HX : PL + 20;
    if (!LayoutCode(line.code).labelOnly()) {
      const std::optional<Extended> v = value(line.formula, 0);
      std::string shown = "---";
      if (v) shown = line.format == "1" ? lineDuration(state_, toHundredths(*v)) : general(toHundredths(*v));
      lineBesideFields(x, y, size, l.k == 0, (l.k >= 3 ? kValueIndent : "") + line.label + ": " + shown);
      return;
    }
    if (l.k < 3) {
      lineBesideFields(x, y, size, l.k == 0, line.label);
    } else {
      if (l.k == 3) y += 2 * size;  // a blank line before the first section heading
      lineBesideFields(x, y, size, true, line.label);
    }
  }

  // A line of text at (x, y); y moves on by its step. Where it would run under the entry fields (a longer
  // translation of a heading line), it goes on on the next lines, broken between words: the fields and the
  // texts typed into them keep their places, and nothing is printed over.
  void lineBesideFields(int x, int& y, int size, bool bold, std::string text) {
    const int step = 2 * size;
    const int height = (size * 96 + 36) / 72;
    const int room = kFieldsLeft - kFieldGap - x;
    auto width = [&](const std::string& t) { return width_(t, size, bold); };
    while (!text.empty()) {
      const bool besideFields = y < kFieldsBottom && y + height > kFieldsTop;
      std::string rest;
      if (besideFields && room > 0 && width(text) > room) std::tie(text, rest) = fittingWords(text, room, width);
      pen_.text(x, y, size, bold, text);
      y += step;
      text = std::move(rest);
    }
  }

  void header(const ReportLine& line) {
    const LayoutCode code(line.code);
    const LayoutCode::Shape shape = code.shape();
    if (shape == LayoutCode::Shape::ColumnHeader) {
      const int column = LayoutCode::number(code.c(4));
      columns_ = std::max(columns_, column);
      if (column != 0) cells_[column][0] = line.label;
    } else if (shape == LayoutCode::Shape::RowHeader) {
      const int row = LayoutCode::number(code.c(5));
      rows_ = std::max(rows_, row);
      if (row != 0) cells_[0][row] = line.label;
    }
  }

  void cell(const ReportLine& line) {
    const LayoutCode code(line.code);
    const int row = LayoutCode::number(code.c(5));
    if (code.shape() == LayoutCode::Shape::WholeRow) {
      for (int j = 1; j <= columns_; ++j) {
        const std::optional<Extended> v = value(line.formula, (j - 1) * code.stride());
        if (row != 0) cells_[j][row] = v ? general(toHundredths(*v)) : "---";
      }
    } else if (code.shape() == LayoutCode::Shape::Cell) {
      const int column = LayoutCode::number(code.c(4));
      const std::optional<Extended> v = value(line.formula, 0);
      if (column != 0 && row != 0) cells_[column][row] = v ? general(*v) : "---";
    }
  }

  // Column 0 holds the row headers and is 150 pixels wider; neighbouring cells share their border except
  // below the header row and right of the header column, where the borders lie side by side.
  void table(int y) {
    const int width = static_cast<int>(std::nearbyint((PW - 190) / static_cast<double>(columns_ + 1)));
    int dy = 0;
    for (int r = 0; r <= rows_; ++r) {
      int dx = 0;
      for (int j = 0; j <= columns_; ++j) {
        const bool bold = j == 0 || r == 0;
        const int top = y + dy;
        if (j == 0) {
          pen_.box(PL + 20 + dx, top, PL + 170 + dx + width, top + kRowHeight);
          pen_.text(PL + 25 + dx, top, kTableFont, bold, cells_[j][r]);
        } else {
          pen_.box(PL + 170 + dx, top, PL + 170 + dx + width, top + kRowHeight);
          pen_.text(PL + 175 + dx, top, kTableFont, bold, cells_[j][r]);
        }
        dx += j == 0 ? width : width - 1;
      }
      dy += r == 0 ? kRowHeight : kRowHeight - 1;
    }
  }

  TMathParser& parser_;
  const State& state_;
  CanvasPen pen_;
  TextWidth width_;
  int columns_ = 0, rows_ = 0;
  std::array<std::array<std::string, kTableSize>, kTableSize> cells_{};
};

}  // namespace

void drawProfileReport(Core& core, TMathParser& parser, const std::string& kind, const ReportDate& date,
                       ReportDraft& draft) {
  const std::vector<ReportLine> lines = core.state.profile.reportLines;  // a profile load may replace them
  TextWidth width = [&core](const std::string& text, int size, bool bold) {
    return core.view.reportTextWidth(text, size, bold);
  };
  ProfileLayout(core.state, parser, draft, std::move(width)).draw(linesOfKind(lines, kind), date);
}

}  // namespace varmex
