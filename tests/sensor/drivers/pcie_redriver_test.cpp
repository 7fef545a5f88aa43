/*
 * Checks how PCIe redriver settings reach the chips and how the equaliser values in them are
 * chosen. The tests fill the driver's global tables with item lists, run the board's
 * initialisation or its background thread against a fake bus, and compare the recorded writes and
 * log lines. Later tests describe risers, cable boxes and backplanes and expect the chosen values
 * to go out for that run while the tables stay as they were. The tables are global, so a test
 * fills them before it starts the driver.
 */
#include "sensor/drivers/pcie_redriver.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdarg>
#include <semaphore>

#include "standin/cards.hpp"
#include "standin/cpld.hpp"
#include "standin/fru.hpp"
#include "tests/support/board.hpp"

// When set, it runs in place of naming a thread, and the naming fails.
static void (*insteadOfNaming)();

// Takes the place of the C library's prctl in the test program, so a test can step in at the
// moment a thread is named. Other calls go to the kernel through syscall, because calling prctl
// here would enter this function again.
extern "C" int prctl(int option, ...) noexcept {
    if (option == PR_SET_NAME && insteadOfNaming) {
        insteadOfNaming();
        return -1;
    }
    va_list list;
    va_start(list, option);
    unsigned long arguments[4];
    for (unsigned long& argument : arguments) argument = va_arg(list, unsigned long);
    va_end(list);
    return static_cast<int>(
        syscall(SYS_prctl, option, arguments[0], arguments[1], arguments[2], arguments[3]));
}

