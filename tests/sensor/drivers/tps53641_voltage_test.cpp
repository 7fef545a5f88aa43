/*
 * Checks the TPS53641 voltage driver: the conversion for each "vr_state", the scaling by
 * VOUT_MODE, and the merged types that judge several rails and return a state instead of a
 * voltage. Tests describe a sensor with rail(), put words into simulated chips and compare result,
 * status and reading, and in places GPIO A2 or the diagnosis log. In a merged reading, 1 means
 * that the rails are in range and 2 that one is outside, which is also logged with the values. A
 * transfer that fails must not lead to such a judgement.
 */
#include "platform/cpld.h"
#include "standin/pmbus_device.hpp"
#include "standin/regulators.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::addPmbusDevice;
using standin::Level;
using standin::LogLine;

constexpr uint8_t kVout = 0x8B;

// Its own controller is at 0xC4.
DeviceXml rail(const std::string& dataType, int vrState = 0, int m = 1, int page = 1) {
    // 0xC0 plus the offset of 4 gives 0xC4. Sensor number 9 comes back in the text of the
    // diagnosis log.
    return device("TPS53641")
        .slave(0xC0)
        .sensor(dataType)
        .number(9)
        .reg(kVout)
        .with("reg_number_offset", 4)
        .with("page_number", page)
        .with("vr_state", vrState)
        .with("m_value", m);
}

// State 0 reads (low byte + 49) / m, so 123 gives 172. State 1 halves that as well: (124 + 49) / 2
// / 3 is cut to 28. State 2 takes the whole word in 1/256 V: 0x0180 is 384 * 100 / 256 = 150. In
// state 0 a low byte of zero reads as zero even if byte 1 is set, and the pin stays low as nothing
// was converted.
TEST(Tps53641Voltage, ConvertsEachFormatAndRaisesThePinOnlyAfterAConversion) {
    const struct {
        int vrState, m;
        uint16_t word;
        Reading reading;
        bool raisesPin;
    } cases[] = {
        {0, 1, 0x127B, valid(0x12AC), true},  // byte 1 stays
        {1, 1, 0x007B, valid(86), true},
        {1, 3, 0x007C, valid(28), true},
        {0, 1, 0x00FF, valid(48), true},  // 304, cut to its low byte
        {2, 1, 0x0180, validByte(150), true},
        {2, 2, 0x0100, validByte(50), true},
        {0, 1, 0x0100, validByte(0), false},
        {2, 1, 0x0000, valid(0), false},
        {3, 1, 0x007B, failed(HalStatusReadFail), false},
        {0, 0, 0x007B, failed(HalStatusReadFail), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(boards::kJura, rail("VOLT", c.vrState, c.m));
        addPmbusDevice({0, 0xC4}).setWord({1}, kVout, c.word);
        EXPECT_EQ(board.read(), c.reading);
        EXPECT_EQ(standin::regulatorServices.gpioA2, c.raisesPin
                                                         ? (std::vector{Level::kLow, Level::kHigh})
                                                         : std::vector{Level::kLow});
        EXPECT_EQ(bool{logged(DiagCritical, "unsupport ucTmpVRState:3\n")}, c.vrState == 3);
    }
}

TEST(Tps53641Voltage, AFailedPageWriteOrARefusedRouteShowsInTheStatus) {
    Board board({rail("VOLT"), rail("VOLT", 0, 1, 0xFF), rail("VOLT").level(4)});
    addPmbusDevice({0, 0xC4}).setWord(kVout, 51).refuse(0x00);
    EXPECT_EQ(board.read(0), failed(HalStatusWriteFail));
    EXPECT_EQ(board.read(1), valid(100));  // needs no page
    EXPECT_EQ(board.read(2), failed(HalStatusReadFail));
    // On this board even the good reading leaves the pin alone.
    EXPECT_TRUE(standin::regulatorServices.gpioA2.empty());
}

// The unknown type is read first, while the monitor flag still allows reads, so the one message
// comes from the type check. With the flag at 0 a valid type is turned away too, without a message
// or a transfer.
TEST(Tps53641Voltage, RejectsAnUnknownDataTypeAndWaitsForTheApmlMonitor) {
    Board board(boards::kActon, {rail("VOLT"), rail("FAN")});
    EXPECT_EQ(board.read(1), rejected());
    g_iAPMLMonitorFlag = 0;
    EXPECT_EQ(board.read(0), rejected());
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"unsupport ucSensorType:5\n"});
    EXPECT_TRUE(bus().transfers().empty());
}

