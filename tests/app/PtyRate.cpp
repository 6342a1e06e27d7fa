/*
 * Asks the kernel for a terminal's termios2 settings and returns the exact output rate; a failing
 * ioctl throws.
 */
#include "app/PtyRate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <stdexcept>

int ptyOutputRate(int fd) {
  termios2 t = {};
  if (::ioctl(fd, TCGETS2, &t) != 0) throw std::runtime_error("TCGETS2 on the pseudo-terminal failed");
  return static_cast<int>(t.c_ospeed);
}
