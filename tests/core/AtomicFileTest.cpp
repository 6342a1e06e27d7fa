#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AtomicFile.h"
#include "core/TextCodec.h"
#include "TestFolder.h"

using namespace varmex;
namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct AtomicFile : ::testing::Test {
  test::TestFolder folder{"atomic-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  fs::path dir = folder.path();
  size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
};

TEST_F(AtomicFile, WritesANewFileAndReplacesAnOldOneWhole) {
  const fs::path target = dir / "settings.stp";
  std::string error;
  ASSERT_TRUE(writeFileAtomically(textOf(target), "first\r\n", error)) << error;
  EXPECT_EQ(contents(target), "first\r\n");
  ASSERT_TRUE(writeFileAtomically(textOf(target), std::string("a\0b", 3), error)) << error;
  EXPECT_EQ(contents(target), std::string("a\0b", 3));
  EXPECT_EQ(entries(), 1u);  // no temporary file left
}

TEST_F(AtomicFile, AFailedWriteNamesTheFileAndLeavesWhatWasThere) {
  std::string error;
  const fs::path missing = dir / "no-such-folder" / "file.data";
  EXPECT_FALSE(writeFileAtomically(textOf(missing), "x", error));
  EXPECT_NE(error.find(textOf(missing)), std::string::npos) << error;

  // A folder of that name cannot be replaced by a file: it stays, with what it holds, and nothing is left over.
  const fs::path occupied = dir / "occupied";
  fs::create_directories(occupied / "inside");
  error.clear();
  EXPECT_FALSE(writeFileAtomically(textOf(occupied), "x", error));
  EXPECT_NE(error.find(textOf(occupied)), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(occupied / "inside"));
  EXPECT_EQ(entries(), 1u);
}

// Whatever the system allows while another program holds the file, the save never claims a text that is not
// there: it is written whole, or it fails naming the file and the old text stays. No temporary file is left.
TEST_F(AtomicFile, AHeldOrReadOnlyTargetNeitherLosesTheOldTextNorMakesTheSaveLie) {
  const fs::path target = dir / pathOf("Сеанс 1.data");
  const struct {
    const char* situation;
    bool readOnly;
    bool heldForReading;
  } cases[] = {{"open for reading in another handle", false, true}, {"read-only", true, false}};
  for (const auto& c : cases) {
    std::ofstream(target, std::ios::binary) << "old";
    if (c.readOnly) fs::permissions(target, fs::perms::owner_write, fs::perm_options::remove);
    std::ifstream reader;
    if (c.heldForReading) reader.open(target, std::ios::binary);
    std::string error;
    const bool saved = writeFileAtomically(textOf(target), "new", error);
    if (saved) {
      EXPECT_EQ(contents(target), "new") << c.situation;
    } else {
      EXPECT_EQ(contents(target), "old") << c.situation;
      EXPECT_NE(error.find(textOf(target)), std::string::npos) << c.situation << ": " << error;
    }
    if (c.heldForReading) {
      // The reader goes on reading what it opened.
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "old") << c.situation;
      reader.close();
    }
    EXPECT_EQ(entries(), 1u) << c.situation;
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    fs::remove(target);
  }
}

// A file name with Cyrillic letters and spaces, in such a folder, and a path longer than the old 260-character
// limit of Windows: each is written whole and read back.
TEST_F(AtomicFile, WritesUnderCyrillicNamesAndLongPaths) {
  fs::path deep = dir;
  while (textOf(deep).size() < 300) deep /= pathOf("Папка с длинным именем");
  fs::create_directories(deep);
  for (const fs::path& target : {dir / pathOf("Профиль Иван.pfl"), deep / pathOf("запись.data")}) {
    std::string error;
    ASSERT_TRUE(writeFileAtomically(textOf(target), "текст\r\n", error)) << error;
    std::string back;
    ASSERT_TRUE(readFileBytes(textOf(target), back)) << textOf(target);
    EXPECT_EQ(back, "текст\r\n");
  }
}

}  // namespace
