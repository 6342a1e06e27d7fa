// Makes the generated part of the fuzz targets' seed corpora from the sample profiles, the profile tests'
// fixtures and conversations with the simulated units, so the seeds follow the program when it changes:
//
//   cmake --build build-dev --target fuzz_seed_maker && build-dev/fuzz/fuzz_seed_maker .
//
// Files it writes start with "gen-"; every other file in fuzz/corpus/ is kept by hand (seeds written for a
// target, reproducers of past findings).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "control/Commands.h"
#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "link/CommandNumbers.h"
#include "link/FrameCodec.h"
#include "link/Senders.h"
#include "profiles/Buttons.h"
#include "profiles/ProfileLoader.h"
#include "sim/FrameReader.h"
#include "sim/Simulator.h"
#include "sim/SimulatorPort.h"

using namespace varmex;
namespace fs = std::filesystem;

namespace {

fs::path corpus;

void write(const std::string& target, const std::string& name, const std::string& bytes) {
  const fs::path folder = corpus / target;
  fs::create_directories(folder);
  std::ofstream(folder / ("gen-" + name), std::ios::binary) << bytes;
}

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tables a sample profile loads into, on a port nobody answers.
ProfileTables loadTables(const fs::path& file) {
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program(port, loop, view, file.parent_path().string());
  ProfileText profile;
  if (!readProfileFile(file.string(), profile)) throw std::runtime_error("cannot read " + file.string());
  loadProfileText(program.core, profile, file.stem().string());
  return program.core.state.profile;
}

// Every formula of a profile: columns, handler arguments, report lines, settings.
std::set<std::string> formulas(const ProfileTables& t) {
  std::set<std::string> out;
  for (const auto& c : t.columns) out.insert(c.formula);
  for (const auto& h : t.handlers) out.insert(h.argument);
  for (const auto& r : t.reportLines) out.insert(r.formula);
  for (const auto& s : t.settings) out.insert(s.formula);
  out.erase("");
  return out;
}

// What the program writes to a unit of this profile: the version probe, a status request, every button's
// command and every sequence step.
std::vector<Bytes> toolFrames(const ProfileTables& t, const sim::Personality& p) {
  std::vector<Bytes> frames = {buildCommandFrame(kOwnSender, Cmd::Version, {}),
                               buildCommandFrame(kOwnSender, Cmd::StatusRequest, {}),
                               buildCommandFrame(kLinkCheckSender, Cmd::LinkCheck, {})};
  for (const auto& b : t.buttons)
    if (b.command >= 0) frames.push_back(buildCommandFrame(kOwnSender, static_cast<uint16_t>(b.command), b.payload));
  for (const auto& s : t.steps)
    if (!s.bytes.empty())
      frames.push_back(buildCommandFrame(kOwnSender, s.bytes[0], Bytes(s.bytes.begin() + 1, s.bytes.end())));
  if (p.variableFrames)
    for (const char* name : {"UBR", "IDH", "SCA", "WTA", "WTS", "Cyc", "BBx"})
      frames.push_back(buildVariableFrame("P", name, 48, 0, 0));
  return frames;
}

// What a simulated unit leaves behind when its sample profile is loaded: its settings answer's payload after a
// settings read, and the memory image after a click of the report button.
struct UnitMemory {
  Bytes settings, image;
};

UnitMemory unitMemory(const sim::Personality& p, const fs::path& profiles) {
  sim::Simulator unit(p, 1);
  VirtualEventLoop loop;
  sim::SimulatorPort port(unit, loop);
  View view;
  Program program(port, loop, view, profiles.string());
  Core& core = program.core;
  comboboxProfilesSelect(core, p.profileName);
  loop.advance(2000);
  UnitMemory out;
  if (!core.state.profile.settings.empty()) {
    sendCommand(core, static_cast<uint16_t>(std::stoi(core.state.profile.settings[0].command)));
    loop.advance(2000);
    out.settings = core.state.device.SettingsBytes;
  }
  constexpr int kReportRow = 103;
  for (const auto& item : core.state.surface.profileGroups[0])
    if (item.caption == translate(core.state, kReportRow) && item.tag >= 0) ButtonsClick(core, item.tag);
  loop.advance(10000);
  out.image = core.state.device.MemoryImage;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seed_maker SOURCE_DIR\n";
    return 2;
  }
  const fs::path root = argv[1];
  corpus = root / "fuzz" / "corpus";
  for (const auto& dir : fs::directory_iterator(corpus))
    if (dir.is_directory())
      for (const auto& f : fs::directory_iterator(dir))
        if (f.path().filename().string().rfind("gen-", 0) == 0) fs::remove(f.path());