namespace {

using namespace testing_support;
using standin::fitted;
using standin::fru;
using standin::notFitted;

// A mask of 0xFF replaces the whole register; a smaller one makes the driver read the register
// first and change just the masked bits.
constexpr RedrvItem item(uint8_t slave, uint8_t reg, uint8_t value, uint8_t mask = 0xFF) {
    return {slave, reg, value, {}, mask, {}};
}

// Puts a register map behind whatever address is used, so the routes that supply makes up need no
// chips of their own.
struct PcieBoard : Board {
    explicit PcieBoard(BoardId id) : Board(id, device("PCIE_SAS_REDRIVER")) {
        bus().answerEverywhere(std::make_shared<standin::RegisterMap>());
    }
};

// Gives record i a route of its own, on bus `firstBus` + i, and the items.
void supply(std::span<TarnPcieRedrvCfg> records, std::span<RedrvItem> items, uint8_t firstBus) {
    // The items are not copied: the records share the caller's array, which must outlive the run,
    // and a change to an item reaches them all.
    for (TarnPcieRedrvCfg& record : records) {
        record = {firstBus++, 1, {0xE0}, {1}, static_cast<uint32_t>(items.size()), items.data()};
    }
}

RedrvItem oneItem[] = {item(0xB0, 0x01, 0x02)};

TEST(PcieRedriver, EachBoardWritesItsListOnceItIsSupplied) {
    const struct {
        BoardId id;
        std::span<TarnPcieRedrvCfg> records;
        size_t writes;
    } cases[] = {
        {boards::kPintoTovra, g_astTovraPintoPcieReDriCfgMap, 5},
        {boards::kDunmoreTovra, g_astTovraAlderPcieReDriCfgMap, 9},
        {boards::kActon, g_astTovraActonPcieReDriCfgMap, 8},
        {boards::kAshby, g_astTovraAshbyPcieReDriCfgMap, 8},
        {boards::kBirchRibble, g_astPcieReDriCfgMap_BirchRibble, 1},
        {boards::kBirchTovra, g_astPcieReDriCfgMap_BirchTovra_4GPU, 12},
        {boards::kJura, {}, 0},
    };
    for (const auto& c : cases) {
        PcieBoard board(c.id);
        standin::identity.fourGpuNodeBoard = true;
        EXPECT_EQ(board.initDevice().result, 0);
        EXPECT_TRUE(bus().transfers().empty());

        supply(c.records, oneItem, 1);
        EXPECT_EQ(board.initDevice().result, 0);
        // Each list has one item, so the number of writes is the number of lists the board goes
        // through.
        EXPECT_EQ(bus().writes(), Writes(c.writes, {0x01, 0x02}));
        EXPECT_EQ(loggedAt(DiagCritical), Texts{});
        EXPECT_EQ(loggedAt(DiagWarning), Texts{});
    }
}

TEST(PcieRedriver, MergesMaskedItemsAndGoesOnAfterFailures) {
    PcieBoard board(boards::kPintoTovra);
    RedrvItem items[] = {item(0xB0, 1, 0x55, 0x0F), item(0, 6, 0), item(0xB0, 2, 1, 0x01),
                         item(0xB0, 3, 0x33), item(0xB0, 4, 0x44)};
    supply(std::span(g_astTovraPintoPcieReDriCfgMap, 2), items, 10);
    // Losing transfer 0 costs record 0, on bus 10, its route and with it the whole list. Record 1
    // goes on: item 0 merges 0x55 into 0xA3 under mask 0x0F, giving 0xA0 | 0x05 = 0xA5; the item
    // with slave 0 is passed over; register 2 cannot be read for its merge, so it is not written;
    // the refused write to register 3 does not stop register 4.
    bus().add({11, 0xB0, {{0xE0, 1}}}).set(1, {0xA3}).refuse(2).refuse(3);
    bus().failTransfer(0);

    EXPECT_EQ(SIVO_DevPcieRedrvInitFunc(), 0);
    EXPECT_EQ(bus().writes(), (Writes{{1, 0xA5}, {3, 0x33}, {4, 0x44}}));
    // The merged 0xA5 goes to the chip and not into the table, so a later run merges from 0x55
    // again.
    EXPECT_EQ(items[0].ucValue, 0x55);
    EXPECT_EQ(
        loggedAt(DiagCritical),
        (Texts{"SIVO_TarnDevPcieDrvInitCfg Select route failed!",
               "SIVO_TarnDevPcieDrvInitCfg read i2c failed!bus: 0xb, slave 0xb0, iRet:ffffffff",
               "SIVO_TarnDevPcieDrvInitCfg write i2c failed!bus: 0xb, slave 0xb0, iRet:ffffffff"}));
}

TEST(PcieRedriver, AMissingFirstListStopsTheWriterButNotTheInitialisation) {
    PcieBoard board(boards::kDunmoreTovra);
    supply(g_astTovraAlderPcieReDriCfgMap, oneItem, 1);
    // A null list in record 0 ends the writer before its first transfer, although the records
    // after it are complete.
    g_astTovraAlderPcieReDriCfgMap[0].pstItems = nullptr;
    EXPECT_EQ(SIVO_DevPcieRedrvInitFunc(), -1);
    EXPECT_TRUE(logged(DiagCritical, "SIVO_TarnDevPcieDrvInitCfg NULL Pointer"));
    EXPECT_EQ(loggedAt(DiagWarning), Texts{"Invalid pointer pstSASDriDataCfg, uiLoop:0"});
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_TRUE(bus().transfers().empty());

    standin::identity.boardId = boards::kBirchRibble;
    g_astPcieReDriCfgMap_BirchRibble[0].pstItems = nullptr;
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_EQ(
        loggedAt(DiagWarning).back(),
        "Failed to init Redriver in standby for Tovra Birch from SIVO_DevInitFuncTovra_Birch");
}

TEST(PcieRedriver, BirchWritesItsLastRecordOnlyToTheRedriverCard) {
    supply(g_astPcieReDriCfgMap_BirchTovra, oneItem, 1);
    // Four characters of the part code are looked at, in either order, so RDV1-A is reported as
    // RDV1. The first six records are written whatever the card is; device 0x23 is the 35 in the
    // log.
    const struct {
        const char* partCode;
        size_t writes;
        Texts warnings;
    } cases[] = {
        {"RDV2", 7, {}},
        {"2VDR", 7, {}},
        {"RDV1-A", 6, {"error aucDevId! aucDevId:RDV1"}},
        {nullptr, 6, {"ReadHWFRUData failed!,uiDeviceID:0x23 uiRetryTimes:4"}},
    };
    for (const auto& c : cases) {
        PcieBoard board(boards::kBirchTovra);
        if (c.partCode) fru.partCodes[0x23] = c.partCode;
        board.initDevice();
        EXPECT_EQ(bus().writes().size(), c.writes);
        EXPECT_EQ(loggedAt(DiagWarning), c.warnings);
        EXPECT_EQ(bool(logged(DiagCritical, "Is not Redriver Card! i:6, uiDeviceID:35 ")),
                  c.writes == 6);
    }
}

TEST(PcieRedriver, CardCheckTriesFourTimes) {
    fru.partCodes[0x0D] = "1VDR";
    // With three busy reads the fourth try succeeds and finds type 2. With four the tries run out
    // and the answer is 3, after a two-second pause for the last try too.
    for (const auto& [busy, type] : {std::pair{3, 2}, {4, 3}}) {
        fru.requests.clear();
        fru.busyReads = busy;
        EXPECT_EQ(CheckPcieRedriverCardType(0x0D), type);
        EXPECT_EQ(fru.requests, Writes(4, {0x0D, 0x00, 0x00, 0x20}));
        EXPECT_EQ(takePauses(), std::vector<uint64_t>(busy, 2'000'000));
    }
}

TEST(PcieRedriver, ThreadRewritesEverythingWhileTheCpldAsks) {
    // Static because the thread is still blocked in the pause hook when the test returns, and
    // because a hook without captures can reach them.
    static std::binary_semaphore asleep{0}, wakeUp{0};
    static char name[16];
    onPause([](uint64_t microseconds) {
        // Holds the thread at its polling pause. While CPLD register 0x7C4 is 1 the two-second
        // pause belongs to the pulse and must pass, or the round would stop halfway.
        if (microseconds != 2'000'000 || standin::cpld::get(0x7C4) == 1) return;
        prctl(PR_GET_NAME, name, 0, 0, 0);
        asleep.release();
        wakeUp.acquire();
    });
    // Runs one round of the thread. The flag and the emptied records must be in place before
    // wakeUp, and the writes may be read once asleep shows that the thread has stopped again.
    const auto writesInRound = [](std::optional<uint8_t> flag) {
        standin::cpld::set(0x7C3, flag);
        bus().clearTransfers();
        takePauses();
        wakeUp.release();
        asleep.acquire();
        return bus().writes();
    };

    PcieBoard board(boards::kCedarAmd);
    supply(g_astCedarPcieReDriCfgMap, oneItem, 1);
    ASSERT_EQ(board.initDevice().result, 0);
    asleep.acquire();
    EXPECT_STREQ(name, "SIVO_DevRedrvIn");
    EXPECT_EQ(bus().writes(), Writes{});
    EXPECT_EQ(writesInRound(0), Writes{});
    EXPECT_EQ(writesInRound(2), Writes{});

    standin::clearLog();
    const Writes writes = writesInRound(1);
    ASSERT_EQ(writes.size(), 24U);
    EXPECT_EQ(writes.front(), (Bytes{0x3C, 0x10}));
    EXPECT_EQ(writes.back(), (Bytes{0x01, 0x02}));
    EXPECT_EQ(loggedAt(DiagInfo), Texts{"Init redriver successfully"});
    EXPECT_EQ(writesInRound(std::nullopt), Writes{});

    // After a failed SAS list the PCIe lists and the pulse still follow, but it is no success.
    bus().failTransfer(0);
    EXPECT_EQ(writesInRound(1).size(), 2U);
    EXPECT_EQ(takePauses().size(), 2U);
    // This is still the line from the successful round, as the log was last cleared before it.
    EXPECT_EQ(loggedAt(DiagInfo).size(), 1U);
}

TEST(PcieRedriver, AThreadThatCannotBeNamedEndsDetached) {
    // Starts as joinable, so the check fails unless the hook ran and found the thread already
    // detached.
    static int state = PTHREAD_CREATE_JOINABLE;
    static std::binary_semaphore ended{0};
    // Runs on the new thread at the point where it would be named, which shows that detaching
    // comes first.
    insteadOfNaming = [] {
        pthread_attr_t attributes;
        pthread_getattr_np(pthread_self(), &attributes);
        pthread_attr_getdetachstate(&attributes, &state);
        pthread_attr_destroy(&attributes);
    };
    // A detached thread cannot be joined, so the wrapper signals when the driver's function has
    // returned.
    const auto run = [](void*) -> void* {
        SIVO_DevRedrvInitThread(nullptr);
        ended.release();
        return nullptr;
    };

    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, nullptr, run, nullptr), 0);
    ASSERT_TRUE(ended.try_acquire_for(std::chrono::seconds(20)));
    insteadOfNaming = nullptr;
    EXPECT_EQ(state, PTHREAD_CREATE_DETACHED);
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"Failed in set thread name:SIVO_DevRedrvInitThread"});
}