// The low five bits of the mode are a signed exponent: 0x17 is -9, so 614 * 100 / 512 is cut to
// 119, and 0xF7 has the same exponent. For mode 0x0F, 65535 * 2^15 * 100 no longer fits into 32
// bits and reads 0xFFFF; cutting it to 16 bits, as happens to 100000, would give 0. A zero word
// reads 0 even with m at 0.
TEST(Tps53641Voltage, ScalesByVoutMode) {
    const struct {
        uint8_t mode;
        uint16_t word;
        int m;
        uint16_t reading;
    } cases[] = {
        {0x17, 614, 1, 119},       {0xF7, 6144, 2, 600},     // the mode bits do not count
        {0x01, 3, 1, 600},         {0x00, 1000, 1, 0x86A0},  // 100000, cut to 16 bits
        {0x0F, 0xFFFF, 1, 0xFFFF}, {0x17, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Board board(rail("VOUT_MODE_VOLT", 0, c.m));
        addPmbusDevice({0, 0xC4}).set(0x20, {c.mode}).setWord(kVout, c.word);
        EXPECT_EQ(board.read(), valid(c.reading));
    }
}

TEST(Tps53641Voltage, VoutModeKeepsTheEarlierReadingWhenItCannotRead) {
    // Each obstacle is set up only after a good read, since the test needs an earlier reading of
    // 119 to be kept. The call then returns -1 while status and reading stay as they were.
    void (*const obstacles[])(Board&) = {
        [](Board&) { g_HALCPLDHandle[5] = 0; },
        [](Board&) { standin::identity.powerState = 0; },
        [](Board&) { standin::identity.powerState = std::nullopt; },
        [](Board& board) { board.route().ucSwitchLevel = 4; },
        [](Board& board) { board.sensor().aucPriCfg[4] = 0; },  // "m_value"
    };
    for (const auto obstacle : obstacles) {
        Board board(rail("VOUT_MODE_VOLT"));
        addPmbusDevice({0, 0xC4}).set(0x20, {0x17}).setWord(kVout, 614);
        EXPECT_EQ(board.read(), valid(119));
        obstacle(board);
        EXPECT_EQ(board.read(), (Reading{-1, HalStatusValid, 119}));
    }
}

// The codes are the last ones inside each range after integer division: for the first CPU rail 113
// gives 81 and passes, 112 gives 80 and fails, 194 gives 121 and passes, 195 gives 122 and fails.
TEST(Tps53641MergedVoltage, JudgesEachRailAtTheEdgesOfItsRange) {
    struct Rail {
        uint8_t slave, page;
        int lowestCode, highestCode;
    };
    // With "vr_state" 0 and "m_value" 2, every rail reads (code + 49) / 2.
    const std::pair<std::string, std::vector<Rail>> groups[] = {
        {"CPU_VOLT_MERGE", {{0xCC, 0, 113, 194}, {0xC4, 0, 95, 172}, {0xC4, 1, 41, 194}}},
        {"DIMM_VOLT_MERGE",
         {{0xC4, 1, 187, 228}, {0xC8, 1, 187, 228}, {0xC4, 0, 167, 216}, {0xC8, 0, 167, 216}}},
    };
    for (const auto& [dataType, rails] : groups) {
        Board board(rail(dataType, 0, 2));
        std::map<uint8_t, standin::PmbusDevice*> chips;
        for (const uint8_t slave : {0xC4, 0xC8, 0xCC}) chips[slave] = &addPmbusDevice({0, slave});
        const auto readWith = [&](const Rail& r, int code) {
            chips[r.slave]->setWord({r.page}, kVout, code);
            return board.read();
        };
        // Brings the rails into range before judging starts; these results are ignored. After that
        // one rail at a time is moved, and it ends on a good code, so a 2 can only come from the
        // rail under test.
        for (const Rail& r : rails) readWith(r, r.lowestCode);

        for (const Rail& r : rails) {
            SCOPED_TRACE(dataType + " rail " + std::to_string(&r - rails.data()));
            EXPECT_EQ(readWith(r, r.lowestCode - 1), valid(2));
            EXPECT_EQ(readWith(r, r.highestCode + 1), valid(2));
            // A zero code counts as out of range, except on the last rail of the list, where the
            // group reads 0. The order of the rails in the table therefore matters.
            EXPECT_EQ(readWith(r, 0), valid(&r == &rails.back() ? 0 : 2));
            // The readings above have logged their faults; from here on the good codes must add
            // none.
            standin::clearLog();
            EXPECT_EQ(readWith(r, r.lowestCode), valid(1));
            EXPECT_EQ(readWith(r, r.highestCode), valid(1));
            EXPECT_EQ(standin::logTexts(LogLine::kCommonDiagnosis), Texts{});
        }
    }
}

// In the DIMM group the page 1 rails divide by m and the page 0 rails by 2: 76 + 49 is 0x7d, and
// (165 + 49) / 2 is 107 or 0x6b, one below the lowest good value of 108. The CPU group uses state
// 1, where 191 gives 120, above the 110 that its rail allows. State 2 is not supported here and
// fails without an entry in the diagnosis log.
TEST(Tps53641MergedVoltage, RecordsTheRailValuesOrFailsOnAnUnsupportedFormat) {
    Board board({rail("DIMM_VOLT_MERGE"), rail("CPU_VOLT_MERGE", 1), rail("CPU_VOLT_MERGE", 2)});
    addPmbusDevice({0, 0xC4}).setWord({1}, kVout, 76).setWord({0}, kVout, 191);
    addPmbusDevice({0, 0xC8}).setWord({1}, kVout, 81).setWord({0}, kVout, 165);
    addPmbusDevice({0, 0xCC}).setWord(kVout, 151);
    EXPECT_EQ(board.read(0), valid(2));
    EXPECT_EQ(board.read(1), valid(2));
    EXPECT_EQ(standin::logLines().back().codes, (std::array{160, 2, 2}));
    EXPECT_EQ(board.read(2), failed(HalStatusReadFail));
    EXPECT_EQ(
        standin::logTexts(LogLine::kCommonDiagnosis),
        (Texts{"SensorNum 9 DIMMVoltValue ERROR: 2.5V ABC 0x7d,2.5V DEF 0x82,1.2VDDQ ABC 0x78 "
               ",1.2VDDQ DEF 0x6b\n",
               "SensorNum 9 CPUVoltValue ERROR: PVCCIO 0x64,PVCCIN 0x78,PVCCSA 0x3e\n"}));

    bus().failTransfer(0);
    EXPECT_EQ(board.read(0), failed(HalStatusWriteFail));
}

// The old byte that a failed transfer leaves is the host's, or the rail before's; either would
// pass for a rail's code and could record a fault that the regulators never showed.
TEST(Tps53641MergedVoltage, ARailThatWasNotReadLeavesTheGroupUnjudged) {
    // Rails 1 to 4 at 0xC4 page 1, 0xC8 page 1, 0xC4 page 0 and 0xC8 page 0, all in range.
    const struct {
        std::array<int, 4> codes;
        // The byte left in the buffer before the failing read. 1 gives 50, which would look like a
        // fault on the first rail; 80 gives 129, which would look good there.
        uint8_t hostByte;
    } groups[] = {{{76, 81, 191, 171}, 1}, {{80, 75, 185, 181}, 80}};
    for (const auto& group : groups) {
        for (size_t failing = 0; failing < 8; ++failing) {  // a page write or a read of a rail
            SCOPED_TRACE("transfer " + std::to_string(failing) + " of the group of host byte " +
                         std::to_string(group.hostByte));
            Board board(rail("DIMM_VOLT_MERGE"));
            const auto& code = group.codes;
            addPmbusDevice({0, 0xC4}).setWord({1}, kVout, code[0]).setWord({0}, kVout, code[2]);
            addPmbusDevice({0, 0xC8}).setWord({1}, kVout, code[1]).setWord({0}, kVout, code[3]);
            EXPECT_EQ(board.read(), valid(1));

            board.request().readBuffer[0] = group.hostByte;
            bus().failTransfer(failing);
            EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
            EXPECT_EQ(standin::logTexts(LogLine::kCommonDiagnosis), Texts{});
            // Two reads of four rails, each rail with one page write and one word read: 2 * 4 * 2
            // = 16. A lost transfer is thus neither repeated nor the end of the sweep.
            EXPECT_EQ(bus().transfers().size(), 16U);  // the other rails are still read
        }
    }
}

}  // namespace
