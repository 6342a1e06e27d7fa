#pragma once

namespace varmex::sim {

// The exact line rate a terminal is set to, custom rates included (termios alone knows only the standard
// ones), read through any of its descriptors (a pseudo-terminal's master too); 0 when unknown.
// Kept in its own file: the kernel's termios2 header cannot share a file with <termios.h>.
int ptyLineRate(int fd);

}  // namespace varmex::sim
