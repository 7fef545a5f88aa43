/*
 * Checks the temperature reads of the EMC family and of the drivers beside it, from the
 * board-specific corrections to the refusal of bad requests. The cases are tables of board id,
 * sensor name and simulated hardware, each run on a Board of its own. Name and id together choose
 * a correction, another source or a set of multiplexer ports. The later tests put several drivers
 * through the same failures, where the status, the log and the untouched buffer count as much as
 * the reading.
 */
#include "sensor/drivers/emc_temperature.h"

#include "sensor/drivers/ads7828.h"
#include "sensor/drivers/emc_zones.h"
#include "sensor/drivers/expander.h"
#include "sensor/drivers/morva.h"
#include "sensor/drivers/tmp112.h"
#include "sensor/drivers/vexa.h"
#include "standin/cards.hpp"
#include "standin/sensor_services.hpp"
#include "standin/zones.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

DeviceXml named(const char* name) {
    return device("EMC1414").slave(0x98).sensor().name(name).reg(0x23);
}

TEST(EmcTemperature, EachReadingHasItsOwnStatus) {
    Board board(named("Zone"));
    // Register 0x23 has no value yet, so this read fails. The next one is given that failure as
    // its status and must still end valid.
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
    board.chip().set(0x23, {0x90});
    EXPECT_EQ(board.read(0, HalStatusWriteFail), valid(0x90));
}

TEST(EmcTemperature, SomeBoardsAdjustSensorsByName) {
    // On 0x62033803 the front and outlet sensors read 0x40 less: 0x70 gives 0x30, and 0x30 gives
    // -0x10, which is 0xFFF0 and marked as signed. The M.2 zone stops at 0 instead. On 0x01052301
    // an inlet value of 0x80 reads as 0 while 0x7F stays. Names match by case, and another board
    // id leaves the value alone.
    const struct {
        BoardId id;
        const char* name;
        uint8_t raw;
        uint16_t reading;
        uint8_t isSigned = 0;
    } cases[] = {
        {0x62033803, "12-Front Temp", 0x30, 0xFFF0, 1}, {0x62033803, "14-M.2 Zone", 0x30, 0},
        {0x62033803, "42-Outlet Temp 1", 0x70, 0x30},   {0x62033803, "Other", 0x70, 0x70},
        {0x62033802, "12-Front Temp", 0x30, 0x30},      {0x01052301, "Inlet Temp", 0x80, 0},
        {0x01052301, "Inlet Temp", 0x7F, 0x7F},         {0x01052301, "inlet temp", 0x80, 0x80},
        {0x01051304, "Inlet Temp", 0x80, 0x80},
    };
    for (const auto& c : cases) {
        Board board(c.id, named(c.name));
        board.chip().set(0x23, {c.raw});
        EXPECT_EQ(board.read(), valid(c.reading)) << c.name;
        EXPECT_EQ(board.info().ucSignedReading, c.isSigned);
    }
}

TEST(EmcTemperature, TheBirchInletIsCorrectedForOneManufacturer) {
    // Maker 0x55 gets 0xFE written to register 0x18 and 0x54 gets no write. Both are read from
    // register 0x01, not from the 0x23 of the description.
    for (const auto& [maker, writes] : {std::pair{0x55, Writes{{0x18, 0xFE}}}, {0x54, {}}}) {
        Board board(0x03033505, named("Inlet Temp"));
        board.chip().set(0xFE, {static_cast<uint8_t>(maker)}).set(0x01, {24});
        EXPECT_EQ(board.read(), valid(24));
        EXPECT_EQ(bus().writes(), writes);
    }

    Board board(0x03033505, named("Inlet Temp"));
    board.chip().refuse(0xFE).set(0x01, {24});
    board.request().readBuffer[0] = 0x55;  // the last reading, not the maker
    // The temperature is still fetched, but the failed identity read decides the status, and no
    // correction is written.
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail, 24));
    EXPECT_EQ(bus().writes(), Writes{});
}

TEST(EmcTemperature, DiskSlotsAreReadFromTheDiskService) {
    const struct {
        BoardId id;
        int slot;
        const char* name;
        Reading reading;
        uint8_t port = 9;
    } cases[] = {
        {0, 1, "Disk", valid(44)},
        {0, 1, "Unknown", failed(HalStatusNotAvail, kStale)},
        {0x62033803, 1, "Disk", failed(HalStatusNotAvail, kStale)},
        {0x62033802, 2, "Disk", valid(44), 3},
        {0, 0, "Disk", failed(HalStatusReadFail)},
    };
    for (const auto& c : cases) {
        DeviceXml xml = device("EMC1414").via(0xE0, 9).with("pcie_solt_num", c.slot);
        Board board(c.id, xml.sensor("PSU_ZONE_MAX_Temp").name(c.name).number(7));
        standin::cards.riserIds[0] = 12;
        // Only the name "Disk" has a temperature, so "Unknown" finds none and the buffer keeps its
        // stale bytes.
        standin::sensorServices.nvmeTemperatures["Disk"] = 44;
        EXPECT_EQ(board.read(0, HalStatusNotAvail), c.reading);
        // The port stays 9 as described, except for slot 2 on 0x62033802, where the call leaves 3
        // in the route.
        EXPECT_EQ(board.route().PortVal[0], c.port);
        EXPECT_TRUE(bus().transfers().empty());
        // A slot of 0 is a configuration error, reported with the sensor's number. A disk without
        // a reading is not logged at this level.
        EXPECT_EQ(loggedAt(DiagCritical), c.slot ? Texts{} : Texts{"Invalid SensorNum 7\n"});
    }
}

