// The lock that marks a session file in use: exclusive while held, in this process and in another, and free
// again when its holder ends, however it ends.
#include <gtest/gtest.h>

#include <filesystem>
#if !defined(_WIN32)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "core/FileLock.h"

using namespace varmex;

namespace {

std::string lockPath() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return (std::filesystem::temp_directory_path() / (std::string("varmex-lock-") + info->name())).string();
}

TEST(FileLock, IsExclusiveUntilReleased) {
  const std::string path = lockPath();
  std::filesystem::remove(path);
  auto first = FileLock::tryTake(path);
  ASSERT_TRUE(first);
  EXPECT_FALSE(FileLock::tryTake(path));
  first.reset();
  auto second = FileLock::tryTake(path);
  ASSERT_TRUE(second);
  second->removeFile();
  EXPECT_FALSE(std::filesystem::exists(path));

  std::string error;
  EXPECT_FALSE(FileLock::tryTake("/nonexistent-folder/x.lock", &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.lock"), std::string::npos) << error;
}

#if !defined(_WIN32)
// A process killed outright leaves its lock free: the next run can tell a crash's leftovers from a live run's.
TEST(FileLock, AKilledHolderLeavesItFree) {
  const std::string path = lockPath();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto held = FileLock::tryTake(path);
    const char ok = held ? '1' : '0';
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    for (;;) pause();
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');
  EXPECT_FALSE(FileLock::tryTake(path));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(FileLock::tryTake(path));
  close(ready[0]);
  close(ready[1]);
  std::filesystem::remove(path);
}
#endif

}  // namespace
