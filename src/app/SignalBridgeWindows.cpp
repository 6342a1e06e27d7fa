#include "app/SignalBridge.h"

namespace varmex {

// A GUI program on Windows has no console whose Ctrl+C would end it: its window is closed instead.
struct SignalBridge::Impl {};

SignalBridge::SignalBridge(std::initializer_list<int>, QObject* parent) : QObject(parent) {}
SignalBridge::~SignalBridge() = default;

}  // namespace varmex
