/*
 * Runs the lint command: it collects the file arguments and the --summary flag, then checks each
 * file in turn. For each file it reads the profile text, prints the loader's summary when asked,
 * and prints the profile's own faults followed by the formulas the engine cannot compute. All
 * files share one exit status. A file that cannot be read sets 2 and the loop moves on to the next
 * file. Any reported line raises the status from 0 to 1.
 */
#include <iostream>

#include "interp/FormulaLint.h"
#include "profiles/ProfileLint.h"
#include "tool/Commands.h"

namespace varmex::tool {

// Built on the first call and kept, so every call returns the same object.
const CommandHelp& lintHelp() {
  static const CommandHelp help{
      "lint",
      "check profile files",
      {"lint [--summary] FILE.pfl..."},
      "Reports everything in profile files that the program would stumble over, one line each in file order, as "
      "FILE:LINE: record N 'T': field K: message: broken records, fields the loader cannot read, references to "
      "missing sequences or texts, formulas, and a setting's range its bytes cannot hold. Files are read as UTF-8, "
      "or as Windows-1251 when they are not valid UTF-8.",
      {{"FILE.pfl", "a profile file; several are checked in turn"}},
      {{"--summary", "also print each profile's records as the loader sees them (line rate, versions, columns, "
                     "buttons, sequences, handlers, faults, settings, report lines)"}},
      "0 when every file is clean, 1 when anything is reported, 2 when a file cannot be read (the others are "
      "still checked) or on bad arguments.",
      {{"lint Profiles/*.pfl", ""}, {"lint --summary Profiles/Ventra-2.pfl", ""}}};
  return help;
}

// lint [--summary] FILE.pfl...: 0 when every file is clean, 1 when anything is reported, 2 when a file cannot
// be read.
int lintCommand(const Args& args) {
  bool summary = false;
  std::vector<std::string> files;
  // A lone "-" is taken as a file name, because only arguments longer than one character that
  // start with '-' are treated as options.
  for (const auto& a : args) {
    if (a == "--summary")
      summary = true;
    else if (a.size() > 1 && a[0] == '-')
      throw UsageError{"unknown option '" + a + "'"};
    else
      files.push_back(a);
  }
  if (files.empty()) throw UsageError{"a profile file is required"};
  int status = 0;
  for (const auto& file : files) {
    ProfileText profile;
    // A read failure is reported on standard error and does not stop the remaining files from
    // being checked.
    if (!readProfileFile(file, profile)) {
      std::cerr << file << ": cannot read the file\n";
      status = 2;
      continue;
    }
    if (summary) std::cout << profileSummary(profile);
    // The file's own faults, then the formulas the engine cannot compute.
    std::vector<std::string> lines = lintProfile(profile);
    for (std::string& line : lintFormulas(profile)) lines.push_back(std::move(line));
    for (const auto& line : lines) {
      std::cout << line << "\n";
      // The status is raised only from 0, so a 2 left by an earlier unreadable file stays 2 even
      // when later files report lines.
      if (status == 0) status = 1;
    }
  }
  return status;
}

}  // namespace varmex::tool
