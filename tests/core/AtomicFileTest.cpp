#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AtomicFile.h"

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
  fs::path dir = fs::temp_directory_path() / "varmex-atomic-test";
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
};

TEST_F(AtomicFile, WritesANewFileAndReplacesAnOldOneWhole) {
  const fs::path target = dir / "settings.stp";
  std::string error;
  ASSERT_TRUE(writeFileAtomically(target.string(), "first\r\n", error)) << error;
  EXPECT_EQ(contents(target), "first\r\n");
  ASSERT_TRUE(writeFileAtomically(target.string(), std::string("a\0b", 3), error)) << error;
  EXPECT_EQ(contents(target), std::string("a\0b", 3));
  EXPECT_EQ(entries(), 1u);  // no temporary file left
}

TEST_F(AtomicFile, AFailedWriteNamesTheFileAndLeavesWhatWasThere) {
  std::string error;
  const fs::path missing = dir / "no-such-folder" / "file.data";
  EXPECT_FALSE(writeFileAtomically(missing.string(), "x", error));
  EXPECT_NE(error.find(missing.string()), std::string::npos) << error;

  // A folder of that name cannot be replaced by a file: it stays, with what it holds, and nothing is left over.
  const fs::path occupied = dir / "occupied";
  fs::create_directories(occupied / "inside");
  error.clear();
  EXPECT_FALSE(writeFileAtomically(occupied.string(), "x", error));
  EXPECT_NE(error.find(occupied.string()), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(occupied / "inside"));
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