// The items that hold a value, by index.
using Values = std::map<int, int>;

Values valuesOf(std::span<const RedrvItem> items) {
    Values values;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].ucValue != 0) values[i] = items[i].ucValue;
    }
    return values;
}

TEST(Equaliser, SettingsGoToTheirChannelsItems) {
    const int pairs[][2] = {{2, 0x08}, {2, 0x18}, {3, 0x10}, {3, 0x18}, {4, 0x18},
                            {5, 0x18}, {5, 0x20}, {5, 0x28}, {6, 0x28}};
    for (uint32_t setting = 0; setting < 9; ++setting) {
        RedrvItem items[16] = {};
        EXPECT_EQ(SetPiceRedriverParamCTLE(2, 2, setting, 16, 1, items), 0);
        // A channel takes 11 items with its pair at offsets 3 and 4, so channel 1 has items 14 and
        // 15, and a list of 16 is just long enough.
        EXPECT_EQ(valuesOf(items), (Values{{14, pairs[setting][0]}, {15, pairs[setting][1]}}));
    }

    RedrvItem items[66] = {};
    EXPECT_EQ(SetRedriverParamCTLE(2, 0, 4, 21, items), 0);
    // Channels 4 and 5 receive their pairs at 4 * 11 + 3 = 47 and 5 * 11 + 3 = 58 before channel
    // 6, ending at 70, fails; what has been stored stays.
    EXPECT_EQ(SetRedriverParamCTLE(1, 0, 4, 66, items), -1);  // the third pair does not fit
    EXPECT_EQ(SetRedriverParamCTLE(2, 0, 9, 66, items), -1);
    EXPECT_EQ(SetRedriverParamCTLE(2, 0, 0, 66, nullptr), -1);
    EXPECT_EQ(SetPiceRedriverParamCTLE(2, 3, 0, 66, 0, items), -1);
    EXPECT_EQ(SetPiceRedriverParamCTLE(2, 0, 0, 15, 1, items), -1);
    // 0x1745D175 * 11 is 2^32 + 7, so a 32-bit product would look like a small index inside the
    // list.
    EXPECT_EQ(SetPiceRedriverParamCTLE(2, 0, 0, 66, 0x1745D175, items), -1);  // 11 times it wraps
    EXPECT_EQ(valuesOf(items), (Values{{47, 4}, {48, 0x18}, {58, 4}, {59, 0x18}}));
    EXPECT_TRUE(logged(DiagWarning, "Invalid param is out of bound: CfgIndexMax:70 uiTblNum:66"));
    EXPECT_TRUE(logged(DiagWarning, "Invalid RedriverType:0, SnluCfg:9"));
}

