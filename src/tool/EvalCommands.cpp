// varmex-tool eval and run: the formula engine from the command line.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>

#include "core/Bytes.h"
#include "core/TextCodec.h"
#include "formula/ErrorNames.h"
#include "formula/TMathParser.h"
#include "interp/ParamFormula.h"
#include "tool/Commands.h"

namespace varmex::tool {

namespace {

// Splits "--name VALUE" options from the positional arguments; "--" ends the options, and anything else
// (a formula such as "-2^2" included) is positional unless it spells "--" and a letter.
struct Options {
  // Pairs in command-line order. A repeated option is kept each time, so the last value applied
  // wins.
  std::vector<std::pair<std::string, std::string>> named;
  Args positional;
};

// A word counts as an option only when a letter follows "--", so "-2^2" and "--5" are positional.
// Each known option takes the next argument as its value, even one like "--mode", and everything
// after a lone "--" is positional.
Options parseOptions(const Args& args, const std::vector<std::string>& known) {
  Options out;
  bool optionsDone = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!optionsDone && a == "--") {
      optionsDone = true;
    } else if (!optionsDone && a.size() > 2 && a.compare(0, 2, "--") == 0 &&
               std::isalpha(static_cast<unsigned char>(a[2]))) {
      if (std::find(known.begin(), known.end(), a) == known.end()) throw UsageError{"unknown option '" + a + "'"};
      // An option given as the last argument has no value to take.
      if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
      out.named.emplace_back(a, args[++i]);
    } else {
      out.positional.push_back(a);
    }
  }
  return out;
}

Bytes hexOption(const std::string& name, const std::string& text) {
  Bytes bytes;
  if (!parseHex(text, bytes)) throw UsageError{name + ": '" + text + "' is not hexadecimal bytes"};
  return bytes;
}

int intOption(const std::string& name, const std::string& text) {
  const long long v = parseInteger(text, name);
  // Restricts the value to the int range, so "--offset 3000000000" is rejected before the cast.
  if (v < -2147483648LL || v > 2147483647LL) throw UsageError{name + ": " + text + " is out of range"};
  return static_cast<int>(v);
}

// Enough for any real program; a WHILE (1) in a script ends instead of hanging it.
constexpr long long kDefaultMaxSteps = 10'000'000;

// Exceptions give 1, unlike bad arguments, whose UsageError gives 2.
int reportException(const std::exception& e) {
  std::cerr << "exception: " << e.what() << "\n";
  return 1;
}

}  // namespace

const CommandHelp& evalHelp() {
  static const CommandHelp help{
      "eval",
      "evaluate a formula, over a frame or a memory image",
      {"eval [OPTION]... FORMULA"},
      "Evaluates FORMULA with the program's formula engine and prints its value and the engine's error code, "
      "separated by a tab (0: no error). When the engine reports an error, the line stays as it is and standard "
      "error names it in English and in the program's Russian: \"error 103: division by 0 (Деление на 0)\". With "
      "--frame or --memory the formula is a profile formula, whose placeholders a1, a2, ... stand for bytes, as "
      "the program evaluates the live table's columns; a placeholder past the bytes given is an unknown name "
      "(error 1).",
      {{"FORMULA", "the formula, for example 'pi*2' or '(a1*256+a2)/10'; one argument, so quote it"}},
      {{"--frame HEX", "a whole command frame (AA to the CRC); aN is its byte N+4, the Nth payload byte"},
       {"--memory HEX", "a memory image; aN is its byte N (mode 0)"},
       {"--offset N", "added to every placeholder's byte number (default 0)"},
       {"--mode N", "1 reads the frame, any other number the memory image (default: 1 with --frame, else 0)"},
       {"--decimal-separator C", "the character the formula's numbers use between whole and fraction (default .)"}},
      "0 with a value (also when the engine reports an error code), 1 when the engine raises an exception "
      "(\"exception: ...\" on standard error), 2 on bad arguments.",
      {{"eval 'pi*2'", "6.28318530717959<TAB>0"},
       {"eval --frame 'AA 04 03 00 0F 01 F4 07' '(a1*256+a2)/10'", "50<TAB>0"}}};
  return help;
}

