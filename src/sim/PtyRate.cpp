/*
 * Asks the kernel's termios2 request for the output speed; 0 when unavailable or failing.
 */
#include "sim/PtyRate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace varmex::sim {

int ptyLineRate(int fd) {
#ifdef TCGETS2
  struct termios2 t {};
  if (ioctl(fd, TCGETS2, &t) != 0) return 0;
  return static_cast<int>(t.c_ospeed);
#else
  (void)fd;
  return 0;
#endif
}

}  // namespace varmex::sim
