/*
 * Checks the disk temperature readers that sit behind a PMC controller, from finding the
 * controller to choosing the disks of a sensor. A Host keeps the route and the scan state between
 * reads, so a first read normally finds the controller and a later one walks its disks and takes
 * the highest temperature. The Loma reader takes no scan state and reads over the route as it
 * stands. The last tests call the grouping and skipping rules directly, with fitted cards, slots
 * and backplanes as input.
 */
#include "sensor/platform/pmc_disks.h"

#include "standin/cards.hpp"
#include "standin/disks.hpp"
#include "standin/pmc_controller.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::diskSlots;
using standin::PmcController;

constexpr uint32_t kLeft = SensorDataTypeHddLeftTemp;
constexpr uint32_t kMiddle = SensorDataTypeHddMiddleTemp;
constexpr uint32_t kRight = SensorDataTypeHddRightTemp;

// A host that takes its route and its scan state from a PMC_RAID sensor.
class Host {
public:
    // The route starts at ports 7 and 8, where fitController puts nothing in these tests, so a
    // disk can be read there after a scan has moved the ports.
    explicit Host(int node, BoardId id = 0)
        : board(id, device("PMC_RAID")
                        .bus(2)
                        .via(0xE0, 7)
                        .via(0xE4, 8)
                        .slave(0xDE)
                        .sensor()
                        .with("NODE_INDEX", node)) {}

    PmcController& fitController(uint8_t port1, uint8_t port2) {
        return bus().add<PmcController>({2, 0xDE, {{0xE0, port1}, {0xE4, port2}}});
    }
    // The scan state lives in the sensor's private configuration bytes. It therefore lasts as long
    // as the Host, and successive reads build on each other.
    PmcScanState& state() { return *reinterpret_cast<PmcScanState*>(board.sensor().aucPriCfg); }

    Reading readHazel(uint32_t type) {
        return outcome(SIVO_SenHazelHddRead(request(), &board.route(), type, &state()));
    }
    Reading readIlex(uint32_t type) {
        return outcome(SIVO_SenIlexHddRead_RISER0(request(), &board.route(), type, &state()));
    }
    Reading readLoma(uint32_t type) {
        return outcome(SIVO_SenLOMAHddRead(request(), &board.route(), type));
    }

    Board board;

private:
    // Prepares the request afresh for each read: old transfers are dropped, so a test sees those
    // of its last read, and the status starts as valid, so a reader that does nothing reports
    // success. The bus comes from the route because a probe may have moved it.
    Hal* request() {
        bus().clearTransfers();
        Hal& hal = board.request().hal;
        hal.status_code = HalStatusValid;
        hal.ucBusNum = board.route().ucBusNum;
        hal.ucSlaveAddr = 0xDE;
        return &hal;
    }
    Reading outcome(int result) { return board.request().outcome(result); }
};

// One card for each character; an 'x' is of type 0x41.
void fitCards(const std::string& pattern) {
    std::vector<BoardCard> cards;
    for (char card : pattern) cards.push_back(standin::fitted(card == 'x' ? 0x41 : 0x40));
    standin::setCurrentCards(cards);
}

TEST(PmcDisks, FindsTheControllerThenReadsTheHottestDiskOfTheGroup) {
    Host host(3);
    // Disk numbers are bit positions in a map of 128 bytes, so 1023 is the last one. Bit 7 of the
    // slot byte must be ignored: 0x80 | 15 counts as slot 15 and supplies the 41 of the middle
    // group, ahead of 35 and 38.
    host.fitController(4, 2)
        .addDisk(0, {.slot = 8, .degrees = 35})
        .addDisk(7, {.slot = 16, .degrees = 60})
        .addDisk(300, {.slot = 0x80 | 15, .degrees = 41})
        .addDisk(301, {.slot = 9, .degrees = 38})
        .addDisk(1023, {.slot = 23, .degrees = 61});

    // The read that finds the controller gives no temperature yet; it ends with
    // HalStatusCfgInvalid, and the next read walks the disks.
    EXPECT_EQ(host.readHazel(kMiddle), failed(HalStatusCfgInvalid));
    EXPECT_EQ(host.readHazel(kMiddle), valid(41));
    EXPECT_EQ(host.readHazel(kRight), valid(61));
    EXPECT_EQ(host.readHazel(kLeft), failed(HalStatusNotAvail, 0));
}

