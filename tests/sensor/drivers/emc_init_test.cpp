/*
 * Runs the EMC device initialisations on a simulated chip and compares the registers they write,
 * in order, with what each board and device type calls for. Most cases build a fresh Board, preset
 * the chip's registers, initialise the device and then look at the bus. The board id, the PCB
 * version and the chip's identity registers 0xFD and 0xFE steer the outcome. Failed transfers show
 * which decisions depend on a value that was really read.
 */
#include "sensor/drivers/emc_init.h"

#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

DeviceXml chip(const char* type, int busNumber = 3, int slave = 0x98) {
    return device(type).bus(busNumber).slave(slave).with("critical_temp_limit", 85);
}

Writes limitsThen(const Writes& more = {}, uint8_t limit = 85) {
    // The same limit goes to four registers, in this order, and a board's additions come after
    // them. The default of 85 is the critical_temp_limit that chip() describes.
    Writes writes = {{0x19, limit}, {0x1A, limit}, {0x20, limit}, {0x30, limit}};
    writes.insert(writes.end(), more.begin(), more.end());
    return writes;
}

TEST(EmcInit, Emc1412SkipsTheSecondLimitOnlyForKnownSubstitutes) {
    const Writes one = {{0x19, 85}};
    const Writes both = {{0x19, 85}, {0x1A, 85}};
    const struct {
        uint8_t product, manufacturer;
        Writes writes;
    } cases[] = {{0x31, 0x59, one}, {0x12, 0x59, one}, {0x31, 0x5D, both}, {0x20, 0x59, both}};
    // Product and manufacturer must both match: 0x31 or 0x12 with 0x59 drops the write to 0x1A,
    // while 0x31 with 0x5D, or 0x20 with 0x59, keeps it.
    for (const auto& c : cases) {
        Board board(chip("EMC1412"));
        board.chip().set(0xFD, {c.product}).set(0xFE, {c.manufacturer});
        EXPECT_EQ(board.initDevice().result, 0);
        EXPECT_EQ(bus().writes(), c.writes);
    }
}

TEST(EmcInit, WritesTheLimitsAndWhatTheBoardAdds) {
    // The HDD and TMP112 types write 0 whatever limit is described, and a description without a
    // limit gives 0xFF. The additions for 0x01034301 and 0x62033803 need bus 3, and the latter
    // also needs address 0x98. For 0x01052301 it is the sensor's name that counts.
    const struct {
        BoardId id;
        DeviceXml xml;
        Writes writes;
    } cases[] = {
        {0, chip("EMC1414"), limitsThen()},
        {0, chip("EMC1414_INLET"), limitsThen()},
        {0, chip("EMC1414_HDD"), limitsThen({}, 0)},
        {0, chip("TMP112_InletTemp"), limitsThen({}, 0)},
        {0, chip("PCIE_ZONE_TOVRAHAZEL"), limitsThen()},
        {0, device("EMC1414").bus(3).slave(0x98), limitsThen({}, 0xFF)},
        {0, chip("EMC1414_WENLO_CFG"), {{0x03, 0x80}}},
        {0x01034301, chip("EMC1414"), limitsThen({{0x1F, 0x08}})},
        {0x01034301, chip("EMC1414", 4), limitsThen()},
        {0x62033803, chip("EMC1414"), limitsThen({{0x03, 0x84}})},
        {0x62033803, chip("EMC1414", 4), limitsThen()},
        {0x62033803, chip("EMC1414", 3, 0x9A), limitsThen()},
        {0x01052301, chip("EMC1414").sensor().name("Inlet Temp"), limitsThen({{1, 0x60, 0xA0}})},
        {0x01052301, chip("EMC1414").sensor().name("Outlet Temp"), limitsThen()},
        {0x01052301, chip("EMC1414"), limitsThen()},  // there is no sensor at the device's position
    };
    for (const auto& c : cases) {
        Board board(c.id, c.xml);
        // Starting from 0x80, the expected 0x84 shows that bit 0x04 is added and the rest of the
        // register kept.
        board.chip().set(0x03, {0x80});
        // Here failed(HalStatusValid) is the good outcome: the status is valid, but an
        // initialisation gives no reading.
        EXPECT_EQ(board.initDevice(), failed(HalStatusValid));
        EXPECT_EQ(bus().writes(), c.writes) << std::hex << c.id;
    }
}

TEST(EmcInit, TheConfigurationIsRewrittenOnlyWhenItWasRead) {
    // Transfer 0 is the first limit's write, whose loss does not stop the later steps, so 0x80
    // still becomes 0x84. Transfer 4, after the four limits, is the read of register 0x03; without
    // it nothing may be written back.
    for (auto [failing, configuration] : {std::pair{0, 0x84}, {4, 0x80}}) {
        Board board(0x62033803, chip("EMC1414"));
        board.chip().set(0x03, {0x80});
        bus().failTransfer(failing);
        EXPECT_EQ(board.initDevice(), failed(HalStatusWriteFail));
        EXPECT_EQ(board.chip().get(0x03).at(0), configuration);
    }
}