// Record i is on bus 20 + i, and item n writes 0 to register n.
struct AlderBoard : PcieBoard {
    explicit AlderBoard(BoardId id = boards::kAlder) : PcieBoard(id) {
        // Eight channels of 11 items make 88. With zeros throughout and the item's index as its
        // register, a non-zero write is a setting and tells its channel.
        for (uint8_t n = 0; n < 88; ++n) g_astTovraAlder_PcieReDriCfgMap1[n] = item(0xB0, n, 0);
        supply(g_astTovraAlderPcieReDriCfgMap, g_astTovraAlder_PcieReDriCfgMap1, 20);
        fru.partCodes[0x0D] = "RDV1";
        standin::setCurrentCards({}, {}, {notFitted()});
    }

    void cable(uint8_t riserPort, uint8_t boxPort, uint8_t boxInfo) {
        bus().add({8, 0x60, {{0xE0, riserPort}, {0xE2, boxPort}}}).set(0x0E, {boxInfo});
    }

    // For each record that got any, the eight channels' settings as first value * 256 + second.
    using Settings = std::map<int, std::vector<int>>;
    // Rebuilds the settings from what went over the bus, not from the tables. Register 3 of a
    // channel holds the first value and register 4 the second, so 5 and 0x18 become 0x518. A
    // record without a non-zero write gets no entry.
    Settings run() {
        bus().clearTransfers();
        EXPECT_EQ(initDevice().result, 0);
        Settings settings;
        for (const auto& transfer : bus().transfers()) {
            if (transfer.operation != I2cOpWrite || transfer.written[1] == 0) continue;
            auto& channels = settings.try_emplace(transfer.address.bus - 20, 8).first->second;
            const int reg = transfer.written[0];
            channels[reg / 11] += transfer.written[1] << (reg % 11 == 3 ? 8 : 0);
        }
        return settings;
    }

