#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace varmex::tool {

// An argument or option and what it does: {"--port NAME", "the serial port to open"}.
struct HelpItem {
  std::string name;
  std::string text;
};

// An example command line (after "varmex-tool ") and, optionally, what it prints or does.
struct HelpExample {
  std::string command;
  std::string comment;
};

// Everything `varmex-tool COMMAND --help` prints. The same text, for every command, makes `varmex-tool --help`
// and the manual page (help2man reads it): a new option is explained once, in its command's help.
struct CommandHelp {
  std::string name;
  std::string summary;             // a line in the list of commands, lower case, no full stop
  std::vector<std::string> usage;  // the forms of the command line, after "varmex-tool "
  std::string description;         // paragraphs, separated by an empty line ("\n\n")
  std::vector<HelpItem> arguments;
  std::vector<HelpItem> options;  // --help is added to every command's list
  std::string exitStatus;         // "0 when ..., 1 when ..., 2 on bad arguments"
  std::vector<HelpExample> examples;
};

// `varmex-tool COMMAND --help`.
void printCommandHelp(std::ostream& out, const CommandHelp& help);
// `varmex-tool --help`: every command's forms, the list of commands, then each command's help in a section of
// its own (help2man makes "*name*" a section of the manual page).
void printToolHelp(std::ostream& out, const std::vector<CommandHelp>& commands);
// What a call without a command prints on standard error: the forms and where to read more.
void printToolUsage(std::ostream& out, const std::vector<CommandHelp>& commands);

// `text` filled into lines of at most `width` columns, the first starting at `firstIndent`, the others
// indented by `indent` spaces. Words are never broken; a word longer than a line stands on its own.
std::string fillText(const std::string& text, size_t firstIndent, size_t indent, size_t width);

}  // namespace varmex::tool
