#pragma once
#include <cstdint>

namespace varmex {

// The command numbers of the protocol, high byte first (0x0120 is 1/32), as the tool sends them and the
// unit answers them. The profile names the rest.
namespace Cmd {
constexpr uint16_t LinkCheck = 0, Start = 1, WorkTime = 2, Stop = 3, Identity = 4, Version = 6, StatusRequest = 7,
                   Settings = 8, Ventilate = 9, Unlock = 10, MemoryRead = 11, PrimePump = 12, Calibrate = 13,
                   WaterPump = 14, Status = 15, FaultReport = 16, FuelPumpCode = 19, Statistics = 42, FaultRecord = 43;
constexpr uint16_t MinVoltage = 0x0120, Hysteresis = 0x0121, MaxVoltage = 0x0122, Pressure = 0x0123;
constexpr uint16_t ConfigMode = 0x0400, NominalVoltage = 0x0404;
}  // namespace Cmd

}  // namespace varmex
