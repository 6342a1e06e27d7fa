; Installs the Start-menu entry's neighbours: the file types. A .pfl profile and a .data recording open in
; VarmexTest ("varmextest.exe FILE"). A type another program already owns keeps its default; VarmexTest joins its
; "Open with" list.
WriteRegStr HKCR "VarmexTest.Profile" "" "VarmexTest heater profile"
WriteRegStr HKCR "VarmexTest.Profile\DefaultIcon" "" "$INSTDIR\varmextest.exe,0"
WriteRegStr HKCR "VarmexTest.Profile\shell\open\command" "" '"$INSTDIR\varmextest.exe" "%1"'
WriteRegStr HKCR "VarmexTest.Recording" "" "VarmexTest recording"
WriteRegStr HKCR "VarmexTest.Recording\DefaultIcon" "" "$INSTDIR\varmextest.exe,0"
WriteRegStr HKCR "VarmexTest.Recording\shell\open\command" "" '"$INSTDIR\varmextest.exe" "%1"'
WriteRegStr HKCR ".pfl\OpenWithProgids" "VarmexTest.Profile" ""
WriteRegStr HKCR ".data\OpenWithProgids" "VarmexTest.Recording" ""
ReadRegStr $0 HKCR ".pfl" ""
StrCmp $0 "" 0 +2
  WriteRegStr HKCR ".pfl" "" "VarmexTest.Profile"
ReadRegStr $0 HKCR ".data" ""
StrCmp $0 "" 0 +2
  WriteRegStr HKCR ".data" "" "VarmexTest.Recording"
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
