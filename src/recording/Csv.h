#pragma once
#include <string>
#include <string_view>

#include "core/TextGrid.h"

namespace varmex {

// CSV as RFC 4180 describes it, for spreadsheets: records end with CR LF; a field holding a comma, a double
// quote, CR or LF is enclosed in double quotes with its quotes doubled. Text is UTF-8, without a byte-order
// mark (so the output can be piped and concatenated).

void appendCsvField(std::string& out, std::string_view field);
// Cells 1..columns of `row` as one record.
void appendCsvRecord(std::string& out, const TextGrid& table, int row, int columns);
// True when no cell of columns 1..n of `row` holds text. Such rows carry nothing (the live table's first row
// stays empty: every frame starts a row of its own), and neither the export nor the monitor prints them.
bool isEmptyTableRow(const TextGrid& table, int row);
// The live table as CSV: the column names (row 0) first, then every row that holds anything. Every record
// has the same number of fields, the table's columns.
std::string csvOfTable(const TextGrid& table);
// How many records after the names csvOfTable writes.
int csvDataRows(const TextGrid& table);

}  // namespace varmex
