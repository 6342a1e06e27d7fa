#include <iostream>

#include "interp/FormulaLint.h"
#include "profiles/ProfileLint.h"
#include "tool/Commands.h"

namespace varmex::tool {

// lint [--summary] FILE.pfl...: 0 when every file is clean, 1 when anything is reported, 2 when a file cannot
// be read.
int lintCommand(const Args& args) {
  bool summary = false;
  std::vector<std::string> files;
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
      if (status == 0) status = 1;
    }
  }
  return status;
}

}  // namespace varmex::tool