    // Finds the record by its bus and gives the port really used, which may differ from the
    // table's in that run; -1 means the record was not reached.
    int portOf(int record) {
        for (const auto& transfer : bus().transfers()) {
            if (transfer.address.bus == 20 + record) return transfer.header.PortVal[0];
        }
        return -1;
    }
};

std::vector<int> sets(int front, int rear) {
    return {front, front, front, front, rear, rear, rear, rear};
}

TEST(Equaliser, FollowsTheBoxOnEachRiserAndLeavesTheTablesAlone) {
    AlderBoard board;
    std::vector<BoardCardId> ids(6);
    ids[5].uiCardId = 0x89;
    standin::setCurrentCards({fitted(0x8E), fitted(0x8E)}, ids,
                             {fitted(0xAD), fitted(0xAE), fitted(0xAD), fitted(0xAE)});
    board.cable(2, 4, 0xFF);
    board.cable(2, 8, 0x13);
    board.cable(5, 4, 0x60);
    board.cable(8, 4, 0x20);

    EXPECT_EQ(board.run(), (AlderBoard::Settings{{0, sets(0x518, 0x318)},
                                                 {1, sets(0x518, 0x310)},
                                                 {2, sets(0x418, 0x208)},
                                                 {4, sets(0x518, 0x318)}}));
    EXPECT_EQ(loggedAt(DiagWarning), Texts{"Get redriver box id failed:3 type:0 iRet:0xffffffff"});
    // The box at port 8 is reached without changing the shared route table, which keeps port 4.
    EXPECT_EQ(g_astRedriverPCA9548_TovraAlder_tbl[0].PortVal[1], 4);

    // Record 5 is the third riser's second and the backplane's first; the backplane sets it.
    standin::fitBackplanes({fitted(0xFA)});
    EXPECT_EQ(board.run()[5],
              (std::vector{0x418, 0x518, 0x418, 0x318, 0x628, 0x518, 0x418, 0x518}));
    standin::fitBackplanes({});

    // Another card in the box, a box that is not listed, and a riser that is not asked twice.
    standin::clearLog();
    standin::setCurrentCards({fitted(0x8F)}, {}, {fitted(0xAD), fitted(0xAE), fitted(0xAE)});
    board.cable(8, 4, 0x00);
    board.cable(8, 8, 0x10);
    EXPECT_EQ(board.run(), AlderBoard::Settings{});
    EXPECT_EQ(
        loggedAt(DiagWarning),
        (Texts{"Invalid ucBoxId:5, *pucBoxInfo:0x60", "Reassign redriver config failed:1 type:0",
               "Invalid ucBoxId:255, *pucBoxInfo:0", "Reassign redriver config failed:2 type:0"}));
}

