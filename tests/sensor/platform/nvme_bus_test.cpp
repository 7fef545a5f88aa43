#include "sensor/platform/nvme_bus.h"

#include "tests/sensor/platform/nvme_support.hpp"

namespace {

using namespace testing_support;
using NvmeBus = NvmeTest;
using Outcome = std::pair<int, int>;  // the result and the degrees

Outcome readBus(uint8_t kind = 5, uint8_t muxPort = 3, uint8_t busNumber = 6) {
    uint16_t word = 0x5555;
    const int result = NVMeTempReadOneBus(busNumber, muxPort, 0xE0, kind, &word);
    return {result, static_cast<int16_t>(word)};
}

Path port(uint8_t number) { return {{0xE0, 3}, {0xE4, number}}; }

TEST_F(NvmeBus, TheKindAndTheBoardChooseThePositions) {
    const struct {
        BoardId board;
        uint8_t kind, muxPort;
        Paths walked;
    } cases[] = {
        {boards::kUley1304, 1, 3, portsOf({{0xE0, 3}}, 0xE2, 8)},
        {boards::kUley1304, 5, 3, portsOf({{0xE0, 3}}, 0xE4, 4)},
        {boards::kUley1304, 11, 0, portsOf({}, 0xE4, 4)},
        {boards::kUley1304, 0, 3, portsOf({{0xE0, 3}}, 0xE8, 4)},
        {boards::kPinto3204, 1, 3, {Path{{0xE0, 3}}}},
        {boards::kDunmore, 1, 0, {Path{}}},
    };
    for (const auto& c : cases) {
        standin::identity.boardId = c.board;
        EXPECT_EQ(readBus(c.kind, c.muxPort), Outcome(5, -128));
        EXPECT_EQ(takePaths(), c.walked);
    }
}

TEST_F(NvmeBus, CorrectsSensorReadingsAndKeepsTheSignedMaximum) {
    const std::pair<int, int> cases[] = {{30, 20}, {-49, -59}, {-50, -60}, {-128, -60}};
    for (const auto& [held, read] : cases) {
        fitSensorDrive(6, port(3), held);
        EXPECT_EQ(readBus(), Outcome(0, read));
    }
    fitManagedDrive(6, port(1), 30);
    bus().remove({6, 0xA6, port(1)});  // NVMe-MI alone shows a drive too
    EXPECT_EQ(readBus(), Outcome(0, 30));
}

TEST_F(NvmeBus, WaitsForADriveWhosePositionWasLastSeenEmptyOnAnyBus) {
    const std::vector<uint64_t> kOneWait{100'000};
    fitManagedDrive(6, port(4), 30);
    readBus();
    EXPECT_EQ(takePauses(), kOneWait);
    readBus();
    EXPECT_TRUE(takePauses().empty());

    readBus(5, 3, 9);
    readBus();
    EXPECT_EQ(takePauses(), kOneWait);
}

TEST_F(NvmeBus, FailsForUnreadableDrivesOrAPathThatDoesNotOpen) {
    standin::identity.boardId = boards::kQuorn3803;  // where bus 6 is bus 5
    fitManagedDrive(5, port(1), 0x80);
    EXPECT_EQ(readBus(), Outcome(-1, -128));
    EXPECT_TRUE(logged(DiagCritical, "Failed to read Temperature: bus[5], SlaveAddr[0xd4], -1!"));

    fitManagedDrive(5, port(1), 30);
    bus().failWhen([](const auto& transfer) { return transfer.address.path == port(2); });
    EXPECT_EQ(readBus(), Outcome(-1, 0));
    EXPECT_TRUE(logged(DiagCritical, "I2c Route Faild: bus:5 addr:(e0,e4) port:(3,2)"));
}

}  // namespace
