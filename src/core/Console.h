#pragma once
#include <string>
#include <vector>

// The process's arguments and standard streams, the same on every system. One implementation per system,
// ConsolePosix.cpp and ConsoleWindows.cpp, chosen by the build.
namespace varmex::console {

// The program's arguments as UTF-8 text, argv[0] first. On Windows `argv` holds them in the ANSI code page, where
// a folder such as C:\Users\Иван\Documents\Профили may not be expressible: they are taken from the system instead.
std::vector<std::string> arguments(int argc, char** argv);
// Standard input and output pass bytes as they are: a CSV's CR LF stays CR LF and a binary capture is read
// whole, where Windows would otherwise translate line ends and end the input at a 0x1A byte. A Windows console
// shows the UTF-8 text as such.
void useBytesOnStandardStreams();

}  // namespace varmex::console
