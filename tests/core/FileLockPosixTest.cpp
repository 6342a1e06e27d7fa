// A process killed outright leaves its lock free, on a POSIX system (fork): the next run can tell a crash's
// leftovers from a live run's.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/FileLock.h"
#include "core/FilePaths.h"

using namespace varmex;

namespace {

std::string lockPath() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return textOf(std::filesystem::temp_directory_path() / (std::string("varmex-lock-") + info->name()));
}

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
  std::filesystem::remove(pathOf(path));
}

}  // namespace
