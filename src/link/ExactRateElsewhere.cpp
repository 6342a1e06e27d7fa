/*
 * Reports every exact-rate request as refused on these systems.
 */
#include "link/ExactRate.h"

namespace varmex {

bool setExactLineRate(QSerialPort&, int) { return false; }

}  // namespace varmex