  // Profiles as they ship, and the profile tests' fixtures (clean and broken).
  std::vector<fs::path> profiles;
  for (const fs::path& folder : {root / "Profiles", root / "tests" / "profiles" / "data"})
    for (const auto& f : fs::directory_iterator(folder))
      if (f.path().extension() == ".pfl") profiles.push_back(f.path());
  std::sort(profiles.begin(), profiles.end());
  std::set<std::string> allFormulas;
  for (const fs::path& file : profiles) {
    write("profile_text", file.filename().string(), readFile(file));
    for (const std::string& f : formulas(loadTables(file))) allFormulas.insert(f);
  }
  // The recording tests' fixtures.
  for (const auto& f : fs::directory_iterator(root / "tests" / "tool" / "data"))
    if (f.path().extension() == ".data") write("recording", f.path().filename().string(), readFile(f.path()));
  // The report test's memory dump under the profile it belongs to.
  write("report", "Calda-6-memory-kind5",
        readFile(root / "Profiles" / "Calda-6.pfl") + '\0' +
            readFile(root / "tests" / "tool" / "data" / "memory-kind5.bin"));
  int n = 0;
  for (const std::string& f : allFormulas) write("calc", "profile-formula-" + std::to_string(++n), f);

  // A conversation with each simulated unit: what the program writes to it, and what the unit answers.
  const auto& all = sim::personalities();
  for (size_t k = 0; k < all.size(); ++k) {
    const sim::Personality& p = all[k];
    const std::vector<Bytes> sent = toolFrames(loadTables(root / "Profiles" / (p.profileName + ".pfl")), p);
    sim::Simulator unit(p, 1);
    Bytes script = {static_cast<uint8_t>(k), 1}, answers;
    for (const Bytes& frame : sent) {
      script.insert(script.end(), frame.begin(), frame.end());
      unit.feed(frame);
      unit.tick(1200);  // long enough for a status frame between two requests
      const Bytes out = unit.takeOutput();
      answers.insert(answers.end(), out.begin(), out.end());
    }
    write("simulator", p.name + "-conversation", text(script));
    const std::string profile = readFile(root / "Profiles" / (p.profileName + ".pfl"));
    const UnitMemory memory = unitMemory(p, root / "Profiles");
    write("report", p.name + "-black-box", profile + '\0' + text(memory.image));
    // The unit's type, the answer, then a few edits, choices, up-down clicks, an Apply and time for its sends.
    const std::string actions = {0x00, 40, 0x0A, 0x03, 0x13, 0x01, 0x04, 0, 0x05, 60, 0x05, 60};
    const uint8_t type = p.version[0] == 6 ? 1 : p.version[0] == 10 ? 2 : 0;
    write("settings", p.name + "-answer",
          profile + '\0' + static_cast<char>(type) + static_cast<char>(memory.settings.size()) + text(memory.settings) +
              actions);
    write("assembler", p.name + "-answers", "\x01" + text(answers));  // raw mode

    // The unit's frames one by one for the interpreter: plain, during a version probe, as a liquid heater
    // with a settings page.
    std::vector<Bytes> frames;
    sim::FrameReader reader([&](const Bytes& frame, bool variable) {
      if (!variable && frame.size() < 256) frames.push_back(frame);
    });
    reader.feed(answers.data(), answers.size());
    for (uint8_t mode : {0x00, 0x01, 0x16}) {
      std::string input(1, static_cast<char>(mode));
      for (const Bytes& f : frames) input += static_cast<char>(f.size()) + text(f);
      char name[64];
      std::snprintf(name, sizeof name, "%s-answers-mode%02x", p.name.c_str(), mode);
      write("interp", name, input);
    }
  }
  std::cout << "seeds written under " << corpus.string() << '\n';
  return 0;
}