TEST(RearZone, TheBoardDecidesWhichPortsAreRead) {
    const struct {
        BoardId id;
        const char* name;
        Bytes ports;
    } cases[] = {
        {0x62033803, "13-Rear HD Zone", {4, 3, 8}}, {0x60050102, "Rear HD Zone", {4, 5}},
        {0x60051505, "Rear HD Zone", {4, 5}},       {0x02053404, "Rear HD Zone", {2, 4, 5}},
        {0x01031304, "Rear HD Zone", {9}},
    };
    for (const auto& c : cases) {
        Board board(c.id, device("EMC1414").via(0xE0, 1).via(0xE2, 9).sensor().name(c.name));
        // Only the first case ends in port 8, so only there is the rear back panel present.
        g_IsExistRearBackPanel = c.ports.back() == 8;
        board.read();
        Bytes ports;
        // The port of the second multiplexer is taken from each transfer as it went out, which
        // also shows the order. Port 9 is the described one, so the last case is an ordinary
        // single read.
        for (const auto& transfer : bus().transfers()) ports.push_back(transfer.header.PortVal[1]);
        EXPECT_EQ(ports, c.ports);
        // The rear ports belong to the last multiplexer of the route; the first must keep its own
        // port.
        EXPECT_EQ(board.route().PortVal[0], 1);
    }
}

TEST(RearZone, TakesTheWarmestChipThatAnswers) {
    constexpr int kSilent = -1;
    // A value of 0xFF gives way to a real temperature, so 0x30 wins over it. It is the reading
    // only when the three chips all answer 0xFF; beside silent chips it ends as a failure.
    const struct {
        int degrees[3];
        Reading reading;
    } cases[] = {
        {{0x30, 0xFF, 0x2A}, valid(0x30)},
        {{kSilent, 0x21, kSilent}, valid(0x21)},
        {{0xFF, 0xFF, 0xFF}, valid(0xFF)},
        {{0xFF, kSilent, kSilent}, failed(HalStatusWriteFail)},
    };
    for (const auto& c : cases) {
        Board board(device("EMC1414").via(0xE0, 1).slave(0x98).sensor().name("13-Rear HD Zone"));
        // Without the rear back panel the read is refused, so the flag is set only after this
        // check.
        EXPECT_EQ(board.read(), rejected(HalStatusBpAbsent));

        g_IsExistRearBackPanel = 1;
        const int* degrees = c.degrees;
        for (uint8_t port : {4, 3, 8}) {
            // The pointer moves on for a silent chip too, which keeps the values in step with
            // ports 4, 3 and 8.
            if (const int held = *degrees++; held != kSilent) {
                bus().add({0, 0x98, {{0xE0, port}}}).set(0x00, {static_cast<uint8_t>(held)});
            }
        }
        EXPECT_EQ(board.read(), c.reading);
    }
}

TEST(RearZone, WritesNoPortThatTheRouteDoesNotHave) {
    // Level 0 has no multiplexer, so there is no port to switch and the chip is read directly.
    // Level 4 is not a valid route and gives no reading.
    for (auto [level, reading] : {std::pair{0, valid(31)}, {4, failed(HalStatusNotAvail)}}) {
        Board board(device("EMC1414").level(level).slave(0x98).sensor().name("13-Rear HD Zone"));
        g_IsExistRearBackPanel = 1;
        board.chip().set(0x00, {31});
        // A copy, because the route itself may change during the read.
        const I2cCfg before = board.route();
        EXPECT_EQ(board.read(), reading);
        EXPECT_EQ(board.route().ucSwitchSlave[2], before.ucSwitchSlave[2]);
        EXPECT_EQ(board.route().ucDeviceSlaveCnt, before.ucDeviceSlaveCnt);
    }
}

TEST(EmcFamily, AMissingPartLeavesTheRequestSetUpForItsRegister) {
    for (const char* type :
         {"EMC1414", "EMC1414_HDD", "EXPANDER", "PCIE_TEMP_MORVA", "UMBO_VEXA_TEMP"}) {
        SCOPED_TRACE(type);
        Board board(0x01031304, device(type).slave(0x98).sensor().name("33-PCI 1 Zone").reg(0x01));
        standin::cards.riserIds[0] = 5;
        // No chip answers as these drivers expect, but the request must already hold the address,
        // the register and the lengths of one byte each way.
        EXPECT_EQ(board.read().result, -1);
        const Hal& request = board.request().hal;
        EXPECT_EQ(request.ucSlaveAddr, 0x98);
        EXPECT_EQ(request.pucWriteBuf[0], 0x01);
        EXPECT_EQ(request.uiWriteLen, 1U);
        EXPECT_EQ(request.uiReadLen, 1U);
    }
}

