#include "standin/gpu.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::gpus;
using standin::identity;

TEST(GpuPower, TakesTheLastValidRowThatBeginsWithTheSensorsName) {
    const struct {
        BoardId id;
        const char* name;
        uint8_t m;
        Reading reading;
    } cases[] = {
        {0x81050306, "GPU_POWER_9", 2, valid(150)},
        {0x81050306, "GPU_POWER_9", 1, valid(44)},
        {0x81050306, "GPU_POWER_9", 0, rejected(HalStatusCfgInvalid)},
        {0x81050306, "GPU_POWER_1", 1, valid(112)},
        {0x81050306, "GPU_POWER_22", 1, failed(HalStatusReadFail)},
        {0x81050306, "GPU_POWER_13", 1, failed(HalStatusNotAvail)},
        {0x60050102, "GPU_POWER_1", 1, valid(101)},
        {0x60050102, "GPU_POWER_9", 1, failed(HalStatusNotAvail)},
        {0x81050307, "GPU_POWER_9", 1, rejected(HalStatusCfgInvalid)},
    };
    for (const auto& c : cases) {
        Board board(c.id, device("SINGLE_GPU_POWER").sensor("POWER").name(c.name));
        g_astSingleGpuPowerInfo[0] = {0, {101, 0}, 1};
        g_astSingleGpuPowerInfo[8] = {0, {0x2C, 0x01}, 1};
        g_astSingleGpuPowerInfo[9] = {0, {210, 0}, 1};
        g_astSingleGpuPowerInfo[11] = {0, {112, 0}, 1};
        g_astSingleGpuPowerInfo[12] = {0, {113, 0}, 2};
        g_astSingleGpuPowerInfo[21] = {0, {0, 0}, 1};
        board.info().M_LSB = c.m;
        EXPECT_EQ(board.read(0, HalStatusCfgInvalid), c.reading) << c.name;
    }
}

TEST(GpuHbm, ShiftsTheHottestOfTheNodesGroupByItsReference) {
    const struct {
        std::optional<uint8_t> node;
        bool fourGpus;
        const char* name;
        Reading reading;
    } cases[] = {
        {2, false, "GPU_HBM_3", valid(61)},
        {1, false, "GPU_HBM_3", valid(52)},
        {1, true, "GPU_HBM_3", valid(52)},
        {1, false, "GPU_HBM_1", failed(HalStatusReadFail)},
        {1, true, "GPU_HBM_1", failed(HalStatusNotAvail)},
        {std::nullopt, false, "GPU_HBM_3", failed(HalStatusReadFail)},
    };
    for (const auto& c : cases) {
        Board board(boards::kBirchTovra, device("HBM_TEMP").sensor().name(c.name));
        identity.nodeBoardId = c.node;
        identity.fourGpuNodeBoard = c.fourGpus;
        g_astGpuHBMTempInfo[6] = {0, 80, 0, 1};
        g_astGpuHBMTempInfo[11] = {0, 78, 50, 1};
        g_astGpuHBMTempInfo[14] = {0, 95, 60, 1};
        g_astGpuHBMTempInfo[15] = {0, 90, 71, 1};
        g_astGpuHBMTempInfo[16] = {0, 85, 71, 1};
        g_astGpuHBMTempInfo[17] = {0, 95, 99, 0};
        EXPECT_EQ(board.read(0, HalStatusCfgInvalid), c.reading) << c.name;
    }
    Board other(boards::kAshby, device("HBM_TEMP").sensor().name("GPU_HBM_3"));
    EXPECT_EQ(other.read(), valid(kStale));
}

DeviceXml delta(const char* type, int index) {
    return device("NVIDIA_GPU_TEMP")
        .bus(2)
        .slave(0x9E)
        .sensor()
        .reg(0x55)
        .with("delta_type", type)
        .with("delta_index", index);
}

TEST(GpuBaseboard, TheTypeAndIndexChooseTheServicesCode) {
    const struct {
        const char* type;
        std::pair<int, int> query;
        uint8_t answer;
        Reading reading;
    } cases[] = {
        {"DElTA_GPU_TEMP", {0x00, 2}, 101, valid(101)},
        {"DElTA_GPU_TEMP", {0x00, 2}, 0xFF, failed(HalStatusReadFail, 0xFF)},
        {"DElTA_GPU_TEMP", {0x00, 3}, 50, rejected(HalStatusReadFail)},
        {"DElTA_NVLINK", {0x23, 2}, 100, valid(100)},
        {"DElTA_NVLINK", {0x23, 2}, 101, rejected(HalStatusReadFail)},
        {"DElTA_SWITCH", {0x12, 0}, 51, valid(51)},
        {"DElTA_FPGA", {0x23, 0}, 52, valid(52)},
        {"DELTA_OUTLET", {0x17, 0}, 53, valid(53)},
    };
    for (const auto& c : cases) {
        Board board(delta(c.type, 2));
        gpus.baseboard[c.query] = c.answer;
        EXPECT_EQ(board.read(0, HalStatusNotAvail), failed(HalStatusNotAvail, kStale));
        EXPECT_EQ(board.read(0, HalStatusCfgInvalid), c.reading) << c.type;
    }
}

TEST(GpuBaseboard, NeedsAllTenHotSwapControllersAndAKnownType) {
    Board board(delta("DElTA_HSC", 2));
    for (int code = 0x17; code <= 0x21; ++code) gpus.baseboard[{code, 0}] = code + 7;
    EXPECT_EQ(board.read(), valid(39));
    gpus.baseboard[{0x17, 0}] = 60;
    EXPECT_EQ(board.read(), valid(60));
    gpus.baseboard.erase({0x1D, 0});
    EXPECT_EQ(board.read(), rejected(HalStatusReadFail));

    board.sensor().aucPriCfg[1] = 7;
    EXPECT_EQ(board.read(), rejected());
    EXPECT_TRUE(logged(DiagWarning, "SIVO_SenDeltaReadTemp Invalid Type:7"));
}

TEST(GpuBaseboard, OneCustomerReadsTheGpusOfTwoBoardsOverTheBus) {
    Board board(delta("DElTA_GPU_TEMP", 2));
    board.chip().set(0x00, {66});
    gpus.baseboard[{0, 2}] = 50;
    const std::tuple<uint32_t, BoardId, uint8_t> cases[] = {
        {1, 0x81050504, 50}, {2, 0x81051507, 50}, {2, 0x81050504, 66}, {2, 0x81051506, 66}};
    for (const auto& [customer, id, degrees] : cases) {
        identity.customerId = customer;
        identity.boardId = id;
        EXPECT_EQ(board.read(), valid(degrees));
    }
    bus().failAll();
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
    board.route().ucSwitchLevel = 4;
    EXPECT_EQ(board.read(), failed(HalStatusNotAvail));
}

}  // namespace