TEST(PmcDisks, OnlyAMaximumOf1To126IsValid) {
    // A maximum of 127 fails but stays in the buffer. The node readers also pass over some disks
    // by kind: 0xF9 at 10 degrees, and kind 3 at 9 but not at 11, which leaves a maximum of 0. The
    // Loma reader applies no such filter.
    const struct {
        uint8_t kind, degrees;
        Reading onNode, onLoma;
    } cases[] = {
        {0, 0, failed(HalStatusReadFail, 0), failed(HalStatusReadFail, 0)},
        {0, 1, valid(1), valid(1)},
        {0, 126, valid(126), valid(126)},
        {0, 127, failed(HalStatusReadFail, 127), failed(HalStatusReadFail, 127)},
        {0xF9, 10, failed(HalStatusReadFail, 0), valid(10)},
        {3, 9, failed(HalStatusReadFail, 0), valid(9)},
        {3, 11, valid(11), valid(11)},
        {5, 9, valid(9), valid(9)},
    };
    for (const auto& c : cases) {
        Host host(1);
        host.fitController(1, 1).addDisk(5, {.slot = 0, .degrees = c.degrees, .kind = c.kind});
        diskSlots.types[0] = DiskTypeHdd;
        // This read finds the controller and leaves the route on ports 1 and 1, which the Loma
        // read below depends on.
        host.readHazel(kLeft);
        EXPECT_EQ(host.readHazel(kLeft), c.onNode);
        EXPECT_EQ(host.readLoma(SensorDataTypeLomaHddLeftTemp), c.onLoma);
    }
}

TEST(PmcDisks, NoReadingIsValidAfterALostTransferOrOverAnInvalidRoute) {
    Host host(1);
    host.fitController(1, 1)
        .addDisk(0, {.slot = 8, .degrees = 35})
        .addDisk(1, {.slot = 9, .degrees = 50});
    host.readHazel(kMiddle);
    ASSERT_EQ(host.readHazel(kMiddle), valid(50));
    // Pins the count that the loop below relies on to lose every transfer of a read once.
    ASSERT_EQ(bus().transfers().size(), 12u);

    for (size_t lost = 0; lost < 12; ++lost) {
        bus().stopFailing();
        bus().failTransfer(lost);
        // A partial maximum must not pass as a reading either. Without disk 1, for example, the
        // walk would be left with 35 instead of 50.
        EXPECT_NE(host.readHazel(kMiddle).status, HalStatusValid) << "transfer " << lost;
    }

    host.board.route().ucSwitchLevel = 4;
    EXPECT_EQ(host.readHazel(kMiddle), failed(HalStatusNotAvail));
    EXPECT_EQ(host.readLoma(SensorDataTypeLomaHddLeftTemp), failed(HalStatusNotAvail));
}

TEST(PmcDisks, AControllerThatIsNotReadyIsNotWalked) {
    Host host(1);
    // Bit 1 of the byte at address 9 marks the controller as ready. With it clear, the read stops
    // after the two transfers of that check and never asks for the map.
    host.fitController(1, 1).addDisk(0, {.slot = 8, .degrees = 35}).set(9, {0x00});
    host.readHazel(kMiddle);
    EXPECT_EQ(host.readHazel(kMiddle), failed(HalStatusReadFail));
    EXPECT_EQ(bus().transfers().size(), 2u);
}

TEST(PmcDisks, TheRiser0ReaderWorksOnItsOwnBoardOnly) {
    Host host(3, boards::kVosk4pSlot1);
    bus()
        .add<PmcController>({4, 0xDE, {{0xE6, 3}, {0xE2, 1}}})
        .addDisk(2, {.slot = 1, .degrees = 44});
    // On the other board the reader returns success without touching the buffer or the bus.
    EXPECT_EQ(host.readIlex(kLeft), validByte(kStale));
    EXPECT_TRUE(bus().transfers().empty());

    standin::identity.boardId = boards::kVosk;
    EXPECT_EQ(host.readIlex(kLeft), failed(HalStatusCfgInvalid));
    EXPECT_EQ(host.readIlex(kLeft), valid(44));
}

TEST(PmcDisks, DiscoveryGivesUpAfterItsAttempts) {
    const struct {
        Reading (Host::*read)(uint32_t);
        int node;
        const char* cards;
        int attempts;
        uint32_t status;
    } cases[] = {
        {&Host::readIlex, 2, ".x.x.x.x", 11, HalStatusWriteFail},
        {&Host::readHazel, 1, ".x.x.x.x", 11, HalStatusWriteFail},
        {&Host::readHazel, 2, ".....x.x", 11, HalStatusWriteFail},
        {&Host::readHazel, 4, ".x.x....", 11, HalStatusWriteFail},
        {&Host::readHazel, 2, ".x.x....", 21, HalStatusWriteFail},  // shared scans from the 11th on
        {&Host::readHazel, 4, ".....x.x", 21, HalStatusWriteFail},
        {&Host::readHazel, 255, ".x.x.x.x", 11, HalStatusCfgInvalid},  // nothing to probe
    };
    for (const auto& c : cases) {
        Host host(c.node, boards::kVosk);
        fitCards(c.cards);
        for (int attempt = 0; attempt < c.attempts; ++attempt) {
            ASSERT_EQ((host.*c.read)(kLeft), failed(c.status)) << c.node << " at " << attempt;
        }
        // Once the attempts are used up, a read fails at once and sends nothing more.
        EXPECT_EQ((host.*c.read)(kLeft), failed(HalStatusNotAvail));
        EXPECT_TRUE(bus().transfers().empty());
    }
}

