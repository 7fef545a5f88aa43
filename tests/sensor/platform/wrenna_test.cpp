/*
 * Checks the voltage and current readings of a card with a meter chip and a settings chip. A
 * voltage is one raw word, scaled; a current is the median of three samples, scaled by values from
 * the settings chip and compared with a limit, and the result of that comparison is written back
 * as an alarm. The slot setting leads to the card, so the later tests cover remapped, empty and
 * invalid slots.
 */
#include "sensor/platform/wrenna.h"

#include <cstring>

#include "platform/pcie_cards.h"
#include "standin/cards.hpp"
#include "standin/wrenna.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

DeviceXml wrenna(const std::string& dataType, int slot = 2) {
    DeviceXml xml = device("WRENNA").bus(5).via(0xE0, 1).sensor(dataType).number(0x21);
    return xml.with("wrenna_sensor_slot_num", slot);
}

// Its raw voltage is 784, and each current sample 700.
standin::WrennaCard fitCard(int slot = 2, uint8_t port = 1) {
    // Words are split over two registers, low byte first: 0x0310 is 784 and 0x02BC is 700.
    const standin::WrennaCard card = standin::fitWrennaCard(slot, 5, {{0xE0, port}});
    card.meter.set(0x01, {0x10}).set(0x02, {0x03}).set(0x05, {0xBC}).set(0x06, {0x02});
    card.settings.set(0x31, {0x45}).set(0x32, {10}).set(0x33, {0x20});
    return card;
}

Writes commands() {
    Writes sent;
    for (const standin::Transfer& transfer : bus().transfers()) sent.push_back(transfer.written);
    return sent;
}

TEST(Wrenna, ReadsTheVoltage) {
    Board board(wrenna("VOLT"));
    const standin::WrennaCard card = fitCard();
    // The raw value is divided by four times this factor: 784 / 8 = 98. The largest raw value,
    // 65535, gives 8191, with the fraction dropped.
    board.info().M_LSB = 2;
    EXPECT_EQ(board.read(0, HalStatusWriteFail), valid(98));
    EXPECT_EQ(commands(), (Writes{{0x51, 0x00, 0x00}, {0x52, 0x01}, {0x52, 0x02}}));
    card.meter.set(0x01, {0xFF}).set(0x02, {0xFF});
    EXPECT_EQ(board.read(), valid(8191));
}

TEST(Wrenna, AVoltageNeedsEveryTransferAndAFactor) {
    Board board({wrenna("VOLT"), wrenna("VOLT").level(4)});
    fitCard();
    for (size_t transfer = 0; transfer < 3; ++transfer) {
        bus().failTransfer(transfer);
        EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
        // The second byte stays untouched, so a failed reading leaves no half-written word.
        EXPECT_EQ(board.request().readBuffer[1], kStale);
    }
    EXPECT_EQ(board.read(1), failed(HalStatusNotAvail, kStale));

    board.info().M_LSB = 0;
    EXPECT_EQ(board.read(), rejected());
    EXPECT_TRUE(logged(DiagWarning, "M_LSB is equal to zero!"));
}

TEST(Wrenna, TheCurrentIsTheMedianOfThreeSamples) {
    // The median is 700, neither the first in size nor the mean (723), and the settings scale it
    // to 5600.
    Board board(wrenna("WRENNA_AN"));
    // 700, 650 and 820
    fitCard().meter.setSeries(0x05, {{0xBC}, {0x8A}, {0x34}}).setSeries(0x06, {{2}, {2}, {3}});
    EXPECT_EQ(board.read(), valid(5600));
    EXPECT_EQ(takePauses(), (std::vector<uint64_t>{8000, 8000, 8000}));

    Writes expected;
    // Both selecting commands are sent again for each sample, before its two bytes are fetched.
    for (int sample = 0; sample < 3; ++sample) {
        expected.insert(expected.end(),
                        {{0x51, 0x03, 0x23}, {0x51, 0x04, 0x13}, {0x52, 0x05}, {0x52, 0x06}});
    }
    expected.insert(expected.end(), {{0x01, 0x31}, {0x01, 0x32}, {0x01, 0x33}, {0x01, 0x34, 1}});
    EXPECT_EQ(commands(), expected);
    EXPECT_EQ(bus().writes(), (Writes{{0x01, 0x34, 1}}));
}

// With gain byte 0x45 the current is 700 * 80 / 10 = 5600, divided by m. The limit is taken times
// 100 and divided by m too: 56 * 100 / 50 = 112 equals the reading and raises no alarm, while 55
// gives 110 and does. In the first case 3200 is 0x0C80, of which 0x80 is kept.
TEST(Wrenna, ScalesTheCurrentAndSetsTheAlarm) {
    const struct {
        uint8_t gain, base, limit, m;
        uint16_t reading;
        uint8_t limitByte, alarm;
    } cases[] = {
        {0x45, 10, 0x20, 1, 5600, 0x80, 1},  // the limit, 3200, is cut to a byte
        {0x45, 10, 56, 50, 112, 112, 0},
        {0x45, 10, 55, 50, 112, 110, 1},
        {0xFF, 200, 1, 1, 88, 100, 0},
        {0x01, 1, 1, 1, 0x22E0, 100, 1},  // the low word of 140000
    };
    for (const auto& c : cases) {
        Board board(wrenna("WRENNA_AN"));
        standin::RegisterMap& settings = fitCard().settings;
        settings.set(0x31, {c.gain}).set(0x32, {c.base}).set(0x33, {c.limit});
        board.info().M_LSB = c.m;
        EXPECT_EQ(board.read(), valid(c.reading));
        EXPECT_EQ(board.info().ucLimitByte, c.limitByte);
        EXPECT_EQ(settings.get(0x34), Bytes{c.alarm});
    }
}

