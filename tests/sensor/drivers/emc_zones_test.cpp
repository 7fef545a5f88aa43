#include "sensor/drivers/emc_zones.h"

#include "standin/cards.hpp"
#include "standin/sensor_services.hpp"
#include "standin/zones.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using Degrees = std::optional<uint8_t>;  // empty: the chip does not answer

DeviceXml frontZone() { return device("EMC1414_HDD").via(0xE0, 7).slave(0x98).sensor().reg(0x01); }

TEST(FrontZone, TakesTheWarmestFlaggedPort) {
    const struct {
        bool flagged[3];
        Degrees degrees[3];
        Reading reading;
    } cases[] = {
        {{1, 0, 1}, {0x28, 0x50, 0x2E}, validByte(0x2E)},
        {{1, 1, 1}, {0xFF, 0x21, {}}, validByte(0x21)},
        {{0, 0, 0}, {0x28, 0x50, 0x2E}, validByte(0)},
        {{1, 1, 0}, {Degrees{}, 0xFF, 0x2E}, failed(HalStatusReadFail, 0)},
    };
    for (const auto& c : cases) {
        Board board(frontZone());
        g_IsExistFrontBackPanel = 1;
        g_ucIndex = 3;
        standin::fitFrontZoneChips(c.flagged[0], c.flagged[1], c.flagged[2]);
        for (uint8_t port : {2, 3, 4}) {
            const Degrees degrees = c.degrees[port - 2];
            if (degrees) bus().add({0, 0x98, {{0xE0, port}}}).set(0x01, {*degrees});
        }
        EXPECT_EQ(board.read(), c.reading);
        EXPECT_EQ(board.route().PortVal[0], 2);
    }
}

void setOrRefuse(standin::RegisterMap& chip, uint8_t reg, Degrees degrees) {
    degrees ? chip.set(reg, {*degrees}) : chip.refuse(reg);
}

TEST(FrontZone, WithoutAFrontBackplaneOneChipIsRead) {
    using standin::fitted;
    const struct {
        BoardId id;
        BoardCard backplane;
        uint8_t expanderType;
        Degrees own, second;
        Reading reading;
    } cases[] = {
        {0, standin::notFitted(), 0, 30, 40, {-1, HalStatusNotAvail, 0xFF, 0xFF}},
        {0x06010381, standin::notFitted(), 0, 30, 40, validByte(30)},
        {0, fitted(0x20), 0, 30, 40, validByte(30)},
        {0, fitted(0x20), 'X', 30, 40, validByte(40)},
        {0, fitted(0x0A), 0, 30, 0xFF, validByte(30)},
        {0, fitted(0x07), 0, 30, {}, validByte(30)},
        {0, fitted(0xEA), 0, {}, 40, validByte(40)},
        {0, fitted(0xEA), 0, 0xFF, {}, failed(HalStatusWriteFail)},
    };
    for (const auto& c : cases) {
        Board board(c.id, frontZone());
        standin::fitBackplanes({c.backplane});
        g_stExpanderInfo.ucType = c.expanderType;
        setOrRefuse(board.chip(), 0x01, c.own);
        setOrRefuse(board.chip(), 0x23, c.second);
        EXPECT_EQ(board.read(), c.reading) << std::hex << +c.backplane.ucType;
    }
}

TEST(LomZone, TheCardTypesSelectSlaveAndRegister) {
    const struct {
        uint8_t mlom, flom, slave, reg;
    } cases[] = {
        {0x5F, 0x69, 0x98, 0x00}, {0x60, 0, 0x98, 0x00}, {0xDA, 0x69, 0xD8, 0x2A},
        {0x6B, 0x69, 0x3E, 0x01}, {0, 0x6A, 0xD8, 0x23}, {0x6B, 0, 0xD8, 0x23},
        {0x69, 0x5F, 0x98, 0x2A},
    };
    for (const auto& c : cases) {
        Board board(device("EMC1414").slave(0x98).sensor().reg(0x2A));
        g_stMlomCardInfo.ucType = c.mlom;
        g_stFlomCardInfo.ucType = c.flom;
        bus().add({0, c.slave}).set(c.reg, {55});
        EXPECT_EQ(board.request().run(SIVO_SenEMC1414LomRead), validByte(55));
        EXPECT_EQ(board.route().ucDeviceSlave[0], 0x98);
    }
    EXPECT_EQ(SIVO_SenEMC1414LomRead(nullptr), -1);
    EXPECT_EQ(standin::sensorServices.presence, (std::vector<std::array<uint32_t, 3>>{{10, 4, 3}}));
}

TEST(PcieZone, TakesTheWarmestOfThreePortsAndNeverAnOldByte) {
    const struct {
        Degrees degrees[3];
        Reading reading;
    } cases[] = {
        {{0x00, 0x25, 0xFF}, valid(0x25)},      {{0x30, 0x25, {}}, valid(0x30)},
        {{Degrees{}, 0x25, 0x26}, valid(0x26)}, {{0x00, 0xFF, 0x00}, rejected(HalStatusNotAvail)},
        {{}, rejected(HalStatusNotAvail)},
    };
    for (const auto& c : cases) {
        Board board(device("PCIE_ZONE_TOVRAHAZEL").via(0xE0, 1).via(0xE2, 4).slave(0x98).sensor());
        for (uint8_t port : {4, 5, 6}) {
            const Degrees degrees = c.degrees[port - 4];
            if (degrees) bus().add({0, 0x98, {{0xE0, 1}, {0xE2, port}}}).set(0x00, {*degrees});
        }
        EXPECT_EQ(board.read(), c.reading);
        EXPECT_EQ(board.route().PortVal[1], 4);
    }
}

TEST(PcieZone, ARouteThatCannotBeUsedCountsNothing) {
    Board board(device("PCIE_ZONE_TOVRAHAZEL").level(4).slave(0x98).sensor());
    EXPECT_EQ(board.read(), rejected(HalStatusNotAvail));
    EXPECT_EQ(board.request().readBuffer[0], 0);
    EXPECT_EQ(loggedAt(DiagCritical), Texts(3, "ucSwitchLevel:4 is error\n"));
}

}  // namespace
