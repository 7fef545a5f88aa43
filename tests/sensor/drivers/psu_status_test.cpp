/*
 * Reads the PSU STATUS sensor from a fake supply and checks how the PMBus status registers turn
 * into one reading. The summary bits of STATUS_WORD decide which detailed registers count; from
 * these come the reading, the log lines and the decision to clear the faults. Arrays indexed by
 * supply keep the last word, the logged conditions and the output voltage lock between reads, so
 * the index and the order of reads matter. Boards of the direct kind report the raw word instead.
 */
#include "standin/pmbus_device.hpp"
#include "standin/supplies.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::PmbusDevice;
using standin::supplies;

DeviceXml supply(int slave = 0xB0, int port = 1) {
    return device("PSU").via(0xE0, port).slave(slave).sensor("STATUS");
}

// Makes a supply without conditions: a known maker, and 0x22 as the PMBus revision, which counts
// as a match. It sets the maker of each index, so a test that wants another one must change it
// afterwards.
PmbusDevice& fit(Board& board) {
    for (uint8_t index = 0; index < PsuIndexCount; ++index) supplies.oemIds[index] = 1;
    return standin::addPmbusDevice(board.address()).set(0x98, {0x22});
}

// A detailed register counts once its summary bit is set: 0xFF in 0x7A under STATUS_WORD 0 gives a
// plain 0x01. Bits of one register can add up, as 0x60 in 0x7C gives 0x31.
TEST(PsuStatus, MapsEachConditionAndClearsTheFaultsUnlessTheOutputVoltageIsWrong) {
    const struct {
        uint16_t statusWord;
        uint8_t command, value;
        uint16_t reading;
        bool locks = false;
    } cases[] = {
        {0x0000, 0x7A, 0xFF, 0x01},       {0x0000, 0x98, 0x33, 0x41},
        {0x2000, 0x7C, 0x80, 0x21},       {0x2000, 0x7C, 0x60, 0x31},
        {0x2000, 0x7C, 0x30, 0x09},       {0x0008, 0x7C, 0x20, 0x09},
        {0x4000, 0x7B, 0x80, 0x03},       {0x0010, 0x7B, 0x02, 0x03},
        {0x4000, 0x7B, 0x20, 0x05},       {0x4000, 0x7B, 0x01, 0x05},
        {0x0004, 0x7D, 0x80, 0x03},       {0x0004, 0x7D, 0x40, 0x05},
        {0x0400, 0x81, 0x90, 0x07},       {0x0400, 0x81, 0x60, 0x07},
        {0x0400, 0x81, 0x0F, 0x01},       {0x8000, 0x7A, 0x0F, 0x01},
        {0x8000, 0x7A, 0x80, 0x03, true}, {0x0020, 0x7A, 0x10, 0x03, true},
        {0x8000, 0x7A, 0x40, 0x01, true}, {0x8000, 0x7A, 0x20, 0x01, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << +c.command << " = " << +c.value);
        Board board(supply());
        fit(board).setWord(0x79, c.statusWord).set(c.command, {c.value});
        // Set beforehand, so the rows that expect no lock prove that the driver releases it.
        g_ausPsu_Statusword_Lock[0] = 1;
        EXPECT_EQ(board.read(), valid(c.reading));
        EXPECT_EQ(g_ausPsu_Statusword_Lock[0], c.locks);
        // 0x03 is CLEAR_FAULTS and 0x46 its PEC for slave 0xB0. While the lock is set it is not
        // sent.
        EXPECT_EQ(bus().writes(), (c.locks ? Writes{} : Writes{{0x03, 0x46}}));
        EXPECT_EQ(g_bIsPsuRevisionMatch, c.command != 0x98);
    }
}

// Standby adds 0x80 to the reading. Maker 1 shows it in 0xD0 and maker 4 in 0xFC, with codes of
// their own: 0x55 means standby for the first and not for the second. Maker 0 gives no reading.
TEST(PsuStatus, FindsStandbyInTheMakersOwnRegister) {
    const struct {
        uint8_t oem, command, state;
        Reading reading;
    } cases[] = {
        {1, 0xD0, 0x02, valid(0x81)}, {1, 0xD0, 0x55, valid(0x81)}, {1, 0xD0, 0xF9, valid(0x01)},
        {4, 0xFC, 0x0E, valid(0x81)}, {4, 0xFC, 0x55, valid(0x01)}, {0, 0xD0, 0x00, rejected()},
    };
    for (const auto& c : cases) {
        Board board(supply());
        fit(board).set(c.command, {c.state});
        supplies.oemIds[0] = c.oem;
        EXPECT_EQ(board.read(), c.reading);
    }
}

TEST(PsuStatus, LogsAConditionOnceAsItComesAndOnceAsItGoes) {
    // Slave 0xB2 has index 1, hence psu_fault_info[1] and PSU(02) below.
    Board board(supply(0xB2));
    auto& chip = fit(board).setWord(0x79, 0xC000).set(0x7B, {0x80}).set(0x7A, {0x40});
    board.read();
    board.read();
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"PSU(02) STATUS_WORD from [0000] change to [c000]"});
    EXPECT_EQ(loggedAt(DiagWarning),
              (Texts{"PMBus (b2):IOUT OC fault/POUT OP fault,Reg 0x7b Val=80,StatusWord=c000",
                     "PMBus (0xb2):VOUT OV warn, Reg 0x7a Val=40,StatusWord=c000"}));

    // Only the output voltage's conditions end while STATUS_WORD still points to them.
    standin::clearLog();
    chip.set(0x7B, {0}).set(0x7A, {0});
    EXPECT_EQ(board.read(), valid(0x01));
    EXPECT_EQ(loggedAt(DiagWarning), Texts{});
    chip.setWord(0x79, 0);
    // Pretends that the STATUS_FANS_3_4 warning was logged earlier, so its end can be checked
    // without raising it first.
    psu_fault_info[1].aucLogged[9] = 0xFF;
    board.read();
    board.read();
    EXPECT_EQ(loggedAt(DiagInfo), Texts{"PMBus (0xb2):VOUT OV warn disapper"});
    EXPECT_EQ(loggedAt(DiagWarning), (Texts{"PMBus (b2):IOUT OC fault/POUT OP fault disapper",
                                            "PMBus (b2):STATUS_FANS_3_4 warning disapper"}));
}

