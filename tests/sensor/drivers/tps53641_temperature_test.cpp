/*
 * Checks which controllers the TPS53641 temperature driver reads for a board and how it forms one
 * reading from them. Board id, CPLD version, VR index, customer and sensor name can all change the
 * choice. Tests set the version and the customer after building the Board, fit simulated chips,
 * call read() and compare the recorded traffic as text, so order, page and command count as much
 * as the value. The kSweeps table serves two tests: one checks the traffic itself, the other loses
 * its transfers one by one.
 */
#include "sensor/drivers/tps53641_temperature.h"

#include "standin/cpld.hpp"
#include "standin/mutex.hpp"
#include "standin/pmbus_device.hpp"
#include "standin/regulators.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::addPmbusDevice;
using standin::PmbusDevice;

constexpr uint16_t kCpldVersion = 0x88B;

// Its own controller is at 0x62. The command is one that no board reads of its own accord.
DeviceXml regulators(int vrIndex = 0, const std::string& dataType = "TEMP", int page = 1) {
    // 0x60 plus the offset of 2 gives 0x62. In a traffic text, 8F shows that the driver took the
    // command from the sensor and not from its own choice for the board.
    return device("TPS53641")
        .slave(0x60)
        .sensor(dataType)
        .reg(0x8F)
        .with("reg_number_offset", 2)
        .with("page_number", page)
        .with("vr_index", vrIndex);
}

// A controller at 40 degrees at every address.
std::map<int, PmbusDevice*> fitEverywhere() {
    std::map<int, PmbusDevice*> chips;
    // A chip answers at each even address from 0x60 to 0xDE, so reading a wrong controller would
    // also give 40 and shows only in the traffic.
    for (uint8_t slave = 0x60; slave < 0xE0; slave += 2) {
        // Command 0x18 counts in eighths of a degree, so 40 * 8 = 320 reads as 40, like the plain
        // 40 behind the other commands.
        chips[slave] = &addPmbusDevice({0, slave}).setWord(0x18, 40 * 8);
        for (const uint8_t command : {0x8D, 0x8E, 0x8F}) chips[slave]->setWord(command, 40);
    }
    return chips;
}

// Each read as "slave:command", with "/page" after the slave if one was selected for it.
std::string traffic() {
    std::string all, page;
    char text[16];
    for (const standin::Transfer& transfer : bus().transfers()) {
        // A page write is not printed by itself. It waits in page for the next read, and a later
        // write replaces it.
        if (transfer.operation == I2cOpWrite) {
            std::snprintf(text, sizeof text, "%02X/%X", transfer.address.slave,
                          transfer.written[1]);
            page = text;
            continue;
        }
        std::snprintf(text, sizeof text, "%02X", transfer.address.slave);
        // The waiting text is used only if it starts with the slave of this read: after "D0/1", a
        // read of D0 prints "D0/1:8E" but a read of BC prints "BC:8D".
        all += (all.empty() ? "" : " ") + (page.starts_with(text) ? page : text);
        std::snprintf(text, sizeof text, ":%02X", transfer.written[0]);
        all += text;
        // Without this, a second read that selects no page of its own would still be shown with
        // one.
        page.clear();
    }
    return all;
}

struct Sweep {
    // Boards in one row share the whole expectation.
    std::vector<BoardId> boards;
    // Some boards change controllers with it: 0x82050308 reads B0 at version 4 and D2 at version
    // 5.
    uint8_t version;
    // Selects a group of controllers. Some boards refuse a value that is too high, as 0x60050102
    // does with 6; others, such as 0x01052301, accept even 9.
    int vrIndex;
    bool lowersPin;
    std::string traffic;  // empty when "vr_index" is out of range
};

