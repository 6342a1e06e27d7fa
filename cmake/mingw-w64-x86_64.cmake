# Cross-building for Windows x86-64 with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DVARMEX_BUILD_GUI=OFF
# scripts/test-windows uses it to build the Qt-free library and its tests and runs them under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VARMEX_MINGW_PREFIX x86_64-w64-mingw32)
# The posix flavour: std::thread and std::mutex need it.
set(CMAKE_C_COMPILER ${VARMEX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VARMEX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VARMEX_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VARMEX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One self-contained .exe per program: no MinGW runtime DLLs to carry beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
