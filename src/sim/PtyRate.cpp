// Kept apart: the kernel's termios2 header cannot share a file with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace varmex::sim {

int ptyLineRate(int masterFd) {
#ifdef TCGETS2
  struct termios2 t {};
  if (ioctl(masterFd, TCGETS2, &t) != 0) return 0;
  return static_cast<int>(t.c_ospeed);
#else
  (void)masterFd;
  return 0;
#endif
}

}  // namespace varmex::sim