TEST(EmcFamily, AnInvalidRouteIsNeverAReading) {
    const struct {
        BoardId id;
        const char* type;
        const char* name = "Zone";
        const char* dataType = "TEMP";
        uint8_t backplane = 0x43;
        int32_t frontBackplane = 0;
    } cases[] = {
        {0, "EMC1414"},
        {0x03033505, "EMC1414", "Inlet Temp"},
        {0x62033803, "EMC1414", "12-Front Temp"},
        {0, "EMC1414", "Zone", "KOVA_OUT_TEMP"},
        {0x01031304, "EMC1414", "Zone", "PSU_ZONE_MAX_Temp"},
        {0, "EMC1414", "Zone", "Riser_MAX_ZONE_Temp"},
        {0, "EMC1414_INLET"},
        {0, "EMC1414_HDD", "Zone", "TEMP", 0x0A},
        {0, "EMC1414_HDD", "Zone", "TEMP", 0x0A, 1},
        {0, "EXPANDER"},
        {0, "EXPANDER", "Zone", "TEMP", 0x0A},
        {0, "EXPANDER_TEMP", "Zone", "TEMP", 0xD9},
        {0, "TMP112_InletTemp"},
    };
    for (const auto& c : cases) {
        Board board(c.id,
                    device(c.type).level(4).sensor(c.dataType).name(c.name).with("BP_INDEX", 0));
        // The parts that some of these reads look for are fitted first, so that the invalid route
        // is what stops them and not a missing part.
        standin::fitBackplanes({standin::fitted(c.backplane)});
        standin::fitFrontZoneChips(true, true, true);
        g_IsExistFrontBackPanel = c.frontBackplane;
        // The stale byte must survive: with this status, a changed buffer would mean that
        // something was taken for a reading.
        EXPECT_EQ(board.read(), failed(HalStatusNotAvail, kStale)) << c.type << " " << c.dataType;
        // An exact match: the route is reported once, even by reads that go through several ports
        // or chips.
        EXPECT_EQ(loggedAt(DiagCritical), Texts{"ucSwitchLevel:4 is error\n"}) << c.type;
    }
}

// The line number in a "Pointer ... is Null" message is no part of what the firmware matches.
std::string withoutLineNumber(const std::string& text) {
    const size_t at = text.find("Line:");
    // The five characters of "Line:" are kept, so the text up to the number is still compared. A
    // message without them stays whole.
    return at == std::string::npos ? text : text.substr(0, at + 5);
}

TEST(EmcFamily, TheOpeningChecksSayWhatIsWrongAndTouchNothing) {
    const std::string null = "pstSensorProperty or pstHal is NULL\n";
    const std::string index = "uiTblIndex is error :1\n";
    const struct {
        HalOperation operation;
        std::string noRequest;
        std::string badIndex;
    } cases[] = {
        {SIVO_SenEmcxxxxRead, null, index},
        {SIVO_SenEMC1414FrontHDDZoneRead, null, index},
        {SIVO_SenInletTempRead, null, index},
        {SIVO_SenEMC1414LomRead, null, index},
        {SIVO_SenPCIeZoneRead_TovraHazel, null, index},
        {SIVO_SenExpanderRead, null, index},
        {SIVO_SenExpanderTempRead, null, index},
        {SIVO_SenTMP112Read, null, index},
        {SIVO_SenTMP112Init, null, index},
        {SIVO_SenADS7828Init, null, index},
        {SIVO_SenEmcMorvaRead, "SIVO_SenEmcMorvaRead pstHal is NULL ", index},
        {SIVO_SenEmcUMBOVEXARead,
         "Pointer pstHal is Null, File:ast2500evb Func:SIVO_SenEmcUMBOVEXARead Line:",
         "uiTblIndex is error :1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(0x62033803, device("EMC1414").with("pcie_solt_num", 0).sensor());
        EXPECT_EQ(c.operation(nullptr), -1);
        // The board has one sensor, at index 0, so index 1 is the first that names none.
        Request beyond(1);
        // A status set beforehand shows that the refusal leaves it as it was.
        beyond.hal.status_code = HalStatusCfgInvalid;
        EXPECT_EQ(beyond.run(c.operation), rejected(HalStatusCfgInvalid));

        const Texts messages = loggedAt(DiagCritical);
        // The null call logs the first message and the bad index the second. The assertion stops
        // the test here if one is missing, before they are indexed.
        ASSERT_EQ(messages.size(), 2U);
        EXPECT_EQ(withoutLineNumber(messages[0]), c.noRequest);
        EXPECT_EQ(messages[1], c.badIndex);
        EXPECT_EQ(beyond.readBuffer[0], kStale);
        EXPECT_TRUE(bus().transfers().empty());
    }
}

}  // namespace
