#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/TextGrid.h"

namespace varmex {

// The recording file (".data"): one line ended by CR LF, its fields separated by ";": a blank and the profile
// name; the device version; the program's name and version; then every row of the live table, row 0 (the
// column names) first, its cells of columns 1 to n joined with "^". Column 0 is not written.

// A cell or head field as written. The reader splits at ";" and "^" and ends the line at CR or LF, so those
// characters never reach the file: ";" and "^" become their full-width forms (U+FF1B, U+FF3E), which read
// the same and split nowhere, and a line break becomes a blank. Everything else is written as it stands.
std::string recordingCellText(std::string_view text);

// The file in parts, as formatRecording puts them together: the head fields, then ";" and the cells of a row
// for every row, then the line end.
std::string recordingHead(std::string_view profileField, std::string_view versionField, std::string_view programField);
void appendRecordingRow(std::string& out, const TextGrid& table, int row);
inline constexpr std::string_view kRecordingLineEnd = "\r\n";

// The whole file: the three head fields as given (";" and line breaks made safe as in a cell; "^" splits no
// head field and stays), then the table's rows.
std::string formatRecording(std::string_view profileField, std::string_view versionField, std::string_view programField,
                            const TextGrid& table);

// The width the loader gives a column for its name: 8 pixels per character plus 20.
int recordingColumnWidth(std::string_view name);

}  // namespace varmex
