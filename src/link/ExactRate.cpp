/*
 * Where Linux offers termios2, sets a line, given by its descriptor, to an exact rate in both
 * directions; elsewhere it reports false.
 */
#include "link/ExactRate.h"

#ifdef __linux__
#include <asm/termbits.h>
#include <sys/ioctl.h>
#endif

namespace varmex {

bool setExactLineRate(int fd, int rate) {
#if defined(__linux__) && defined(TCGETS2) && defined(BOTHER)
  if (fd < 0 || rate <= 0) return false;
  struct termios2 t {};
  if (ioctl(fd, TCGETS2, &t) != 0) return false;
  // Clearing CBAUD and setting BOTHER makes the kernel take the rate from c_ospeed rather than
  // from a coded standard speed.
  t.c_cflag &= ~static_cast<tcflag_t>(CBAUD);
  t.c_cflag |= BOTHER;
  t.c_cflag &= ~static_cast<tcflag_t>(CBAUD << IBSHIFT);  // the input rate follows the output rate
  t.c_ispeed = static_cast<speed_t>(rate);
  t.c_ospeed = static_cast<speed_t>(rate);
  return ioctl(fd, TCSETS2, &t) == 0;
#else
  (void)fd;
  (void)rate;
  return false;
#endif
}

}  // namespace varmex