// clang-format off
const Sweep kSweeps[] = {
    {{0x01051104, 0x30055004}, 0x05, 1, true, "D0/1:8E BC/1:8D B2/1:8D D8/1:8D B4/1:8D"},
    {{0x01051104, 0x30055004}, 0x06, 1, true, "D0/60:18"},
    {{0x01051104}, 0x04, 0, true, "C0/60:18"},
    {{0x01051104, 0x82050308, 0x80050401, 0x01051304}, 0x04, 2, true, ""},
    {{0x82050308, 0x82050409}, 0x04, 0, true, "C0/1:8D D4/1:8D B0/1:8D C4/1:8D C8/1:8D"},
    {{0x82050308, 0x82050409}, 0x05, 0, true, "C0/1:8D D4/1:8D D2/1:8D C4/1:8D C8/1:8D"},
    {{0x81051506, 0x81051507, 0x81050306, 0x81050307}, 0x04, 1, true,
     "D0/1:8F BC/1:8F B2/1:8F D8/1:8F B4/1:8F"},
    {{0x80050401}, 0x04, 0, true, "C0/1:8E D4/1:8D D2/1:8D C4/1:8D C8/1:8D"},
    {{0x60050102, 0x81050504, 0x60051303, 0x60051505}, 0, 1, true, "88:8F 8C:8F"},
    {{0x60050102}, 0, 5, true, "CC:8F"},
    {{0x60050102, 0x82050507}, 0, 6, true, ""},
    {{0x82050507}, 0, 0, true, "80:8E 84:8D"},
    {{0x60010101, 0x60010201}, 0, 1, false, "62:8F 66:8F"},
    {{0x60010202}, 0, 0, false, "62/1:8F 66/1:8F"},
    {{0x60010202}, 0, 9, false, "62/1:8F"},
    {{0x01052301}, 0, 9, false, "62/1:8F 66/1:8F 6A/1:8F 6E/1:8F"},
    {{0x01031304}, 0, 9, false, "62/1:8F 66/1:8F 6A/1:8F"},
    {{0x01051304, 0x02053404}, 0x02, 0, true,
     "C0/60:18 D4/1:8D D4/1:8E B0/1:8D B0/1:8E C4/1:8D C4/1:8E C8/1:8D C8/1:8E"},
    {{0x01051304}, 0x04, 1, true, "D0/60:18 BC/1:8D BC/1:8E B2/1:8D D8/1:8D D8/1:8E B4/1:8D B4/1:8E"},
    {{0x01051304}, 0x01, 0, true, "C0/1:8D D4/1:8D D2/1:8D C4/1:8D C8/1:8D"},
    {{0x01051304}, 0x05, 1, true, "D0/1:8D BC/1:8D B8/1:8D D8/1:8D B4/1:8D"},
};
// clang-format on

TEST(Tps53641Temperature, EachBoardSweepsItsOwnControllers) {
    for (const Sweep& sweep : kSweeps) {
        for (const BoardId id : sweep.boards) {
            SCOPED_TRACE(testing::Message() << "row " << &sweep - kSweeps << " " << std::hex << id);
            Board board(id, regulators(sweep.vrIndex));
            standin::cpld::set(kCpldVersion, sweep.version);
            fitEverywhere();
            // An empty text means that the index was refused: the read fails without a transfer,
            // although the pin has been lowered by then.
            EXPECT_EQ(board.read(), sweep.traffic.empty() ? failed(HalStatusReadFail) : valid(40));
            EXPECT_EQ(traffic(), sweep.traffic);
            // lowersPin serves as the element count: true gives a list with one kLow, false an
            // empty list.
            EXPECT_EQ(standin::regulatorServices.gpioA2,
                      std::vector(sweep.lowersPin, standin::Level::kLow));
            // The lock has to be free after a refused index too.
            EXPECT_TRUE(standin::isFree(g_ORLOAdapterI2CMutex));
        }
    }
}

TEST(Tps53641Temperature, NoLostTransferEndsAsAValidReading) {
    for (const Sweep& sweep : kSweeps) {
        Board board(sweep.boards[0], regulators(sweep.vrIndex));
        standin::cpld::set(kCpldVersion, sweep.version);
        fitEverywhere();
        board.read();
        // A copy, since the reads below change the bus's own list. It records one good sweep, and
        // its positions tell which transfer to lose.
        const auto transfers = bus().transfers();
        for (size_t lost = 0; lost < transfers.size(); ++lost) {
            SCOPED_TRACE(sweep.traffic + ", transfer " + std::to_string(lost));
            const bool isRetried = transfers[lost].readLength == 3;  // a word and its PEC
            // A word read gets three tries, so losing it takes three failures in a row, while a
            // page write is sent once. In "D0/1:8E ..." transfer 0 is the page write and needs one
            // failure; transfer 1 is the read and needs failures 1, 2 and 3.
            for (size_t i = 0; i < (isRetried ? 3 : 1); ++i) bus().failTransfer(lost + i);
            EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
            // Drops any failure still pending, so that the next round loses just its own transfer.
            bus().stopFailing();
        }
    }
}

