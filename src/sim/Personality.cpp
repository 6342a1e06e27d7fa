/*
 * Builds the fixed list of simulated units on the first call to personalities() and looks them up
 * by name. The list is a function-local static, so the references and pointers handed out stay
 * valid for the rest of the program. Fields not set here keep the defaults from the struct.
 */
#include "sim/Personality.h"

namespace varmex::sim {

namespace {

std::vector<Personality> makePersonalities() {
  std::vector<Personality> list;

  Personality air;
  air.name = "air";
  // Names the sample profile that describes this unit.
  air.profileName = "Ventra-2";
  air.description = "air heater, command frames, statistics black box";
  air.version = {2, 1, 20, 3, 0};
  air.lineRate = 2400;
  air.blackBox = BlackBoxForm::Statistics;
  // Setpoint as a word (22 degrees), work mode, wait mode, power level.
  air.settings = {0, 22, 1, 1, 5};
  air.productCode = 0x0214;
  air.serialNumber = 0x01E240;
  list.push_back(air);

  Personality liquid;
  liquid.name = "liquid";
  liquid.profileName = "Calda-6";
  liquid.description = "liquid heater, product type 6, work time and settings, memory black box";
  liquid.version = {6, 2, 0, 4, 0};
  liquid.lineRate = 2400;
  liquid.liquid = true;
  liquid.workTime = true;
  liquid.blackBox = BlackBoxForm::Memory;
  // Setpoint, water-pump signal, pump in standby, signalling channel, wait-mode temperature.
  liquid.settings = {70, 2, 1, 0, 40};
  liquid.productCode = 0x0602;
  liquid.serialNumber = 0x00A1B2;
  list.push_back(liquid);

  // The copy inherits liquid, workTime and the memory black box; only the fields set below differ.
  Personality liquid10 = liquid;
  liquid10.name = "liquid10";
  liquid10.profileName = "Calda-10";
  liquid10.description = "liquid heater, product type 10, 9600 baud, work time and settings";
  liquid10.version = {10, 1, 3, 2, 0};
  liquid10.lineRate = 9600;
  // The heater model scales its voltages by nominalVoltage / 12, so this unit reads about twice a
  // 12 V unit.
  liquid10.nominalVoltage = 24;
  liquid10.settings = {75, 0, 0, 1, 45};
  liquid10.productCode = 0x0A01;
  liquid10.serialNumber = 0x0100FF;
  list.push_back(liquid10);

  Personality vario;
  vario.name = "vario";
  vario.profileName = "Boreas-21";
  vario.description = "air heater speaking variable frames, 9600 baud";
  vario.version = {21, 0, 3, 1, 0};
  vario.lineRate = 9600;
  vario.variableFrames = true;
  vario.blackBox = BlackBoxForm::Variables;
  vario.settings = {0, 20, 0, 0, 4};
  vario.productCode = 0x1503;
  vario.serialNumber = 0x3039;
  list.push_back(vario);

  return list;
}

}  // namespace

const std::vector<Personality>& personalities() {
  // Built on the first call only; later calls return the same list.
  static const std::vector<Personality> list = makePersonalities();
  return list;
}

const Personality* findPersonality(const std::string& name) {
  const auto& list = personalities();
  // An empty name gives the first entry. An unknown name gives nullptr.
  if (name.empty()) return &list.front();
  for (const auto& p : list)
    if (p.name == name) return &p;
  return nullptr;
}

std::string personalityNames() {
  std::string names;
  // The separator goes only before the second and later names, giving "air, liquid, liquid10,
  // vario".
  for (const auto& p : personalities()) names += (names.empty() ? "" : ", ") + p.name;
  return names;
}

}  // namespace varmex::sim
