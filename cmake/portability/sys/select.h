// VARMEX_PORTABILITY_CHECK: <sys/select.h> is POSIX-only. Sources include it only in a platform seam, a file the build
// compiles on POSIX systems alone (varmex_posix_sources in CMakeLists.txt); included from the standard or Qt
// headers, it passes.
#if __INCLUDE_LEVEL__ <= 2 && !defined(VARMEX_POSIX_ONLY)
#error "<sys/select.h> outside a platform seam: move the POSIX code into a file added with varmex_posix_sources()"
#endif
#include_next <sys/select.h>
