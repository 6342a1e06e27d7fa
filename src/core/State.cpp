#include "core/State.h"

#include <algorithm>

namespace varmex {

void SurfaceState::setSpinEdit(int i, int value) {
  // A spin edit whose range is empty takes any value, as the control does.
  spinEdit[i] = spinMin[i] < spinMax[i] ? std::clamp(value, spinMin[i], spinMax[i]) : value;
}

void SurfaceState::setSpinRange(int i, int min, int max) {
  spinMin[i] = min;
  spinMax[i] = max;
  setSpinEdit(i, spinEdit[i]);
}

}  // namespace varmex