TEST(PmcDisks, Node2FallsBackOnNode1sControllerAndTakesItsFlaggedDisks) {
    Host host(2);
    fitCards(".x.x");
    // Ports 3 and 2 are among node 1's pairs and not among node 2's, so ten scans fail before the
    // shared one succeeds. Slot 0 then belongs to node 1, which is why 37 is the result and not
    // 50.
    host.fitController(3, 2)
        .addDisk(0, {.slot = 0, .degrees = 50})
        .addDisk(1, {.slot = 4, .degrees = 37, .flags = 0x02});

    for (int attempt = 0; attempt < 10; ++attempt) {
        ASSERT_EQ(host.readHazel(kLeft), failed(HalStatusWriteFail));
    }
    EXPECT_EQ(host.readHazel(kLeft), failed(HalStatusCfgInvalid));
    EXPECT_EQ(host.readHazel(kLeft), valid(37));
}

// Builds one letter per slot and compares the whole string, so a slot in two groups would show as
// an extra letter. No slot may fall into the front group.
TEST(PmcDisks, SlotFlagsNodeAndCardsDecideADisksGroup) {
    // The group of slots 0 to 24, then of the flagged slots 4 to 7.
    const struct {
        uint8_t node, sharedN2, sharedN4;
        const char* cards;
        const char* groups;
    } cases[] = {
        {1, 1, 1, ".....x.x", "LLLLLLLLMMMMMMMMRRRRRRRR-RRRR"},
        {1, 0, 0, ".x.x....", "LLLLLLLLMMMMMMMMRRRRRRRR-----"},
        {2, 0, 1, ".x.x.x.x", "LLLLLLLLMMMMMMMMRRRRRRRR-RRRR"},
        {2, 1, 0, "........", "----LLLLMMMMMMMMRRRRRRRR-LLLL"},
        {3, 1, 1, ".x.x....", "LLLLLLLLMMMMMMMMRRRRRRRR-RRRR"},
        {3, 0, 0, ".....x.x", "LLLLLLLLMMMMMMMMRRRRRRRR-----"},
        {4, 1, 0, ".x.x.x.x", "LLLLLLLLMMMMMMMMRRRRRRRR-RRRR"},
        {4, 0, 1, "........", "----LLLLMMMMMMMMRRRRRRRR-----"},
        {9, 1, 1, ".x.x.x.x", "LLLLLLLLMMMMMMMMRRRRRRRR-RRRR"},
    };
    for (const auto& c : cases) {
        fitCards(c.cards);
        const PmcScanState state{0, 1, c.node, 0, 0, 0, c.sharedN2, c.sharedN4, 0};
        const auto groupOf = [&](uint8_t slot, uint8_t flags) {
            Request request;
            request.readBuffer[0] = slot;
            request.readBuffer[1] = flags;
            std::string letters;
            for (auto [type, letter] : {std::pair{kLeft, 'L'},
                                        {kMiddle, 'M'},
                                        {kRight, 'R'},
                                        {SensorDataTypeHddFrontTemp, 'F'}}) {
                // A return value of 0 means that the disk belongs to the sensor.
                if (SIVO_PmcHddBelongsToSensor(&request.hal, type, &state) == 0) letters += letter;
            }
            return letters.empty() ? "-" : letters;
        };
        std::string groups;
        // 0xC1 has neither 0x02 nor 0x20 set, so these slots count as unflagged. The next line
        // gives odd slots 0x02 and even slots 0x20, as either bit alone must be enough.
        for (uint8_t slot = 0; slot <= 24; ++slot) groups += groupOf(slot, 0xC1);
        for (uint8_t slot = 4; slot <= 7; ++slot) groups += groupOf(slot, slot % 2 ? 0x02 : 0x20);
        EXPECT_EQ(groups, c.groups) << "node " << +c.node << ", cards " << c.cards;
    }
}

