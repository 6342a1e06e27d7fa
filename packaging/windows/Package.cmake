# The installed tree on Windows and its installer. One folder: the programs, the Qt libraries and plugins beside
# them (windeployqt), the sample profiles in Profiles\ (found beside the executable); the files the program writes
# go to the user's folders, since the installation folder cannot be written. CPack makes an NSIS installer of it:
# a Start-menu entry, an uninstaller, and the .pfl and .data file types (install-associations.nsh).
# A build without Qt (scripts/test-windows) packs the command-line tool alone, to check the installer.
set(programs varmex-tool)
if(TARGET varmextest)
  list(PREPEND programs varmextest)
endif()
install(TARGETS ${programs} RUNTIME DESTINATION .)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Profiles/ DESTINATION Profiles)

# windeployqt copies what the program needs of Qt (and, for MinGW, the compiler's runtime) next to it.
if(TARGET varmextest)
  if(TARGET Qt6::windeployqt)
    set(VARMEX_WINDEPLOYQT "$<TARGET_FILE:Qt6::windeployqt>")
  else()
    find_program(VARMEX_WINDEPLOYQT windeployqt HINTS "${Qt6_DIR}/../../../bin")
  endif()
  if(VARMEX_WINDEPLOYQT)
    install(CODE "
      set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
      execute_process(COMMAND \"${VARMEX_WINDEPLOYQT}\" --no-translations --no-system-d3d-compiler --no-opengl-sw
                              --compiler-runtime \"\${folder}/varmextest.exe\" \"\${folder}/varmex-tool.exe\"
                      COMMAND_ERROR_IS_FATAL ANY)")
  else()
    message(WARNING "windeployqt not found: the installed tree will lack the Qt libraries")
  endif()
endif()

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME VarmexTest)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VarmexTest developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Service tool for diesel air and liquid heaters")
set(CPACK_PACKAGE_INSTALL_DIRECTORY VarmexTest)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY VarmexTest)  # one installation, whatever its version
set(CPACK_PACKAGE_EXECUTABLES varmextest VarmexTest)  # the Start-menu entry
set(CPACK_NSIS_DISPLAY_NAME VarmexTest)
set(CPACK_NSIS_PACKAGE_NAME VarmexTest)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/varmextest.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/varmextest.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME varmextest.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for the 64-bit program: Program Files, and the 64-bit registry.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!include '${CMAKE_CURRENT_LIST_DIR}/install-associations.nsh'")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!include '${CMAKE_CURRENT_LIST_DIR}/uninstall-associations.nsh'")
include(CPack)
