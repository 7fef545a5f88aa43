/*
 * Runs the start-up configuration of the TPS53641 regulators against simulated PMBus chips.
 * initDevice() picks a list by board and CPU index, and a special list by customer and switches.
 * For an entry it selects page and phase where the entry has them, reads the register, writes a
 * value that differs and may then send the store command, with a pause after it. A failed entry is
 * logged and the list goes on with result 0, but a missing list is rejected before the bus is
 * touched.
 */
#include "sensor/drivers/tps53641_setup.h"

#include "standin/pmbus_device.hpp"
#include "standin/regulators.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::addPmbusDevice;
using standin::PmbusDevice;
using Pauses = std::vector<uint64_t>;

constexpr uint8_t kStore = 0x11;
const std::string kNoSpecialList =
    "[Notice]SIVO_DevTpsInitCfg Select Special config table failed\n";

DeviceXml regulatorsOf(int cpu) {
    return device("TPS53641").bus(4).via(0xE0, 2).slave(0xC0).with("cpu_index", cpu).sensor();
}

// The driver reads a register before it decides to write, so the chip starts with zeros of the
// right length: words for five commands, one byte for 0xD5 and seven for 0xB7. Whatever a test
// finds changed was therefore written by the driver. The returned reference lets a test chain
// further settings.
PmbusDevice& fit(uint8_t slave) {
    PmbusDevice& chip = addPmbusDevice({4, slave, {{0xE0, 2}}});
    for (const uint8_t command : {0x38, 0x39, 0x4F, 0xD0, 0xDA}) chip.setWord(command, 0);
    return chip.set(0xD5, {0}).set(0xB7, Bytes(7));
}

