/*
 * Writes the live table as CSV: appendCsvRecord joins cells 1..columns of a row through
 * appendCsvField. csvOfTable writes row 0 and then each row that isEmptyTableRow does not reject,
 * and csvDataRows counts those same rows.
 */
#include "recording/Csv.h"

namespace varmex {

void appendCsvField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    // Each quote is doubled, so a"b is written as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void appendCsvRecord(std::string& out, const TextGrid& table, int row, int columns) {
  for (int c = 1; c <= columns; ++c) {
    if (c > 1) out += ',';
    appendCsvField(out, table.cell(c, row));
  }
  out += "\r\n";
}

bool isEmptyTableRow(const TextGrid& table, int row) {
  for (int c = 1; c < table.colCount(); ++c)
    if (!table.cell(c, row).empty()) return false;
  return true;
}

std::string csvOfTable(const TextGrid& table) {
  // Column 0 is left out, so columns is one less than the grid's count.
  const int columns = table.colCount() - 1;
  std::string out;
  // Row 0 is written even when all its cells are empty.
  appendCsvRecord(out, table, 0, columns);
  for (int r = 1; r < table.rowCount(); ++r)
    if (!isEmptyTableRow(table, r)) appendCsvRecord(out, table, r, columns);
  return out;
}

int csvDataRows(const TextGrid& table) {
  int rows = 0;
  for (int r = 1; r < table.rowCount(); ++r)
    if (!isEmptyTableRow(table, r)) ++rows;
  return rows;
}

}  // namespace varmex