TEST(PsuStatus, GivesNoReadingAfterAnyLostTransferAndForgetsThePulledSupplysFaults) {
    Board board(supply());
    // Sets all the summary bits, so that the transfers the loop loses in turn do take place.
    fit(board).setWord(0x79, 0xFFFF);
    for (size_t lost = 0; lost < 9; ++lost) {
        psu_fault_info[0].aucLogged[0] = 0xFF;
        bus().failTransfer(lost);
        EXPECT_EQ(board.read(), (Reading{-1, HalStatusValid, 0xA5A5})) << lost;
        // Losing the first transfer counts as the supply being gone, and its logged faults are
        // forgotten; a later loss keeps them.
        EXPECT_EQ(psu_fault_info[0].aucLogged[0], lost == 0 ? 0 : 0xFF);
    }
    EXPECT_EQ(board.read(), valid(0x09));
}

// The output voltage may have come right, but nothing read says so.
TEST(PsuStatus, KeepsTheOutputVoltageLockWhenItsRegisterIsNotRead) {
    const struct {
        void (*spoil)(PmbusDevice&);
        uint32_t status;
    } cases[] = {
        {[](PmbusDevice& chip) { chip.refuse(0x7A); }, HalStatusValid},
        {[](PmbusDevice& chip) { chip.spoilPec(0x7A); }, HalStatusPecError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(supply());
        auto& chip = fit(board).setWord(0x79, 0x8000).set(0x7A, {0x80});
        EXPECT_EQ(board.read(), valid(0x03));
        chip.set(0x7A, {0x00});
        c.spoil(chip);
        EXPECT_EQ(board.read(), rejected(c.status));
        EXPECT_EQ(g_ausPsu_Statusword_Lock[0], 1);
        // The condition still counts as present, so it is not logged as gone and the faults are
        // not cleared.
        EXPECT_EQ(psu_fault_info[0].aucLogged[PsuVoutOverFault], 0xFF);
        EXPECT_EQ(chip.timesSent(0x03), 0);
    }
}

// The index has a different source on each board: port minus 1 on kFennel, the same for slaves
// 0xB0 and 0xB2, and EntityInstance minus 1 on kCedarAmd, which leaves no index for instance 0. A
// refused index stops the read before its first transfer.
TEST(PsuStatus, KeepsEachSupplyUnderItsIndexAndRefusesOneOutOfRange) {
    constexpr int kRefused = -1;
    const struct {
        BoardId id;
        uint8_t slave, port, instance;
        int index;
    } cases[] = {
        {boards::kAlder, 0xB8, 2, 0, 8},           {boards::kAlder, 0xBA, 2, 0, kRefused},
        {boards::kAlder, 0xAE, 1, 0, kRefused},    {boards::kFennel, 0xB0, 2, 0, 1},
        {boards::kFennel, 0xB2, 1, 0, 0},          {boards::kFennel, 0xB4, 1, 0, kRefused},
        {boards::kCedarAmd, 0xB0, 2, 3, 2},        {boards::kCedarAmd, 0xB0, 1, 0x63, kRefused},
        {boards::kCedarAmd, 0xB0, 1, 0, kRefused},
    };
    for (const auto& c : cases) {
        Board board(c.id, supply(c.slave, c.port));
        fit(board).set(0x98, {0x13}).setWord(0x79, 0x0800);
        board.info().EntityInstance = c.instance;
        if (c.index == kRefused) {
            EXPECT_EQ(board.read(), rejected());
            EXPECT_TRUE(bus().transfers().empty());
        } else {
            // Revision 0x13 does not match and adds 0x40, except on kFennel.
            EXPECT_EQ(board.read(), valid(c.id == boards::kFennel ? 0x01 : 0x41));
            EXPECT_EQ(g_ausPsu_Statusword_Pre[c.index], 0x0800);
        }
    }
}

TEST(PsuStatus, ReportsTheRawWordOnDirectBoardsWhateverTheIndex) {
    Board board(boards::k82050308, supply(0xC2));
    standin::identity.powerBoardType = 2;
    EXPECT_EQ(board.read(), valid(1));
    EXPECT_TRUE(bus().transfers().empty());

    standin::identity.powerBoardType = 0;
    EXPECT_EQ(board.read(), rejected());
    auto& chip = fit(board).setWord(0x79, 0x2842).set(0x7E, {0x80});
    EXPECT_EQ(board.read(), valid(0x2842));

    standin::identity.powerBoardType.reset();
    chip.set(0x7E, {0x02});
    // 0x02 in STATUS_CML takes the CML bit, 0x0002, out of the word, so 0x2842 becomes 0x2840;
    // with 0x80 the bit stays.
    EXPECT_EQ(board.read(), valid(0x2840));
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"Get PowerBoard Version Failed!",
                     "[Notice]usCmlStatus = 1102, StatusWord = 2842, pstHal->pword[0] = 2840."}));
    EXPECT_EQ(bus().writes(), Writes{});
}

}  // namespace
