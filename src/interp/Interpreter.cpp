#include "interp/Interpreter.h"

namespace varmex {

void TNewThread::Execute(Core&) {}
int formulaKind(const std::string&) { return 0; }
std::vector<std::string> splitList(const std::string& text, char) { return {text}; }
void Timer7Timer(Core&) {}
void PlotColumnValue(Core&, int, double, double) {}

}  // namespace varmex
