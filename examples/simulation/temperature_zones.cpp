/*
 * Fits temperature chips for the board's zones and for two accelerator cards. Where a zone has
 * several chips or diodes, the warmest is expected. The backplane differs: each of its chip's two
 * registers has a sensor of its own.
 */
#include "examples/simulation/boards.hpp"
#include "standin/cards.hpp"
#include "standin/i2c_bus.hpp"
#include "standin/shared_data.hpp"
#include "standin/vexa.hpp"
#include "standin/zones.hpp"

namespace example {

using standin::bus;

void fitTemperatureZones(Sensors& sensors) {
    bus().add({2, 0x98}).set(0x00, {33});
    sensors.add(0x15, kDegrees, 33);

    // The supply zone is the warmer of two diodes.
    bus().add({2, 0x9A}).set(0x00, {36}).set(0x01, {41});
    sensors.add(0x16, kDegrees, 41);

    bus().add({2, 0x78}).set(0x23, {21});
    sensors.add(0x17, kDegrees, 21);

    bus().add({2, 0x90}).set(0x00, {22});
    sensors.add(0x18, kDegrees, 22);

    bus().add({2, 0x38});  // is only configured

    g_IsExistFrontBackPanel = 1;
    standin::fitFrontZoneChips(true, false, true);
    // The two chips share an address and are told apart by the port of 0xE0 in their paths.
    bus().add({2, 0x9C, {{0xE0, 2}}}).set(0x01, {34});
    bus().add({2, 0x9C, {{0xE0, 4}}}).set(0x01, {39});
    sensors.add(0x19, kDegrees, 39);

    // The middle one of the zone's three ports is empty.
    bus().add({2, 0x9E, {{0xE0, 1}, {0xE2, 4}}}).set(0x00, {44});
    bus().add({2, 0x9E, {{0xE0, 1}, {0xE2, 6}}}).set(0x00, {42});
    sensors.add(0x1A, kDegrees, 44);

    standin::fitBackplanes({standin::fitted(0x43)});
    bus().add({2, 0x58, {{0xE0, 3}}}).set(0x00, {48}).set(0x01, {63});
    sensors.add(0x1B, kDegrees, 48);
    sensors.add(0x1C, kDegrees, 63);
}

void fitAcceleratorCards(Sensors& sensors) {
    // Set first because the address below takes its bus and port from this row; fitMorvaMonitors
    // assigns the same values again.
    g_astPcieSpePreInfo = {0, 1, 0, 7, 1, {0xE0}, {1}};
    const standin::Address morva{
        g_astPcieSpePreInfo.ucBusNum, 0x9A, {{0xE0, g_astPcieSpePreInfo.PortVal[0]}}};
    bus().add(morva).set(0x01, {57});
    sensors.add(0x1D, kDegrees, 57);

    PcieCardEntry& vexa = standin::fitPcieCard();
    vexa.ucSensorNum = 0x1E;
    vexa.stPcieCardInfo.ucTypeConversion = 8;
    // The route is stored under the sensor number, and its bus, address and port must match the
    // chip added below.
    standin::vexa.routes[0x1E] = {2, 0xB0, 1, {0xE0}, {5}, {}};
    bus().add({2, 0xB0, {{0xE0, 5}}}).set(0x0B, {42}).set(0x0C, {45});
    sensors.add(0x1E, kDegrees, 45);
}

}  // namespace example
