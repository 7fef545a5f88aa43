/*
 * Fits two riser temperatures and the Wrenna card's voltage and current for the rack server, and
 * the PCIe switch's temperature for the GPU server.
 */
#include "examples/simulation/boards.hpp"
#include "platform/customer_ids.hpp"
#include "standin/board.hpp"
#include "standin/cards.hpp"
#include "standin/pcie_switch.hpp"
#include "standin/wrenna.hpp"

namespace example {

using standin::bus;

void fitRiserZones(Sensors& sensors) {
    // A six-zone riser: the two sensors sit on different chips.
    standin::cards.risers = {standin::fitted(0x98)};
    bus().add({10, 0xB8, {{0xE0, 1}}}).set(0x01, {37});
    bus().add({10, 0x98, {{0xE0, 1}}}).set(0x01, {43});
    sensors.add(0xA0, kDegrees, 37);
    sensors.add(0xA1, kDegrees, 43);
}

void fitWrennaCard(Sensors& sensors) {
    const standin::WrennaCard card = standin::fitWrennaCard(30, 10, {{0xE0, 2}});
    // Register 0x02 holds the high byte: 0xBB80 is 48000, which at 0.25 mV a step is 12 V.
    card.meter.set(0x01, {0x80}).set(0x02, {0xBB});
    sensors.add(0xA2, {.unit = "V", .format = DataRecord::kUnsigned16, .m = 2, .r = -3}, 12);

    // The middle one of three samples counts.
    card.meter.setSeries(0x05, {{0xBC}, {0x8A}, {0x34}}).setSeries(0x06, {{0x02}, {0x02}, {0x03}});
    card.settings.set(0x31, {0x45}).set(0x32, {10}).set(0x33, {100});
    // The samples are 0x02BC, 0x028A and 0x0334, or 700, 650 and 820, so the middle one by value
    // is the first, and its 700 makes 5.6 A.
    sensors.add(0xA3, {.unit = "A", .format = DataRecord::kUnsigned16, .m = 50, .r = -3}, 5.6);
}

void fitPcieSwitch(Sensors& sensors) {
    standin::identity.customerId = sivo::customer::k01;  // customer 0's boards have no reading
    // The switch counts 128 steps to a degree.
    bus().add<standin::PolledSwitch>({10, 0xBA}).temperature = 53 * 128;
    sensors.add(0xA0, {.unit = "C"}, 53);
}

}  // namespace example