TEST(PmcDisks, TheCardPatternNeedsAValidListOfFourOrEight) {
    const struct {
        const char* cards;
        int nodes1And2, nodes3And4;
    } cases[] = {
        {".x.x", 1, 0},     {".x.x.x", 0, 0}, {".x.x.x.x.", 0, 0}, {"xx.x...x", 0, 0},
        {".xxx.x..", 0, 0}, {"", 0, 0},       {".x.x.x.x", 1, 1},
    };
    for (const auto& c : cases) {
        fitCards(c.cards);
        EXPECT_EQ(SIVO_N1N2LeftBp4sRightNot(), c.nodes1And2) << c.cards;
        EXPECT_EQ(SIVO_N3N4LeftBp4sRightNot(), c.nodes3And4) << c.cards;
    }
    // The cards of the last case are still fitted and would match, so the 0 comes from ucValid
    // alone.
    g_stCurrentCardCfgInfo.ucValid = 2;
    EXPECT_EQ(SIVO_N1N2LeftBp4sRightNot(), 0);
}

TEST(PmcDisks, LomaGroupsGoByBoardSlotAndDiskType) {
    const struct {
        uint32_t dataType;
        BoardId board;
        uint8_t diskType;
        bool nairnQuery;
        const char* slots;
    } cases[] = {
        {SensorDataTypeLomaHddLeftTemp, boards::kNairn, 0, false, "xx.............."},
        {SensorDataTypeLomaHddRightTemp, 0, 0, false, "..xxxx.........."},
        {SensorDataTypeLomaHddFrontTemp, boards::kMarlow, 0, false, "xxxx............"},
        {SensorDataTypeLomaHddFrontTemp, boards::kNairn, 0, true, "xxxxxxxxxxxxxxx."},
        {SensorDataTypeLomaSddTemp, boards::kMarlow, 2, false, "xxxx............"},
        {SensorDataTypeLomaSddTemp, boards::kNairn, 2, true, "xx.............."},
        {SensorDataTypeLomaSddTemp, boards::kOban, 2, false, "xxxxxx.........."},
        // Another disk type, a query that fails, a board without the group, another data type.
        {SensorDataTypeLomaSddTemp, boards::kOban, 0, false, "................"},
        {SensorDataTypeLomaHddLeftTemp, 0, 0, true, "................"},
        {SensorDataTypeLomaHddFrontTemp, boards::kOban, 0, false, "................"},
        {kLeft, boards::kMarlow, 0, false, "................"},
    };
    for (const auto& c : cases) {
        Host host(0, c.board);
        std::string slots;
        for (uint8_t slot = 0; slot < 16; ++slot) {
            // Disk 9 is fitted again with the next slot, so the controller has one disk at a time
            // and a valid 40 means that this slot is in the group. The controller sits at the
            // described address, as this reader does not search for it.
            host.board.chip<PmcController>().addDisk(9, {.slot = slot, .degrees = 40});
            (c.nairnQuery ? diskSlots.nairnTypes : diskSlots.types)[slot] = c.diskType;
            slots += host.readLoma(c.dataType) == valid(40) ? 'x' : '.';
        }
        EXPECT_EQ(slots, c.slots) << "data type " << c.dataType;
    }
}

TEST(PmcDisks, ADriveIsSkippedByTheSensorOfTheOtherSide) {
    const struct {
        uint8_t backplane;
        uint32_t slot;
        bool rear, complains;
    } cases[] = {
        {0x20, 8, false, false}, {0x20, 9, true, false}, {0x07, 8, true, false},
        {0xEA, 9, false, false}, {0x51, 9, false, true},
    };
    // A position of 0x80 means the rear and 0x7F the front. Backplane 0x20 does not go by this
    // table: its slot 8 counts as front in spite of the 0x80, and slot 9 as rear without any entry
    // or complaint.
    diskSlots.positions = {{{8, 0x20}, 0x80}, {{8, 0x07}, 0x80}, {{9, 0xEA}, 0x7F}};
    for (const auto& c : cases) {
        standin::fitBackplanes({standin::fitted(c.backplane)});
        standin::clearLog();
        // NVMe sensors skip every drive in these cases and left sensors skip none. Where the
        // position is missing, the two calls together log a single warning, and the drive is then
        // treated as a front one.
        EXPECT_EQ(SIVO_SenNeedPmcDriveSkip(c.slot, SensorDataTypeHddNvmeTemp, 8), 1);
        EXPECT_EQ(SIVO_SenNeedPmcDriveSkip(c.slot, kLeft, 8), 0);
        EXPECT_EQ(loggedAt(DiagWarning), c.complains ? Texts{"Failed to get PosNum"} : Texts{});
        EXPECT_EQ(SIVO_SenNeedPmcDriveSkip(c.slot, SensorDataTypeHddFrontTemp, 8), c.rear);
        EXPECT_EQ(SIVO_SenNeedPmcDriveSkip(c.slot, SensorDataTypeHddRearTemp, 8), !c.rear);
    }
}

}  // namespace
