/*
 * Sets an open QSerialPort's line to an exact rate by reading its termios2 settings, marking the
 * speed as BOTHER and writing them back.
 */
#include "link/ExactRate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <QSerialPort>

namespace varmex {

bool setExactLineRate(QSerialPort& serial, int rate) {
  const int fd = static_cast<int>(serial.handle());
  if (fd < 0 || rate <= 0) return false;
  struct termios2 t {};
  if (ioctl(fd, TCGETS2, &t) != 0) return false;
  // With CBAUD cleared and BOTHER set, the kernel reads the rate from c_ispeed and c_ospeed
  // instead of a coded speed.
  t.c_cflag &= ~static_cast<tcflag_t>(CBAUD);
  t.c_cflag |= BOTHER;
  t.c_cflag &= ~static_cast<tcflag_t>(CBAUD << IBSHIFT);  // the input rate follows the output rate
  t.c_ispeed = static_cast<speed_t>(rate);
  t.c_ospeed = static_cast<speed_t>(rate);
  return ioctl(fd, TCSETS2, &t) == 0;
}

}  // namespace varmex
