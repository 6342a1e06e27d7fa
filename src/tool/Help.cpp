// The help texts: one layout for the terminal and for help2man, which turns them into the manual page. What
// help2man reads, and so what this layout keeps to:
//  - "Usage:" and "  or:  " lines, one line each, are the synopsis (only the first block in the text);
//  - a line "*Name*" starts a section of the manual;
//  - a line ending in ':' followed by an indented line is a subsection; "Options:" and "Examples:" are
//    sections of their own, so inside a command's section they are not used;
//  - "  TAG  text" is a tagged paragraph, its continuation lines indented exactly as far as the text;
//  - "  $ command" lines are shown as typed.
#include "tool/Help.h"

#include <algorithm>
#include <sstream>

namespace varmex::tool {

namespace {

constexpr size_t kWidth = 79;
constexpr size_t kItemIndent = 2;
constexpr size_t kMaxTextColumn = 30;  // a longer tag puts its text on the next line
constexpr size_t kMinNextLineColumn = 20;  // help2man's rule for text under its tag

std::vector<std::string> paragraphs(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find("\n\n", start);
    const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!paragraph.empty()) out.push_back(paragraph);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return out;
}

void printParagraphs(std::ostream& out, const std::string& text) {
  bool first = true;
  for (const std::string& p : paragraphs(text)) {
    if (!first) out << "\n";
    out << fillText(p, 0, 0, kWidth) << "\n";
    first = false;
  }
}

// Tags and their texts in two columns.
void printItems(std::ostream& out, const std::vector<HelpItem>& items) {
  size_t longest = 0;
  for (const auto& item : items) longest = std::max(longest, item.name.size());
  const size_t column = std::min(kItemIndent + longest + 2, kMaxTextColumn);
  for (const auto& item : items) {
    const std::string tag = std::string(kItemIndent, ' ') + item.name;
    if (tag.size() + 2 <= column) {
      out << tag << std::string(column - tag.size(), ' ') << fillText(item.text, column, column, kWidth) << "\n";
    } else {
      const size_t under = std::max(column, kMinNextLineColumn);
      out << tag << "\n" << std::string(under, ' ') << fillText(item.text, under, under, kWidth) << "\n";
    }
  }
}

std::vector<HelpItem> optionsWithHelp(const CommandHelp& help) {
  std::vector<HelpItem> options = help.options;
  options.push_back({"-h, --help", "print this help and exit"});
  return options;
}

void printUsageLines(std::ostream& out, const std::vector<std::string>& forms) {
  const char* lead = "Usage: ";
  for (const std::string& form : forms) {
    out << lead << "varmex-tool " << form << "\n";
    lead = "  or:  ";
  }
}

// The command's help; inside `varmex-tool --help` (a section of the manual) the words help2man would take for
// sections of the whole page are avoided.
void printCommand(std::ostream& out, const CommandHelp& help, bool inSection) {
  printUsageLines(out, help.usage);
  out << "\n";
  printParagraphs(out, help.description);
  if (!help.arguments.empty()) {
    out << "\nArguments:\n";
    printItems(out, help.arguments);
  }
  out << "\n" << (inSection ? "Options of " + help.name + ":" : std::string("Options:")) << "\n";
  printItems(out, optionsWithHelp(help));
  if (!help.exitStatus.empty()) out << "\n" << fillText("Exit status: " + help.exitStatus, 0, 0, kWidth) << "\n";
  if (!help.examples.empty()) {
    // An empty line under the heading keeps help2man from reading the first example as the heading's text.
    out << "\n" << (inSection ? "Examples of " + help.name + ":\n\n" : std::string("Examples:\n"));
    for (const auto& e : help.examples)
      out << "  $ varmex-tool " << e.command << (e.comment.empty() ? "" : "   # " + e.comment) << "\n";
  }
}

const char* const kIntroduction =
    "Command line for heater profile authors and service engineers: builds and decodes the frames spoken with a "
    "heater's control unit, evaluates profile formulas and formula programs, checks profile files, turns "
    "recordings into CSV, logs a unit from a computer without a display and makes "
    "operation reports from stored answers.";

const char* const kCommonRules =
    "\"varmex-tool COMMAND --help\" (or a lone -h) prints the command's part of this text. Bad arguments of any "
    "command give a one-line error on standard error and exit code 2.";

// Columns on a terminal: one per character, not per byte of its UTF-8.
size_t columns(const std::string& word) {
  return static_cast<size_t>(
      std::count_if(word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string fillText(const std::string& text, size_t firstIndent, size_t indent, size_t width) {
  std::istringstream words(text);
  std::string word, out;
  size_t column = firstIndent;
  bool lineEmpty = true;
  while (words >> word) {
    const size_t wordColumns = columns(word);
    if (!lineEmpty && column + 1 + wordColumns > width) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out += ' ';
      ++column;
    }
    out += word;
    column += wordColumns;
    lineEmpty = false;
  }
  return out;
}

void printCommandHelp(std::ostream& out, const CommandHelp& help) { printCommand(out, help, false); }

void printToolHelp(std::ostream& out, const std::vector<CommandHelp>& commands) {
  std::vector<std::string> forms;
  for (const auto& c : commands) forms.insert(forms.end(), c.usage.begin(), c.usage.end());
  forms.push_back("COMMAND --help");
  printUsageLines(out, forms);
  out << "\n";
  printParagraphs(out, kIntroduction);
  out << "\n";
  printParagraphs(out, kCommonRules);
  out << "\nCommands:\n";
  std::vector<HelpItem> list;
  for (const auto& c : commands) list.push_back({c.name, c.summary});
  printItems(out, list);
  for (const auto& c : commands) {
    out << "\n*" << c.name << "*\n";
    printCommand(out, c, true);
  }
}

void printToolUsage(std::ostream& out, const std::vector<CommandHelp>& commands) {
  out << "Usage: varmex-tool COMMAND [ARGUMENT]...\n";
  std::string names;
  for (const auto& c : commands) names += (names.empty() ? "" : ", ") + c.name;
  out << fillText("Commands: " + names + ".", 0, 0, kWidth) << "\n"
      << "\"varmex-tool --help\" explains them all, \"varmex-tool COMMAND --help\" one.\n";
}

}  // namespace varmex::tool