// The limit of 127 works in two ways. On kUley1304 it applies to the maximum: 64 * 2 = 128 from
// one controller makes the whole reading 0, though the others hold 40. On kAlder it applies to
// single values from 0x8E and 0x18, which are dropped so that the 40 of the others stands, while
// 130 from 0x8D passes. A negative value such as -5 simply loses to the 40.
TEST(Tps53641Temperature, ReportsTheHottestAndFiltersTheImplausible) {
    const struct {
        BoardId board;
        int slave;
        uint8_t command;
        // 0xF8C9 has exponent -1 and mantissa 201, so 100.5 is cut to 100. Command 0x18 divides by
        // 8 instead: 0x03FF is 1023 / 8, cut to 127, and 0x0400 is 128.
        uint16_t word, reading;
    } cases[] = {
        {boards::kUley1304, 0x62, 0x8F, 0xF8C9, 100},  // 201 / 2
        {boards::kUley1304, 0x6A, 0x8F, 127, 127},
        {boards::kUley1304, 0x66, 0x8F, 0x0840, 0},   // 64 * 2
        {boards::kUley1304, 0x66, 0x8F, 0x07FB, 40},  // -5
        {boards::kAlder, 0xD2, 0x8D, 130, 130},
        {boards::kAlder, 0xC8, 0x8E, 127, 127},
        {boards::kAlder, 0xC8, 0x8E, 128, 40},
        {boards::kAlder, 0xC0, 0x18, 0x03FF, 127},
        {boards::kAlder, 0xC0, 0x18, 0x0400, 40},
        {boards::kAlder1104, 0xC0, 0x18, 0x0A00, 0},
    };
    for (const auto& c : cases) {
        Board board(c.board, regulators());
        standin::cpld::set(kCpldVersion, 4);
        fitEverywhere()[c.slave]->setWord(c.command, c.word);
        EXPECT_EQ(board.read(0, HalStatusWriteFail), valid(c.reading));
    }
}

TEST(Tps53641Temperature, NeedsTheMainBoardVersionOnlyWhereItMatters) {
    for (const BoardId id :
         {boards::kAlder, boards::kAlder1104, boards::k82050308, boards::kJura}) {
        Board board(id, regulators());
        // An empty value makes the version unreadable. Three of the boards cannot choose their
        // controllers then and fail before giving a reading; kJura does not ask for it.
        standin::cpld::set(kCpldVersion, std::nullopt);
        fitEverywhere();
        EXPECT_EQ(board.read(), id == boards::kJura ? valid(40) : failed(HalStatusReadFail));
        EXPECT_EQ(bool{loggedPrefix(DiagError, "TARN_GetCpldFuncVal")}, id != boards::kJura);
    }
}

TEST(Tps53641Temperature, HoldsTheAdapterLockAcrossBothTransfersOfTheLoneController) {
    Board board(boards::kPintoTovra, regulators());
    standin::cpld::set(kCpldVersion, 4);
    fitEverywhere();
    // Any transfer made while the lock is free fails, so a reading of 40 shows that the page write
    // and the read were both made under the lock.
    bus().failWhen([](const standin::Transfer&) { return standin::isFree(g_ORLOAdapterI2CMutex); });
    EXPECT_EQ(board.read(), valid(40));
}

