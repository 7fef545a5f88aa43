#include "sensor/drivers/riser_rules.h"

#include "standin/cards.hpp"
#include "standin/cpld.hpp"
#include "standin/sensor_services.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::cards;

// The register that is read, or how the reading ends without one.
constexpr int kNoReading = -1;
constexpr int kNotAvailable = -2;

TEST(RiserRules, TheRiserDecidesWhichRegisterHoldsAZone) {
    constexpr uint8_t kDescribed[] = {0x00, 0x01, 0x23, 0x2A};
    constexpr int no = kNoReading, na = kNotAvailable;
    const struct {
        BoardId id;
        int position;
        uint8_t riser;
        const char* name;
        int read[4];
    } cases[] = {
        {0x01031304, 1, 10, "35-PCI 3 Zone", {0x23, 0x00, 0x01, 0x2A}},
        {0x01030303, 2, 10, "36-PCI 4 Zone", {0x23, 0x00, 0x01, 0x2A}},
        {0x01031304, 1, 10, "36-PCI 4 Zone", {0x00, 0x01, 0x23, 0x2A}},
        {0x01031104, 1, 10, "35-PCI 3 Zone", {0x00, 0x01, 0x23, 0x2A}},
        {0x60010101, 1, 13, "33-PCI 1 Zone", {0x00, 0x23, 0x01, 0x2A}},
        {0x60010101, 1, 13, "35-PCI 3 Zone", {0x00, 0x01, 0x23, 0x2A}},
        {0x60010202, 2, 13, "37-PCI 5 Zone", {0x00, 0x23, 0x01, 0x2A}},
        {0x01034301, 1, 3, "PCI 1 Zone", {0x23, 0x23, 0x00, 0x2A}},
        {0x60010201, 2, 3, "PCI 6 Zone", {0x23, 0x23, 0x00, 0x2A}},
        {0x01031304, 1, 5, "34-PCI 2 Zone", {no, no, 0x00, no}},
        {0x01031304, 2, 5, "38-PCI 6 Zone", {no, no, 0x00, no}},
        {0x01031304, 3, 11, "40-PCI 8 Zone", {no, 0x00, no, no}},
        {0x62033802, 1, 12, "33-PCI 1 Zone", {0x01, na, 0x23, na}},
        {0x62033803, 2, 12, "38-PCI 6 Zone", {0x01, na, 0x23, na}},
        {0x62033803, 1, 13, "33-PCI 1 Zone", {0x00, 0x01, 0x23, 0x2A}},
        {0x62033803, 1, 14, "35-PCI 3 Zone", {na, 0x23, 0x01, na}},
        {0x62033802, 2, 14, "40-PCI 8 Zone", {na, 0x23, 0x01, na}},
    };
    for (const auto& c : cases) {
        Board board(c.id, device("EMC1414").slave(0x98).sensor().name(c.name));
        cards.riserIds.at(c.position - 1) = c.riser;
        for (uint8_t reg : kDescribed) board.chip().set(reg, {reg});
        for (int i = 0; i < 4; ++i) {
            board.sensor().stCommonCfg.ucI2cDeviceReg = kDescribed[i];
            const Reading expected = c.read[i] == no   ? rejected()
                                     : c.read[i] == na ? failed(HalStatusNotAvail)
                                                       : valid(c.read[i]);
            EXPECT_EQ(board.read(0, HalStatusNotAvail), expected)
                << c.name << " on riser " << +c.riser << ", column " << i;
        }
    }
}

TEST(RiserRules, SomeRisersFlagTheirEmptySlots) {
    const struct {
        int position;
        uint8_t riser, slot;
        uint16_t filledFlag;
        Reading reading;
    } cases[] = {
        {1, 5, 3, 0x01FD, valid(40)},  {1, 5, 3, 0x01FC, rejected()}, {2, 5, 1, 0x01FC, rejected()},
        {3, 11, 8, 0x0202, valid(40)}, {3, 11, 8, 0, rejected()},     {1, 5, 9, 0, valid(40)},
        {1, 11, 3, 0, valid(40)},
    };
    for (const auto& c : cases) {
        Board board(0x01031304, device("EMC1414").with("pcie_solt_num", c.slot).sensor().name("D"));
        cards.riserIds.at(c.position - 1) = c.riser;
        standin::cpld::set(c.filledFlag, 1);
        standin::sensorServices.nvmeTemperatures["D"] = 40;
        EXPECT_EQ(board.read(), c.reading) << "slot " << +c.slot;
    }
}

TEST(RiserRules, QuornSlotsAreRenumberedAndRerouted) {
    // For slots 0 to 9: the new slot times 10 plus the port, which was 9; -1 for no such slot.
    const struct {
        uint8_t riser1, riser2;
        int places[10];
    } cases[] = {
        {12, 13, {9, -1, 13, 24, 49, 59, 66, 77, 88, 99}},
        {13, 14, {9, 13, 24, 35, 49, 59, 66, 77, -1, 99}},
        {14, 12, {9, 13, 24, -1, 49, 59, -1, 66, 77, 99}},
        {11, 15, {9, 19, 29, 39, 49, 59, 69, 79, 89, 99}},
    };
    for (const auto& c : cases) {
        cards.riserIds = {c.riser1, c.riser2};
        for (uint8_t asked = 0; asked < 10; ++asked) {
            uint8_t slot = asked;
            I2cCfg route{};
            route.PortVal[0] = 9;
            Hal request{};
            Sivo_EmcReadChangeForPCIEQuorn(&slot, &route, &request);
            const bool exists = request.status_code != HalStatusNotAvail;
            EXPECT_EQ(exists ? slot * 10 + route.PortVal[0] : -1, c.places[asked]);
        }
    }
    EXPECT_EQ(loggedAt(DiagCritical), Texts(3, "Error PcieSlotNum:0"));
}

TEST(RiserRules, DunmoreRisersAddAMultiplexer) {
    const struct {
        const char* name;
        uint8_t riser1, riser2, bus;
        standin::Path path;
        uint8_t reg;
    } cases[] = {
        {"33-PCI 1 Zone", 13, 0, 2, {{0xE0, 1}, {0xE2, 1}}, 0x00},
        {"34-PCI 2 Zone", 13, 0, 2, {{0xE0, 1}, {0xE2, 1}}, 0x01},
        {"35-PCI 3 Zone", 13, 0, 2, {{0xE0, 1}, {0xE2, 2}}, 0x00},
        {"27-PCI 3", 13, 0, 4, {{0xE0, 1}, {0xE2, 3}}, 0x23},
        {"36-PCI 4 Zone", 13, 14, 2, {{0xE0, 2}, {0xE2, 1}}, 0x00},
        {"37-PCI 5 Zone", 0, 14, 2, {{0xE0, 2}, {0xE2, 1}}, 0x01},
        {"38-PCI 6 Zone", 0, 14, 2, {{0xE0, 2}, {0xE2, 2}}, 0x00},
        {"33-PCI 1 Zone", 14, 13, 2, {{0xE0, 7}}, 0x23},
    };
    for (const auto& c : cases) {
        Board board(
            0x02033404,
            device("EMC1414").bus(2).via(0xE0, 7).slave(0x98).sensor().name(c.name).reg(0x23));
        cards.riserIds = {c.riser1, c.riser2};
        bus().add({c.bus, 0x98, c.path}).set(c.reg, {37});
        EXPECT_EQ(board.read(), valid(37)) << c.name;
    }
}

}  // namespace