TEST(EmcInit, ReachesAPowerBoardThatHasNoMultiplexer) {
    Board board(0x82050409, chip("EMC1414", 13).via(0xE0, 2));
    standin::identity.powerBoardType = 1;
    // This chip sits directly on bus 13, while the description leads through multiplexer 0xE0. It
    // answers only if the initialisation takes the multiplexer out of the route, hence the switch
    // level of 0 below.
    bus().add({13, 0x98});
    EXPECT_EQ(board.initDevice(), failed(HalStatusValid));
    EXPECT_EQ(board.route().ucSwitchLevel, 0);
}

TEST(EmcInit, ChipAndPcbVersionSelectTheInletDiode) {
    const struct {
        BoardId id;
        uint8_t product;
        uint32_t pcbVersion;
        uint8_t reading;
    } starts[] = {
        {0x01030303, 0x25, 2, 20},
        {0x01031304, 0x25, 1, 20},
        {0x01031304, 0x25, 2, 30},
        {0x01031304, 0x21, 2, 20},
    };
    for (const auto& s : starts) {
        Board board(s.id, chip("EMC1414_INLET").sensor());
        standin::identity.pcbVersion = s.pcbVersion;
        // The two diodes hold different values, so the reading tells which register was used: 20
        // for 0x23, 30 for 0x2A. Only board 0x01031304 with product 0x25 and PCB version 2 gets
        // the second.
        board.chip().set(0xFD, {s.product}).set(0x23, {20}).set(0x2A, {30});
        board.initDevice();
        EXPECT_EQ(board.read(0, HalStatusWriteFail), valid(s.reading));
        EXPECT_EQ(board.sensor().stCommonCfg.ucI2cDeviceReg, s.reading == 30 ? 0x2A : 0x23);
    }
}

// An old byte in the buffer, perhaps a temperature, must not pass for the chip's identity.
TEST(EmcInit, AnIdentityThatWasNotReadDecidesNothing) {
    {
        Board board(chip("EMC1412"));
        board.chip().refuse(0xFD).set(0xFE, {0x59});
        // With manufacturer 0x59, a product of 0x31 would drop the second limit, so using this old
        // byte would show as a missing write to 0x1A.
        board.deviceRequest().readBuffer[0] = 0x31;
        EXPECT_EQ(board.initDevice(), failed(HalStatusWriteFail));
        Bytes registers;
        for (const standin::Transfer& transfer : bus().transfers()) {
            registers.push_back(transfer.written.at(0));
        }
        // The first byte of a transfer is the register. 0xFE is not asked for once 0xFD has
        // failed.
        EXPECT_EQ(registers, (Bytes{0x19, 0xFD, 0x1A}));
        EXPECT_EQ(bus().writes(), (Writes{{0x19, 85}, {0x1A, 85}}));
    }
    const struct {
        uint8_t oldByte, flag;
        int level;
        uint32_t status;
    } cases[] = {
        {0x25, 0, 0, HalStatusWriteFail},
        {0x21, 1, 0, HalStatusWriteFail},
        {0x25, 0, 4, HalStatusValid},  // a route the transfer refuses
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(0x01031304, chip("EMC1414_INLET").level(c.level));
        standin::identity.pcbVersion = 2;
        board.chip().refuse(0xFD);
        board.deviceRequest().readBuffer[0] = c.oldByte;
        // Each old byte would turn the flag over if it were believed: 0x25 would set it and 0x21
        // would clear it. The flag must stay as it was.
        g_isQuarrInlet = c.flag;
        EXPECT_EQ(board.initDevice(), failed(c.status));
        EXPECT_EQ(g_isQuarrInlet, c.flag);
    }
}

TEST(EmcInit, RejectsARequestThatNamesNoDevice) {
    Board board(chip("EMC1412").sensor());
    for (HalOperation init : {SIVO_DevEmc1412Init, SIVO_DevEmc1414Init, SIVO_DevEmc1414Init_Inlet,
                              SIVO_DevEmc1414_Wenlo_Init}) {
        EXPECT_EQ(init(nullptr), -1);
        // Request 0 belongs to the sensor, as sensors come before devices in the numbering, so a
        // device initialisation must refuse it before it uses the bus.
        EXPECT_EQ(board.request(0).run(init), rejected());
    }
    EXPECT_TRUE(logged(DiagCritical, "pstSensorProperty or pstHal is NULL\n"));
    EXPECT_TRUE(logged(DiagCritical, "SIVO_DevEmc1414Init_Inlet uiTblIndex is error :0\n"));
    EXPECT_TRUE(bus().transfers().empty());
}

}  // namespace
