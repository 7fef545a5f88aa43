#include "sensor/platform/nvme_yarra.h"

#include "tests/sensor/platform/nvme_support.hpp"

namespace {

using namespace testing_support;

// Sensor n has location n, and riser n sits behind port n + 1.
class NvmeYarra : public NvmeTest {
protected:
    void start(const std::vector<BoardCard>& risers) {
        for (uint8_t port = 1; port <= 5; ++port) {
            g_astYarra_NVME_I2C_Device_Cfg[port - 1] = {7, 0x11, 3, {0xE0, 9, 9}, {port, 9, 9}, {}};
        }
        standin::cards.risers = risers;
        standin::fitBackplanes({notFitted(), fitted(0xD8)});
        board.initSensor(0);
        board.initSensor(1);
    }

    Paths walked(int sensor) {
        board.read(sensor);
        return takePaths();
    }

    static Paths walk(uint8_t riserPort, uint8_t multiplexer, int count) {
        const Path riser{{0xE0, riserPort}};
        return joined({{riser}, portsOf(riser, multiplexer, count)});
    }

    Board board{
        device("NVME_GALEN").sensor().with("location", 0).sensor().with("location", 1).sensor()};
};

TEST_F(NvmeYarra, TheLocationAndTheDaughterBoardChooseTheRoutes) {
    start({fitted(0xD1), notFitted(0xD1), fitted(0x20), fitted(0xD0), fitted(0xD1)});
    EXPECT_EQ(loggedAt(DiagInfo).back(), "NVMe Controller Cout :6 \n");
    EXPECT_EQ(walked(0), walk(1, 0xE4, 4));
    EXPECT_EQ(walked(1), walk(5, 0xE4, 4));

    standin::nvmeServices.daughterBoard = true;
    EXPECT_EQ(walked(0), joined({walk(1, 0xE4, 4), walk(4, 0xE2, 8)}));
    EXPECT_EQ(walked(1), joined({walk(3, 0xE4, 8), walk(3, 0xE4, 8), walk(3, 0xE4, 8)}));
    EXPECT_EQ(walked(2), Paths{});

    standin::fitBackplanes({notFitted(0xD8), fitted(0xD9)});
    EXPECT_EQ(board.read(1, HalStatusCfgInvalid), failed(HalStatusCfgInvalid, 0));
    EXPECT_EQ(takePaths(), Paths{});
}

TEST_F(NvmeYarra, ReportsTheHottestDriveAndCorrectsOnlySensorReadings) {
    start({fitted(0xD1)});
    const struct {
        int managed, fromSensor;
        uint8_t reading;
    } cases[] = {{41, -55, 41}, {41, 52, 42}, {-2, 5, 0}};
    for (const auto& c : cases) {
        fitManagedDrive(7, {{0xE0, 1}, {0xE4, 1}}, c.managed);
        fitSensorDrive(7, {{0xE0, 1}, {0xE4, 4}}, c.fromSensor);
        EXPECT_EQ(board.read(0, HalStatusNotAvail), validByte(c.reading));
    }
}

TEST_F(NvmeYarra, AFailedMultiplexerCountsOnlyWhenNothingWasRead) {
    start({fitted(0xD1)});
    fitManagedDrive(7, {{0xE0, 1}, {0xE4, 2}}, 41);
    bus().failTransfer(0);  // the riser
    EXPECT_EQ(board.read(0), failed(HalStatusReadFail, 0));
    EXPECT_EQ(bus().transfers().size(), 1U);

    bus().failTransfer(1);  // its first port
    EXPECT_EQ(board.read(0), validByte(41));

    bus().failWhen([](const auto& transfer) { return transfer.header.PortVal[1] == 2; });
    EXPECT_EQ(board.read(0), failed(HalStatusReadFail, 0));
}

TEST_F(NvmeYarra, SurvivesMissingListsAndEndlessInitialisation) {
    standin::cards.risers.reset();
    EXPECT_EQ(NVMeTempInit_Yarra(nullptr), 0);
    EXPECT_EQ(walked(0), Paths{});
    standin::cards.backplanes.reset();
    EXPECT_EQ(board.read(0), rejected());
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"Get PCIE map is failed .\n", "Get BP Card Info is failed .\n"}));

    start({fitted(0xD0), fitted(0xD1)});
    for (int i = 0; i < 200; ++i) NVMeControllerInit();
    EXPECT_EQ(loggedAt(DiagInfo).back(), "NVMe Controller Cout :255 \n");
    EXPECT_EQ(walked(0), walk(1, 0xE2, 8));
}

}  // namespace
