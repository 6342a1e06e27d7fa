/*
 * Turns the program's argument list into AppOptions, failing with a one-line message at the first
 * problem. parseAppOptions resets its outputs, then walks the arguments once: "--demo" and
 * "--search" set flags, the first bare .pfl or .data name is set aside, and every other name must
 * be one that takes a value, given inline after "=" or as the next argument. After the loop it
 * checks the language and the combinations of options, and only then hands the set-aside file to
 * takeFile, which may still refuse it.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "core/FilePaths.h"
#include "sim/Personality.h"

namespace varmex {

namespace {

struct LanguageName {
  std::string_view code;
  int column;
};
// The translation table's columns for the languages the interface offers.
constexpr std::array<LanguageName, 4> kLanguages = {{{"en", 0}, {"ru", 1}, {"de", 2}, {"ja", 6}}};

// A linear search over kLanguages; an unknown or empty code gives -1, which parseAppOptions turns
// into an error. For example "ja" gives column 6 and "fr" gives -1.
int languageColumn(std::string_view code) {
  for (const LanguageName& language : kLanguages)
    if (language.code == code) return language.column;
  return -1;
}

// The options that take a value, and where it goes.
std::string* textOption(std::string_view name, AppOptions& options) {
  // Any other name, "--lang" included, gives nullptr; parseAppOptions checks for "--lang" itself.
  if (name == "--port") return &options.port;
  if (name == "--profiles-dir") return &options.profilesDir;
  if (name == "--profile") return &options.profile;
  if (name == "--personality") return &options.personality;
  if (name == "--screenshot") return &options.screenshot;
  return nullptr;
}

// Only the file's tail is lowered, so the extension must be given in lower case; "A.PFL" matches
// ".pfl". The strict size check refuses a name that is nothing but the extension, such as ".pfl".
bool hasExtension(std::string_view file, std::string_view extension) {
  if (file.size() <= extension.size()) return false;
  const std::string_view tail = file.substr(file.size() - extension.size());
  return std::equal(tail.begin(), tail.end(), extension.begin(), extension.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// A file named on the command line: a profile chooses itself from its folder, a recording is opened.
bool takeFile(const std::string& file, AppOptions& options, std::string& message) {
  if (hasExtension(file, ".data")) {
    options.recordingFile = file;
    return true;
  }
  // A profile file sets both profilesDir and profile, so it cannot be combined with either of
  // them, or with --search, which chooses the profile itself.
  if (!options.profile.empty() || !options.profilesDir.empty() || options.search) {
    message = "a profile file (" + file + ") cannot be used with --profile, --profiles-dir or --search";
    return false;
  }
  // "dir/Foo.pfl" gives profilesDir "dir" and profile "Foo"; a bare "Foo.pfl" gives ".". Cutting
  // four characters is right because a .data name has already returned above.
  const std::filesystem::path path = pathOf(file);
  options.profilesDir = path.has_parent_path() ? textOf(path.parent_path()) : ".";
  const std::string name = textOf(path.filename());
  options.profile = name.substr(0, name.size() - 4);  // without ".pfl", as the profile list names it
  return true;
}

}  // namespace

bool parseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& message, bool& help) {
  // Every output is reset first, so nothing from an earlier call survives a failed parse.
  options = AppOptions{};
  message.clear();
  help = false;
  std::string language;
  bool languageGiven = false;
  std::string file;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i] ? argv[i] : "";
    // Both "--name value" and "--name=value".
    const size_t equals = arg.find('=');
    // For "--port=COM3" the name is "--port"; an argument without "--", such as "-h" or a file
    // name, is compared whole, "=" and all.
    const std::string_view name = arg.starts_with("--") ? arg.substr(0, equals) : arg;
    const bool inlineValue = arg.starts_with("--") && equals != std::string_view::npos;

    if (name == "--help" || name == "-h") {
      help = true;
      return false;
    }
    if (name == "--demo" || name == "--search") {
      if (inlineValue) {
        message = std::string(name) + " takes no value";
        return false;
      }
      (name == "--demo" ? options.demo : options.search) = true;
      continue;
    }
    // Only the first bare file name is set aside; a second one falls through and is reported as an
    // unexpected argument.
    if (!arg.starts_with("-") && file.empty() && (hasExtension(arg, ".pfl") || hasExtension(arg, ".data"))) {
      file = arg;
      continue;
    }
    std::string* target = textOption(name, options);
    const bool isLanguage = name == "--lang";
    if (!target && !isLanguage) {
      message = arg.starts_with("-") ? "unknown option " + std::string(arg) + " (see --help)"
                                     : "unexpected argument " + std::string(arg) + " (see --help)";
      return false;
    }
    std::string value;
    if (inlineValue) {
      value = std::string(arg.substr(equals + 1));
    } else if (i + 1 < argc && argv[i + 1] && !std::string_view(argv[i + 1]).starts_with("--")) {
      // "--port --demo" is a forgotten value, not a port called "--demo".
      value = argv[++i];
    }
    // An empty value, from "--port=" or from a missing or "--"-prefixed next argument, is refused.
    if (value.empty()) {
      message = std::string(name) + " needs a value";
      return false;
    }
    // A repeated option keeps its last value; the language is checked only after the loop, so a
    // later valid --lang overrides an earlier bad one.
    if (isLanguage) {
      language = value;
      languageGiven = true;
    } else {
      *target = value;
    }
  }

  if (languageGiven) {
    options.language = languageColumn(language);
    if (options.language < 0) {
      message = "--lang must be one of en, ru, de, ja, not " + language;
      return false;
    }
  }
  if (!options.personality.empty() && !options.demo) {
    message = "--personality needs --demo";
    return false;
  }
  if (!options.personality.empty() && !sim::findPersonality(options.personality)) {
    message = "--personality must be one of " + sim::personalityNames() + ", not " + options.personality;
    return false;
  }
  if (options.search && !options.profile.empty()) {
    message = "--search cannot be used with --profile (the search chooses the profile)";
    return false;
  }
  if (!options.port.empty() && options.demo) {
    message = "--port cannot be used with --demo (the demo heater has its own port)";
    return false;
  }
  // The file is handled last, so takeFile sees options given anywhere in the list: "Foo.pfl
  // --profile X" fails just as "--profile X Foo.pfl" does.
  return file.empty() || takeFile(file, options, message);
}

std::string appUsage() {
  // --screenshot is left out on purpose: it only makes the README picture.
  return "Usage: varmextest [options] [FILE.pfl | FILE.data]\n"
         "Service tool for diesel air and liquid heaters.\n"
         "\n"
         "Options:\n"
         "  --port NAME          open this serial port at start (e.g. /dev/ttyUSB0, COM3, /dev/pts/3)\n"
         "  --profile NAME       choose this heater profile at start (after --port has opened the port)\n"
         "  --search             search for the connected heater at start and load its profile\n"
         "                       (after --port has opened the port; with --demo, the simulated one)\n"
         "  --profiles-dir DIR   read profiles from DIR only (default: the shipped profiles and the\n"
         "                       user's own in ~/.local/share/VarmexTest/Profiles)\n"
         "  --lang LANG          interface language: en, ru, de or ja (default: from the system locale)\n"
         "  --demo               connect to a simulated heater inside the program\n"
         "  --personality NAME   which simulated heater to use, with --demo\n"
         "  -h, --help           show this text and exit\n"
         "  FILE.pfl             choose this profile at start, from the profiles of its folder\n"
         "  FILE.data            open this recording at start, as File > Load does\n"
         "\n"
         "Qt's own settings are taken from its environment variables, e.g. QT_QPA_PLATFORM=offscreen.\n";
}

}  // namespace varmex
