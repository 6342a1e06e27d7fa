#pragma once

// The exact output rate of a terminal, custom rates included (termios alone only knows the standard ones).
// Kept in its own file: the kernel's termios2 header clashes with <termios.h>.
int ptyOutputRate(int fd);
