/*
 * Records the levels that the firmware drives GPIO A2 to, in the order of the calls, and answers
 * both switch queries with preset values.
 */
#include "standin/regulators.hpp"

#include "standin/reset.hpp"

namespace standin {

RegulatorServices regulatorServices;

static const OnReset onReset([] { regulatorServices = {}; });

}  // namespace standin

using standin::Level;
using standin::regulatorServices;

void SetGpioA2Low() { regulatorServices.gpioA2.push_back(Level::kLow); }
void SetGpioA2High() { regulatorServices.gpioA2.push_back(Level::kHigh); }
int Get_DROSKTestMasterSwitch() { return regulatorServices.masterSwitch; }
int Get_VRSwitchvalue() { return regulatorServices.vrSwitch; }
