// The lock that marks a session file in use: exclusive while held, in this process and in another, and free
// again when its holder ends, however it ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/FileLock.h"
#include "core/FilePaths.h"

using namespace varmex;

namespace {

std::string lockPath() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return textOf(std::filesystem::temp_directory_path() / (std::string("varmex-lock-") + info->name()));
}

TEST(FileLock, IsExclusiveUntilReleased) {
  const std::string path = lockPath();
  std::filesystem::remove(pathOf(path));
  auto first = FileLock::tryTake(path);
  ASSERT_TRUE(first);
  EXPECT_FALSE(FileLock::tryTake(path));
  first.reset();
  auto second = FileLock::tryTake(path);
  ASSERT_TRUE(second);
  second->removeFile();
  // Gone once the lock goes (Windows may keep the name of a file open elsewhere until then).
  second.reset();
  EXPECT_FALSE(std::filesystem::exists(pathOf(path)));

  std::string error;
  EXPECT_FALSE(FileLock::tryTake("/nonexistent-folder/x.lock", &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.lock"), std::string::npos) << error;
}

}  // namespace