TEST(Tps53641Setup, WritesAndStoresOnlyWhatDiffers) {
    Board board(boards::kUley1104, regulatorsOf(0));
    // Register 0xD0 already holds the low byte 0x3C and lacks only the high byte 0x24, so a
    // comparison of the first byte alone would skip a write that is needed.
    PmbusDevice& first = fit(0xC0).setWord({1}, 0xDA, 0x0014).setWord(0xD0, 0x003C);
    PmbusDevice& last = fit(0xCC);

    // The first pass sends three stores to 0xC0 and one to 0xCC, hence four pauses; the second
    // finds the values in place and sends none. timesSent() counts over both passes, so 3 and 1
    // must hold after each.
    for (const size_t stores : {4, 0}) {
        EXPECT_EQ(board.initDevice().result, 0);
        EXPECT_EQ(takePauses(), Pauses(stores, 100'000));
        EXPECT_EQ(first.timesSent(kStore), 3);
        EXPECT_EQ(last.timesSent(kStore), 1);
    }
    // The pair in braces is page and phase. Words lie low byte first, so {0x3C, 0x24} is 0x243C.
    EXPECT_EQ(first.get({0, 0xFF}, 0xD0), (Bytes{0x3C, 0x24}));
    EXPECT_EQ(first.get({1, 0x80}, 0x38), (Bytes{0x40, 0xD1}));
    EXPECT_EQ(first.get({1, 0}, 0x39), (Bytes{0x05, 0xE8}));
    EXPECT_EQ(last.get({0, 0xFF}, 0xB7), (Bytes{0x06, 0x80, 0xFF, 0x09, 0x10, 0x53, 0xFF}));
    EXPECT_EQ(loggedAt(DiagCritical), Texts(2, kNoSpecialList));
    EXPECT_TRUE(logged(DiagInfo, "Start writting new value slave_addr[0XCC] Reg[0XB7]...\n"));
}

// Each chip fails in its own way: 0xC0 drops the writes, 0xC4 refuses the page, 0xC8 refuses the
// phase and 0xCC spoils the PEC. A checked write and a read get three tries each, so three faults
// on command 0x4F are enough to defeat one of them.
TEST(Tps53641Setup, GoesOnAfterAFailedEntryAndDoesNotStoreTemperatureLimits) {
    Board board(boards::kKelso, regulatorsOf(1));
    fit(0xC0).ignoreWrites(0x4F, 3);
    fit(0xC4).refuse(0x00, 3);
    fit(0xC8).refuse(0x04, 3);
    PmbusDevice& unreadable = fit(0xCC).spoilPec(0x4F, 3);
    EXPECT_EQ(board.initDevice().result, 0);

    for (const char* line : {
             "SIVO_DevTpsIniCfgI2cWriteCmd write reg error, reg: 0x4f, bus: 0x4, slave_addr: "
             "0xc0\n",
             "SIVO_DevTpsInitCfg write command failed Index: 18\n",
             "SIVO_DevTpsWrPageAndPhase write page error, page: 0, bus: 0x4, slave_addr: 0xc4\n",
             "SIVO_DevTpsInitCfg write command failed Index: 20\n",
             "SIVO_DevTpsWrPageAndPhase write phase error, phase: 0xff, bus: 0x4, slave_addr: "
             "0xc8\n",
             "SIVO_DevTpsInitCfg write command failed Index: 22\n",
             "SIVO_DevTpsIniCfgI2cWriteCmd read reg error, reg: 0x4f, bus: 0x4, slave_addr: 0xcc\n",
         }) {
        EXPECT_TRUE(logged(DiagCritical, line));
    }
    // The failed read does not end the entry: 125 is written on both pages all the same. The first
    // read uses up the three bad PECs, so the read-back after the write succeeds.
    for (const int page : {0, 1}) EXPECT_EQ(unreadable.get({page, 0xFF}, 0x4F), (Bytes{125, 0}));
    EXPECT_EQ(unreadable.timesSent(kStore), 0);
    EXPECT_EQ(takePauses(), Pauses{});
}

// A store gets three tries. With two lost the third goes through; with three lost the NVM error is
// logged, yet init returns 0 and register 0xD5 keeps its new value.
TEST(Tps53641Setup, RepeatsALostStoreAndWaitsAfterEveryTry) {
    for (const int lost : {2, 3}) {
        Board board(boards::kLarne, regulatorsOf(0));
        PmbusDevice& chip = fit(0xC4).refuse(kStore, lost);
        EXPECT_EQ(board.initDevice().result, 0);
        EXPECT_EQ(chip.get(0xD5), Bytes{1});
        // One write of 0xD5 and three of the store command.
        EXPECT_EQ(bus().writes().size(), 4U);  // the entry has no page
        EXPECT_EQ(bus().writes().back(), Bytes{kStore});
        EXPECT_EQ(takePauses(), Pauses(3, 100'000));
        EXPECT_TRUE(logged(DiagCritical,
                           "SIVO_DevTpsSingleRegMWI2C count 1 write single reg error, bus: 0x4, "
                           "slave_addr: 0xc4, iRetval: -1\n"));
        EXPECT_EQ(bool{loggedPrefix(DiagCritical, "SIVO_DevTpsIniCfgI2cWriteCmd write NVM error")},
                  lost == 3);
    }
}

// Calibration needs board kUley1304, customer 6 and master switch 1 together; the VR switch then
// picks one of two sets of values. In each of the last three rows one condition fails, so the
// registers keep the zeros of fit() and the notice about the special list is logged.
TEST(Tps53641Setup, OneCustomerSwitchesOneBoardsCalibration) {
    const struct {
        BoardId board;
        uint32_t customer;
        int masterSwitch, vrSwitch;
        Bytes gain, offset;
    } cases[] = {
        {boards::kUley1304, 6, 1, 1, {0x50, 0xD1}, {0xE2, 0xEF}},
        {boards::kUley1304, 6, 1, 2, {0x34, 0xD1}, {0xF8, 0xEF}},
        {boards::kUley1304, 6, 2, 1, {0, 0}, {0, 0}},
        {boards::kUley1304, 5, 1, 1, {0, 0}, {0, 0}},
        {boards::kUley1104, 6, 1, 1, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        Board board(c.board, regulatorsOf(1));
        standin::identity.customerId = c.customer;
        standin::regulatorServices.masterSwitch = c.masterSwitch;
        standin::regulatorServices.vrSwitch = c.vrSwitch;
        PmbusDevice& chip = fit(0xC0);
        EXPECT_EQ(board.initDevice().result, 0);
        EXPECT_EQ(chip.get({0, 0x80}, 0x38), c.gain);
        EXPECT_EQ(chip.get({0, 0x80}, 0x39), c.offset);
        EXPECT_EQ(bool{logged(DiagCritical, kNoSpecialList)}, c.gain[0] == 0);
        if (c.gain[0] != 0) {
            for (const Bytes& value : {c.gain, c.offset}) {
                char line[80];
                // The message shows the register as one number, so {0x50, 0xD1} becomes 0x50 |
                // 0xD1 << 8 = 0xd150.
                std::snprintf(line, sizeof line,
                              "[Notice]pstTPS_Cfg[1].pstTPS53641Cfg[0].usWriteValue = %#x\n",
                              value[0] | value[1] << 8);
                EXPECT_TRUE(logged(DiagInfo, line));
            }
            EXPECT_TRUE(loggedPrefix(
                DiagInfo, "[Notice]SIVO_DevTpsInit_SpeCfgTblSelect: ucCpuIndex= 1, pstTmp = 0x"));
        }
    }
}

// There are two ways to end up without a list: a board that is not in the table, whose id is
// printed in decimal, and CPU index 2 on a board with two CPUs, where 0 and 1 are valid. Both then
// give the same two closing messages.
TEST(Tps53641Setup, SendsNothingWithoutAList) {
    const struct {
        BoardId board;
        std::string reason;
    } cases[] = {
        {boards::kZavok0101, "SIVO_DevTpsInitCfgTblSelect BoardId is error :1610678529\n"},
        {boards::kUley1104, "CPU index out of range, valid cpu max number 2, ucCpuIndex 2."},
    };
    for (const auto& c : cases) {
        Board board(c.board, regulatorsOf(2));
        EXPECT_EQ(board.initDevice(), rejected());
        EXPECT_EQ(loggedAt(DiagCritical),
                  (Texts{c.reason, "SIVO_DevTpsInitCfg Select config table failed\n",
                         "SIVO_DevTps53641Init Tps init config failed, cpuIndex: 2\n"}));
        EXPECT_TRUE(bus().transfers().empty());
    }

    // This board is accepted with nothing to tune: the same CPU index 2 gives result 0, no message
    // and no transfer.
    Board untuned(boards::kJura, regulatorsOf(2));
    EXPECT_EQ(untuned.initDevice().result, 0);
    EXPECT_EQ(loggedAt(DiagCritical), Texts{});
    EXPECT_TRUE(bus().transfers().empty());
}

// For whoever fills in a board's values.
TEST(Tps53641Setup, EveryTuningEntryHasALengthThatItsDataCanFill) {
    // Walks the driver's own table by the counts stored in it, so a count larger than its array
    // would send the walk past the end. An entry may have up to two bytes; the one longer length
    // is the seven bytes of command 0xB7. A list without entries passes.
    for (const ProductTpsVrCfg& row : g_astProductTpsVrCfg_Tbl) {
        for (const TpsVrCfg& list : std::span(row.pstTPS_Cfg, row.ucCpuNum)) {
            for (const TpsIniCfg& entry : std::span(list.pstTPS53641Cfg, list.uiEntryCnt)) {
                EXPECT_TRUE(entry.ucLen <= 2 || (entry.ucLen == 7 && entry.ucCmd == 0xB7))
                    << "board " << std::hex << row.uiBoardId;
            }
        }
    }
}

}  // namespace