const CommandHelp& runHelp() {
  static const CommandHelp help{
      "run",
      "run a formula program file",
      {"run [--option N] [--max-steps N] FILE"},
      "Runs a program of the formula language, prints what its PRINT statements print and then every variable "
      "as NAME=VALUE. An error stops it and is reported on standard error with its position, in English and "
      "in the program's Russian: \"error 17 at 5: step limit reached (Превышено число шагов программы) [...]\". "
      "The file is read as UTF-8, or as Windows-1251 when it is not valid UTF-8; INCLUDE paths are relative to "
      "the current folder.",
      {{"FILE", "the program file"}},
      {{"--option N", "the run option: 1 (the default) runs the program with its effects (PRINT prints, DELAY "
                      "waits), any other number runs the same statements without them"},
       {"--max-steps N", "statements and loop turns allowed before the program stops with error 17, so that a "
                         "WHILE (1) cannot hang a script (default 10000000, 0 for no limit)"}},
      "0 when the program ran to its end, 1 on an error in the program or an exception, 2 on bad arguments or a "
      "file that cannot be read.",
      {{"run --max-steps 0 program.txt", ""}}};
  return help;
}

int evalCommand(const Args& args) {
  // The formula must be one argument, so a formula containing spaces has to be quoted.
  const Options options = parseOptions(args, {"--frame", "--memory", "--offset", "--mode", "--decimal-separator"});
  if (options.positional.size() != 1) throw UsageError{"give exactly one FORMULA"};
  std::optional<Bytes> frame, memory;
  std::optional<int> mode;
  int offset = 0;
  char32_t separator = U'.';
  // Options are applied in order, so a repeated one keeps its last value. --frame and --memory may
  // both be given.
  for (const auto& [name, value] : options.named) {
    if (name == "--frame") frame = hexOption(name, value);
    if (name == "--memory") memory = hexOption(name, value);
    if (name == "--offset") offset = intOption(name, value);
    if (name == "--mode") mode = intOption(name, value);
    if (name == "--decimal-separator") {
      const std::u32string c = utf8ToU32(value);
      if (c.size() != 1) throw UsageError{name + ": give one character, not '" + value + "'"};
      separator = c[0];
    }
  }
  TMathParser parser;
  parser.setDecimalSeparator(separator);
  try {
    Extended value;
    // Any byte source makes it a profile formula. The mode defaults to 1 when --frame was given
    // and to 0 otherwise, and a missing source is passed as empty bytes: "--frame X --mode 0"
    // reads an empty memory image.
    if (frame || memory) {
      value = CalcParamFormula(parser, options.positional[0], mode.value_or(frame ? 1 : 0), offset,
                               frame.value_or(Bytes{}), memory.value_or(Bytes{}));
    } else {
      // Clears any earlier error so that GetError afterwards refers to this evaluation only.
      parser.ClearError();
      value = parser.CalcFormula(options.positional[0]);
    }
    // The value and the code are printed even when the engine reports an error. A nonzero code
    // adds a message on standard error, but the exit code stays 0.
    std::cout << formatNumber(value) << "\t" << parser.GetError() << "\n";
    if (const int error = parser.GetError())
      std::cerr << "error " << error << ": " << engineErrorText(parser, error) << "\n";
  } catch (const std::exception& e) {
    return reportException(e);
  }
  return 0;
}

int runCommand(const Args& args) {
  const Options options = parseOptions(args, {"--option", "--max-steps"});
  if (options.positional.size() != 1) throw UsageError{"give exactly one program FILE"};
  int runOption = 1;
  long long maxSteps = kDefaultMaxSteps;
  for (const auto& [name, value] : options.named) {
    if (name == "--option") runOption = intOption(name, value);
    if (name == "--max-steps") {
      // Read with parseInteger rather than intOption, so limits beyond the int range are allowed.
      // Negative values are rejected, so the cast to uint64_t keeps the number, and 0 means no
      // limit.
      maxSteps = parseInteger(value, name);
      if (maxSteps < 0) throw UsageError{name + ": " + value + " is negative"};
    }
  }
  const std::string& file = options.positional[0];
  TMathParser parser;
  // An unreadable program file is a usage error and exits with 2, before any limits or callbacks
  // are set.
  if (!parser.ReadProgram(file)) throw UsageError{"cannot read program file '" + file + "'"};
  parser.setMaxSteps(static_cast<uint64_t>(maxSteps));
  // Installed before RunProgram. std::endl flushes each PRINT line as it is produced.
  parser.OnParserPrint = [](TMathParser&, const std::string& text) { std::cout << text << std::endl; };
  try {
    // An exception returns 1 without printing the variables.
    parser.RunProgram(runOption);
  } catch (const std::exception& e) {
    return reportException(e);
  }
  // Variables are printed even when the program stopped on an error; the error follows on standard
  // error and the exit code is 1.
  for (const auto& v : parser.variables()) std::cout << v.Name << "=" << formatNumber(v.Value) << "\n";
  if (const int error = parser.GetError()) {
    std::cerr << "error " << error << " at " << parser.GetErrorPos() << ": " << engineErrorText(parser, error) << " ["
              << parser.GetErrorPlace() << "]\n";
    return 1;
  }
  return 0;
}

}  // namespace varmex::tool