TEST(Wrenna, ACurrentReadingStopsAtTheFirstFault) {
    Board board({wrenna("WRENNA_AN"), wrenna("WRENNA_AN").level(4)});
    const standin::WrennaCard card = fitCard();
    // Sixteen transfers make a full reading: four for each of three samples, three settings and
    // the alarm. The count shows that nothing is sent after the failed one.
    for (size_t transfer = 0; transfer < 16; ++transfer) {
        bus().failTransfer(transfer);
        EXPECT_EQ(board.read(), rejected(HalStatusWriteFail));
        EXPECT_EQ(bus().transfers().size(), transfer + 1);
        bus().stopFailing();
        bus().clearTransfers();
    }
    EXPECT_EQ(board.read(1), rejected());

    card.settings.set(0x31, {0x40});
    EXPECT_EQ(board.read(), rejected());
    // Twelve transfers for the samples and two for gain and base: the zero product is noticed
    // before the limit is read.
    EXPECT_EQ(bus().transfers().size(), 14U);
    EXPECT_TRUE(logged(DiagWarning, "ucBase * ucPgaGain * M is equal to zero!"));

    Hal& hal = board.request().hal;
    uint32_t sample = 1;
    hal.status_code = HalStatusReadFail;
    // A status that is already bad stops the call, and the sample is set to 0 rather than left at
    // 1.
    EXPECT_EQ(SIVO_WRENNA_CurrentRead(&hal, &board.route(), 1, &sample), -1);
    EXPECT_EQ(sample, 0U);
    EXPECT_EQ(SIVO_WRENNA_CurrentRead(&hal, nullptr, 1, &sample), -1);
    EXPECT_TRUE(loggedPrefix(DiagCritical, "Input pointer is NULL! pstHal:0x"));
}

TEST(Wrenna, TheRisersRemapTheSlot) {
    Board board({wrenna("VOLT", 3), wrenna("VOLT", 1)});
    standin::cards.riserIds[0] = 12;
    fitCard(1);
    fitCard(2, 4);
    // Slot 3 holds no card, so a valid reading proves the remapping. Reading twice shows that the
    // remapped slot is not stored, which would send the second read elsewhere.
    EXPECT_EQ(board.read(0), valid(196));
    EXPECT_EQ(board.read(0), valid(196));  // the setting itself stays

    // With this riser slot 1 is refused although a card is fitted there. The log gives the sensor
    // number 0x21 in hexadecimal.
    EXPECT_EQ(board.read(1), failed(HalStatusNotAvail));
    EXPECT_TRUE(
        logged(DiagCritical,
               "Sivo_EmcReadChangeForPCIEQuorn!!! status_code:5, slotnum:1, sensorNum:21\n"));
}

// Slot 39 is accepted and 40 is not. Presence may be a value other than 1, and the card's name
// must match to its end: WRENNA-22 is refused.
TEST(Wrenna, NeedsASlotThatHoldsAWrennaCard) {
    const struct {
        int slot;
        uint8_t present;
        const char* name;
        Reading expected;
    } cases[] = {
        {39, 2, "WRENNA-3", valid(196)},
        {40, 1, "WRENNA-3", failed(HalStatusNotAvail)},
        {1, 0, "WRENNA-2", failed(HalStatusNotAvail)},
        {1, 1, "WRENNA-22", failed(HalStatusNotAvail)},
    };
    for (const auto& c : cases) {
        Board board(wrenna("VOLT", c.slot));
        fitCard(c.slot);
        PcieCardEntry& row = g_astAllPcieCardInfo[c.slot - 1];
        row.bPresent = c.present;
        std::strcpy(row.stPcieCardInfo.szCardName, c.name);
        EXPECT_EQ(board.read(), c.expected) << &c - cases;
    }
}

TEST(Wrenna, LogsASensorThatIsWronglyDescribed) {
    Board board({wrenna("VOLT", 0), wrenna("FAN")});
    fitCard();
    EXPECT_EQ(board.read(0), failed(HalStatusReadFail));
    EXPECT_TRUE(logged(DiagCritical, "Invalid SensorNum 33\n"));
    // An unknown data type leaves both the incoming status and the buffer as they were.
    EXPECT_EQ(board.read(1, HalStatusCfgInvalid), failed(HalStatusCfgInvalid, kStale));
    EXPECT_TRUE(logged(DiagInfo, "Sensor data type 0x5 is out of range!\n"));
    EXPECT_TRUE(bus().transfers().empty());
}

}  // namespace