// The whole combination decides: backplane 0x8E brings settings with riser 0x6C and none with
// 0x6D, and a card 1 beside 0xFA removes the settings that 0xFA brings alone.
TEST(Equaliser, FollowsTheCombinationOfBackplanes) {
    const BoardCard none = notFitted();
    const struct {
        BoardId id;
        std::vector<BoardCard> backplanes;
        uint8_t firstRiser;
        AlderBoard::Settings settings;
        // The first case moves record 6 to port 2 for the run, while the table keeps the 1 that
        // supply stored.
        int portOfRecord6 = 1;
    } cases[] = {
        {boards::kAlder,
         {none, none, fitted(0x8E)},
         0x6C,
         {{6, {0x518, 0x518, 0x318, 0x318, 0x628, 0x628, 0x518, 0x628}}},
         2},
        {boards::kAlder, {none, none, fitted(0x8E)}, 0x6D, {}},
        {boards::kAlder,
         {fitted(0xFA)},
         0,
         {{5, {0x418, 0x518, 0x418, 0x318, 0x628, 0x518, 0x418, 0x518}},
          {6, {0x520, 0x318, 0x318, 0x418, 0x518, 0x518, 0x518, 0x518}}}},
        {boards::kAlder, {fitted(0xFA), fitted(1)}, 0, {}},
        {boards::kAlder,
         {fitted(0xFA), none, none, none, fitted(0x89)},
         0,
         {{6, {0x418, 0x518, 0x528, 0x418, 0x520, 0x520, 0x520, 0x520}}}},
        {boards::kAlder, {}, 0x6C, {}},
        {boards::kAlder1104,
         {fitted(0xF8), fitted(0xFD), none, none, fitted(0xFD)},
         0,
         {{7, {0x518, 0x528, 0x520, 0x318, 0x520, 0x520, 0x520, 0x318}}}},
        {boards::kAlder1104, {fitted(0xF8), fitted(0xFD)}, 0, {}},
        {boards::kDunmoreTovra, {fitted(0xFA)}, 0, {}},
    };
    for (const auto& c : cases) {
        AlderBoard board(c.id);
        standin::fitBackplanes(c.backplanes);
        standin::setCurrentCards({}, {}, {fitted(c.firstRiser)});
        EXPECT_EQ(board.run(), c.settings);
        EXPECT_EQ(board.portOf(6), c.portOfRecord6);
        EXPECT_EQ(g_astTovraAlderPcieReDriCfgMap[6].PortVal[0], 1);

        fru.partCodes[0x0D] = "ABCD";
        EXPECT_EQ(board.run(), AlderBoard::Settings{});
    }
}

TEST(Equaliser, SecondRiserChoosesTheLastListForThatRunOnly) {
    AlderBoard board;
    // Item 87 is the last of its list, so the last write of a run shows which list the last record
    // used.
    g_astTovraAlder_PcieReDriCfgMap3[87] = item(0xB2, 0x7F, 0);
    standin::setCurrentCards({}, {}, {notFitted(), fitted(0x6C)});
    board.run();
    EXPECT_EQ(bus().writes().back(), (Bytes{0x7F, 0}));

    standin::setCurrentCards({}, {}, {notFitted()});
    board.run();
    EXPECT_EQ(bus().writes().back(), (Bytes{87, 0}));
}

TEST(Equaliser, WithoutAnInventoryTheListsAreWrittenAsTheyStand) {
    AlderBoard board;
    standin::fitBackplanes({fitted(0xFA)});
    // Leaves out the riser inventory. Backplane 0xFA brings settings in the test before, but none
    // are made while the risers are unknown.
    standin::setCurrentCards({});
    EXPECT_EQ(board.run(), AlderBoard::Settings{});
    EXPECT_TRUE(loggedPrefix(DiagCritical, "Pointer pstRiserCardInfo is Null"));

    standin::cards.backplanes.reset();
    EXPECT_EQ(board.run(), AlderBoard::Settings{});
    EXPECT_EQ(bus().writes().size(), 9U * 88);
    EXPECT_EQ(loggedAt(DiagWarning),
              (Texts{"Reassign redriver config failed:0 type:0", "Get Bp Info Failed!",
                     "Reassign redriver config failed:0 type:0"}));
}

TEST(Equaliser, StaysInsideShortOrEmptyLists) {
    AlderBoard board;
    // One record with an empty list is left. Its allocation has size zero and fails, and a setting
    // for record 1 is refused by the index check, as 1 is not below uiTableAllNum 1.
    g_astTarnPcieProductRedriverCfgMap[4].uiRecordCount = 1;
    g_astTovraAlderPcieReDriCfgMap[0].uiItemCount = 0;
    standin::fitBackplanes({fitted(0xFA)});
    standin::setCurrentCards({fitted(0x8E)}, {}, {fitted(0xAD), fitted(0x6C)});
    board.cable(2, 4, 0x10);
    EXPECT_EQ(board.run(), AlderBoard::Settings{});
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"Invalid MALLOC size (size is 0)is detected"});
    EXPECT_EQ(loggedAt(DiagWarning),
              (Texts{"Malloc pstRedriverParam failed:0",
                     "Invalid uiTableAllNum:1, uiMapIndex:1, uiRiserIdx:0, uiChLoop:1"}));
}

}  // namespace
