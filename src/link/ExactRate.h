#pragma once

namespace varmex {

// Sets the open serial line `fd` to exactly `rate` baud in both directions through the kernel's termios2
// (Linux), for rates no standard setting names; true on success, false where the system cannot. Kept in its
// own file: the kernel's termios2 header cannot share a file with <termios.h>.
bool setExactLineRate(int fd, int rate);

}  // namespace varmex
