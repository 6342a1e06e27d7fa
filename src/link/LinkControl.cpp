#include "link/LinkControl.h"

namespace varmex {

void ComPort1RxChar(Core&, int) {}
void Timer3Timer(Core&) {}
void Timer5Timer(Core&) {}
void Timer8Timer(Core&) {}
void aCheckAdapterExecute(Core&) {}
void requestWorkTime(Core&, int) {}
void connect_btnOpenCloseClick(Core&) {}
void connect_btnSetupClick(Core&) {}
void portFailed(Core&, const std::string&) {}

}  // namespace varmex
