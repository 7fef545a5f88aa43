#include "examples/simulation/boards.hpp"
#include "standin/dpu.hpp"
#include "standin/i2c_bus.hpp"
#include "standin/inventory.hpp"
#include "standin/ncsi.hpp"
#include "standin/shared_data.hpp"

namespace example {
namespace {

using standin::bus;
using standin::ncsi;
using standin::ncsiResponse;

// A row of the firmware's card table, with one reading point of one byte.
PcieCardInfo& describeCard(uint8_t sensorNumber, PcieTempReg point) {
    PcieCardEntry& row = standin::fitPcieCard();
    row.ucSensorNum = sensorNumber;
    PcieCardInfo& card = row.stPcieCardInfo;
    card.astTempReg[0] = point;
    card.ucTempRegCnt = 1;
    card.ucWriteLen = 1;
    card.ucReadLen = 1;
    return card;
}

// Three entries lead to the reading and must agree: the inventory holds address 0x32, that address
// maps to endpoint 9, and the endpoint holds the replies, the second of which carries the degrees.
void fitCableModule(uint8_t degrees) {
    constexpr uint8_t kPhysicalAddress = 0x32;
    constexpr uint8_t kEndpoint = 9;
    auto& cards = standin::inventory.pcieCards.value();
    cards.insert(cards.begin(), {.mctpAddress = kPhysicalAddress});
    ncsi.endpoints[kPhysicalAddress] = kEndpoint;
    ncsi.adapters[kEndpoint] = {
        {{0x00, 0x00, 0x81, 0x19, 0x00, 0x00, 0x21, 0x00}, ncsiResponse(28, 2)},
        {{0x00, 0x00, 0x81, 0x19, 0x00, 0x13, 0x02, 0x80}, ncsiResponse(31, degrees)},
    };
}

}  // namespace

void fitPcieCards(Sensors& sensors) {
    describeCard(0x80, {0x98, 0x01});
    bus().add({5, 0x98, {{0xE0, 3}}}).set(0x01, {46});
    sensors.add(0x80, kDegrees, 46);

    // A GPU that tells 67.5 degrees as a floating-point number.
    PcieCardInfo& gpu = describeCard(0x81, {0x9E, 0x10});
    gpu.bNeed = 1;
    gpu.ucTypeConversion = 10;
    gpu.ucCardType = 0x19;
    // Lowest byte first, this is 0x42870000, which is 67.5 as an IEEE 754 float; the record holds
    // whole degrees, so 67 is expected.
    bus().add({5, 0x9E, {{0xE0, 4}}}).set(0x10, {0x00, 0x00, 0x87, 0x42});
    sensors.add(0x81, kDegrees, 67);

    // A network adapter that answers over NC-SI only.
    PcieCardInfo& adapter = describeCard(0x82, {0xDE, 0});
    adapter.bNeed = 1;
    adapter.ucTypeConversion = 5;
    ncsi.interfaces["eth0"][{0x00, 0x00, 0x01, 0x57, 0x4C, 0x02}] = ncsiResponse(11, 54);
    sensors.add(0x82, kDegrees, 54);

    fitCableModule(43);
    sensors.add(0x83, kDegrees, 43);

    standin::dpuTemperatures[2] = 61;
    sensors.add(0x84, {.unit = "C", .entityInstance = 2}, 61);
}

}  // namespace example
