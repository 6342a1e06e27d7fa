; Removes what install-associations.nsh added, and a default only where it is still VarmexTest's.
DeleteRegValue HKCR ".pfl\OpenWithProgids" "VarmexTest.Profile"
DeleteRegValue HKCR ".data\OpenWithProgids" "VarmexTest.Recording"
ReadRegStr $0 HKCR ".pfl" ""
StrCmp $0 "VarmexTest.Profile" 0 +2
  DeleteRegValue HKCR ".pfl" ""
ReadRegStr $0 HKCR ".data" ""
StrCmp $0 "VarmexTest.Recording" 0 +2
  DeleteRegValue HKCR ".data" ""
DeleteRegKey HKCR "VarmexTest.Profile"
DeleteRegKey HKCR "VarmexTest.Recording"
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
