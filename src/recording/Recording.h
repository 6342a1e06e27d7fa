#pragma once
#include <optional>
#include <string>

#include "core/TextCodec.h"
#include "core/TextGrid.h"

namespace varmex {

// A recording file read whole: its three head fields and the live table it holds.
struct Recording {
  std::string profileField;  // field 0 as written: a blank, then the profile name
  std::string versionField;  // field 1: the device version joined with "."; may be empty
  std::string programField;  // field 2: the program's name and version
  // The live table as the file rebuilds it: row 0 the column names, column 0 unused (hidden), at least two
  // rows and one column, as many columns as the widest row needs.
  TextGrid table{2, 1};
  int fileRows = 0;   // table rows the file holds, the names' row included
  int nameCells = 0;  // cells of row 0: the columns that have a name

  // How the file was read where it was not as this program writes it; the load says so in the log.
  std::optional<LegacyCodePage> legacyCodePage;  // not UTF-8: the code page it was read in
  bool noLineEnd = false;                        // the line had no end; its last row is as wide as the names
  bool nulPadding = false;                       // NUL bytes after the line, as a preallocated file leaves them
};

}  // namespace varmex