// A name counts only together with its board and, on kAlder, with customer 15. Customer 14, or the
// name that kJura knows, falls back to the usual kAlder sweep with command 8D, while a named
// sensor is read with its own command 8F.
TEST(Tps53641Temperature, SomeSensorsAreChosenByName) {
    const struct {
        BoardId board;
        uint32_t customer;
        const char *name, *traffic;
    } cases[] = {
        {boards::kJura, 0, "DIMM VR Temp", "C4/1:8F C8/1:8F D8/1:8F B4/1:8F"},
        {boards::kAlder, 15, "VR_CPU0_VDDQ0_T", "C4/1:8F"},
        {boards::kAlder, 15, "VR_CPU0_VDDQ1", "C8/1:8F"},
        {boards::kAlder, 15, "VR_CPU1_VDDQ0", "D8/1:8F"},
        {boards::kAlder, 15, "VR_CPU1_VDDQ1", "B4/1:8F"},
        {boards::kAlder, 15, "VR_CPU0_VCCIO", "D4/1:8F"},
        {boards::kAlder, 15, "VR_CPU1_VCCIO", "BC/1:8F"},
        {boards::kAlder, 14, "VR_CPU1_VCCIO", "C0/1:8D D4/1:8D D2/1:8D C4/1:8D C8/1:8D"},
        {boards::kAlder, 15, "DIMM VR Temp", "C0/1:8D D4/1:8D D2/1:8D C4/1:8D C8/1:8D"},
    };
    for (const auto& c : cases) {
        Board board(c.board, regulators().name(c.name));
        standin::identity.customerId = c.customer;
        standin::cpld::set(kCpldVersion, 1);
        fitEverywhere();
        EXPECT_EQ(board.read(), valid(40));
        // This direct call must return -1. It stands before the checks of traffic and pin, so
        // anything it sent or lowered would show there.
        EXPECT_EQ(GetAlderTovraDimmVRTemp(&board.request().hal, &board.route(), 0, 6), -1);
        EXPECT_EQ(traffic(), c.traffic);
        EXPECT_EQ(standin::regulatorServices.gpioA2, std::vector{standin::Level::kLow});
    }

    // Only the board sweeps take a maximum above 127 for a misreading.
    Board board(boards::kJura, regulators().name("DIMM VR Temp"));
    fitEverywhere()[0xD8]->setWord(0x8F, 130);
    EXPECT_EQ(board.read(), valid(130));
}

TEST(Tps53641Temperature, ALostPageWriteMattersUnlessTheSensorNamesNoPage) {
    Board board({regulators(0, "CPU_VR_TEMP"), regulators(0, "CPU_VR_TEMP", 0xFF)});
    // The two refusals are spent one on each of the first two reads. With page 0xFF the driver
    // goes on after the refusal and gets 30 from page 0, where the chip still is. The third read
    // reaches page 1, whose 64 * 2 = 128 is not filtered for this data type.
    addPmbusDevice({0, 0x62}).setWord({0}, 0x8F, 30).setWord({1}, 0x8F, 0x0840).refuse(0x00, 2);
    EXPECT_EQ(board.read(0), failed(HalStatusWriteFail));
    EXPECT_EQ(board.read(1), valid(30));
    EXPECT_EQ(board.read(0), valid(128));
}

TEST(Tps53641Temperature, TheMergedReadingTakesTheHotterAndLeavesAFixedRoute) {
    Board board(device("TPS53641")
                    .via(0x70, 1)
                    .via(0x72, 3)
                    .slave(0xB0)
                    .sensor("TEMP_MERGE")
                    .reg(0x8D)
                    .with("reg_number_offset", 4));
    const standin::Address described = board.address();
    // Where a merged read leaves the address once it has gone on to the second controller. Later
    // reads start from here and no longer from the described route.
    const standin::Address fixed{0, 0xC0, {{0x70, 1}, {0x72, 5}}};
    // No chip is fitted yet, so the first half fails and the address has not moved.
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
    EXPECT_EQ(board.address(), described);

    addPmbusDevice({0, 0xB4, described.path}).setWord(0x8D, 50);
    // The first controller gives 50, then this one refuses its page once: the read fails as a
    // whole, but the address has already changed.
    addPmbusDevice({0, 0xE4, {{0x70, 1}, {0x72, 6}}}).setWord(0x8D, 60).refuse(0x00, 1);
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
    EXPECT_EQ(board.address(), fixed);

    // 0xC0 + 4 = 0xC4 behind channel 5 is now read in place of 0xB4 behind channel 3. The second
    // controller still gives 60, so 55 loses to it and 70 wins.
    PmbusDevice& first = addPmbusDevice({0, 0xC4, fixed.path}).setWord(0x8D, 55);
    EXPECT_EQ(board.read(), valid(60));
    first.setWord(0x8D, 70);
    EXPECT_EQ(board.read(), valid(70));
}

}  // namespace
