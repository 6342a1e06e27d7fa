/*
 * Converts a recording into CSV or prints a summary of it. exportCommand parses its arguments,
 * then reads the file with readRecordingFile. It then hands the table either to printInfo for
 * --info or to csvOfTable, whose text goes to standard output or, with -o, to writeFileAtomically.
 * A recording that cannot be read, or output that cannot be written, gives 1 with "FILE: reason".
 * Bad arguments throw UsageError.
 */
#include <iostream>

#include "core/AtomicFile.h"
#include "recording/Csv.h"
#include "recording/RecordingReader.h"
#include "tool/Commands.h"

namespace varmex::tool {

namespace {

void printInfo(const Recording& r) {
  // Field 0 starts with the blank that separates it from nothing; the name is what follows.
  const std::string& profile = r.profileField;
  // profile is a reference to the recording's field, so substr copies it only when the leading
  // blank is present.
  std::cout << "profile: " << (profile.starts_with(' ') ? profile.substr(1) : profile) << "\n"
            << "version: " << r.versionField << "\n"
            << "program: " << r.programField << "\n"
            << "columns: " << r.table.colCount() - 1 << "\n"
            << "rows: " << csvDataRows(r.table) << "\n";
}

}  // namespace

const CommandHelp& exportHelp() {
  static const CommandHelp help{
      "export",
      "turn a recording into CSV, or summarise it",
      {"export [--info] FILE.data [-o FILE.csv]"},
      "Writes a recording (a .data file saved by the program or by monitor --save) as CSV the way RFC 4180 has it: "
      "UTF-8, lines ending in CR LF, the column names first, rows that hold nothing left out. Recordings are read "
      "as UTF-8, or as Windows-1251 (files from older installations). The file is written whole or not at all.",
      {{"FILE.data", "the recording"}},
      {{"-o, --output FILE.csv", "write the CSV to this file instead of standard output"},
       {"--info", "print the recording's profile, version, program, number of columns and rows instead (not "
                  "with -o)"}},
      "0 when done, 1 when a file cannot be read or written (\"FILE: reason\" on standard error), 2 on bad "
      "arguments.",
      {{"export session.data -o session.csv", ""}, {"export --info session.data", ""}}};
  return help;
}

// export [--info] FILE.data [-o FILE.csv]: the recording as CSV (to standard output without -o), or a summary.
// 0 when done, 1 when a file cannot be read or written (FILE: reason), 2 on bad arguments.
int exportCommand(const Args& args) {
  bool info = false;
  std::string input, output;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--info") {
      info = true;
    } else if (a == "-o" || a == "--output") {
      // Only a missing or empty name is rejected, so "-o -x" writes to a file named "-x".
      if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError{a + " needs a file name"};
      output = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      throw UsageError{"unknown option '" + a + "'"};
    } else if (input.empty()) {
      input = a;
    } else {
      throw UsageError{"one recording at a time, not '" + a + "' as well"};
    }
  }
  if (input.empty()) throw UsageError{"a recording file (.data) is required"};
  // Checked after the whole loop, so --info and -o conflict in either order.
  if (info && !output.empty()) throw UsageError{"--info prints to standard output; -o does not go with it"};

  Recording recording;
  std::string reason;
  const RecordingProblem problem = readRecordingFile(input, recording, reason);
  if (problem != RecordingProblem::None) {
    std::cerr << input << ": " << recordingProblemText(0, problem, reason) << "\n";
    return 1;
  }
  if (info) {
    printInfo(recording);
    return 0;
  }
  const std::string csv = csvOfTable(recording.table);
  if (output.empty()) {
    // Written by size, so the text goes out unchanged. The flush result catches a failing standard
    // output and turns it into exit code 1.
    std::cout.write(csv.data(), static_cast<std::streamsize>(csv.size()));
    if (!std::cout.flush()) {
      std::cerr << "standard output: cannot write\n";
      return 1;
    }
    return 0;
  }
  std::string error;
  if (!writeFileAtomically(output, csv, error)) {
    // The message names the file and the reason; shown as "FILE: reason" like every other error here.
    const std::string prefix = "Cannot write " + output + ": ";
    std::cerr << output << ": "
              << (error.starts_with(prefix) ? "cannot write (" + error.substr(prefix.size()) + ")" : error) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace varmex::tool
