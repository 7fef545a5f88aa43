/*
 * Fits voltage, current and power monitors by writing the raw register bytes that the expected
 * readings come from.
 */
#include "examples/simulation/boards.hpp"
#include "standin/i2c_bus.hpp"
#include "standin/inventory.hpp"
#include "standin/morva.hpp"
#include "standin/shared_data.hpp"

namespace example {

using standin::bus;

void fitIna219Monitors(Sensors& sensors) {
    // The board's three backplane monitors; one of them is read.
    bus().add({7, 0x82, {{0xE0, 2}}});
    bus().add({7, 0x8A, {{0xE0, 2}}});
    // The voltage starts at bit 3 and counts 4 mV: 0x5E00 >> 3 is 3008, and 3008 * 4 mV is 12.032
    // V.
    bus().add({7, 0x88, {{0xE0, 2}}}).set(0x02, {0x5E, 0x00});
    sensors.add(0x50, {.unit = "V", .m = 64, .r = -3}, 12.032);

    // 45 mV over the 15 mOhm shunt of the accelerator card in slot 1.
    standin::inventory.pcieCards->push_back({1, 0x8086, 0x0D5C, 0x8086, 0});
    // 0x1194 is 4500 steps of 10 uV, the 45 mV across the shunt.
    bus().add({8, 0x80, {{0xE0, 3}}}).set(0x01, {0x11, 0x94});
    sensors.add(0x51, {.unit = "A", .m = 2, .r = -2}, 3);
}

void fitMorvaMonitors(Sensors& sensors) {
    // fitAcceleratorCards assigns this same row for the same board, so a change here must be made
    // there too.
    g_astPcieSpePreInfo = {0, 1, 0, 7, 1, {0xE0}, {1}};

    standin::setIna220Writes({{0x80, {0x05, 0x10, 0x00}}});
    bus().add({7, 0x80, {{0xE0, 1}}}).set(0x02, {0x5D, 0xC0});
    sensors.add(0x52, {.unit = "V", .r = -1}, 12);

    bus().add({7, 0x84, {{0xE0, 1}}}).set(0x8C, {0x60, 0x00}).set(0x97, {0x48, 0x00});
    sensors.add(0x53, {.unit = "A"}, 6);
    sensors.add(0x54, {.unit = "W"}, 72);

    bus().add({7, 0xB4, {{0xE0, 1}}}).set(0x10, {0x00, 0x20});
    sensors.add(0x55, {.unit = "V", .m = 8, .r = -3}, 1);
}

}  // namespace example
