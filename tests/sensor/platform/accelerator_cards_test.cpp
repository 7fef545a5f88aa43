#include "standin/pcie_card_services.hpp"
#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;

TEST(AcceleratorCards, ThreeModelsAreLookedUpByTheSensorsSlotIndex) {
    const struct {
        const char* model;
        int slot;
        Reading reading;
    } cases[] = {
        {"Intel_VC_FH 2", 1, validByte(51)},
        {"Intel_VC_FEC", 8, validByte(58)},
        {"4G LTE Card", 8, validByte(58)},
        {"4G LTE Card", 0, failed(HalStatusReadFail, kStale)},
        {"4G LTE Card", 9, failed(HalStatusReadFail, kStale)},
    };
    for (const auto& c : cases) {
        Board board(cardSensor().with("pcie_slot_index", c.slot));
        std::strcpy(fitCard(4).szCardName, c.model);
        g_astPCIECardTempInfo[0].ucTemp = 51;
        g_astPCIECardTempInfo[7].ucTemp = 58;
        EXPECT_EQ(board.read(), c.reading);
    }
}

// Its registers are named by the second byte of a command.
struct MainChip : standin::RegisterMap {
    bool write(std::span<const uint8_t> bytes) override {
        return bytes.size() == 2 && bytes[0] == 0x52 && RegisterMap::write(bytes.subspan(1));
    }
};

TEST(AcceleratorCards, OthersGiveTheHottestOfTheThreeTemperaturesThatWereRead) {
    const struct {
        uint8_t high, low, second, third;
        std::vector<size_t> failing;
        Reading reading;
    } cases[] = {
        {0x20, 0xE0, 50, 60, {}, valid(65)},  // 65.75
        {0x10, 0x00, 50, 40, {3, 5}, valid(50)},
        {0x10, 0x00, 50, 200, {}, valid(200)},
        {0x20, 0xE0, 50, 40, {0}, valid(50)},
        {0x20, 0xE0, 50, 40, {1, 2}, valid(40)},
        {0xFF, 0x20, 50, 40, {2, 4}, valid(0xFFFF)},  // -1.75
        {0x20, 0xE0, 50, 40, {1, 2, 4}, failed(HalStatusWriteFail)},
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        fitCard(4);
        bus().add<MainChip>(onCard(0xC0)).set(0x84, {c.high}).set(0x85, {c.low});
        auto& diodes = bus().add({5, 0x98, {{0xE0, 3}, {0xE6, 2}}});
        diodes.set(0x01, {c.second}).set(0x10, {0xE0}).set(0x23, {c.third}).set(0x24, {0xE0});
        for (size_t transfer : c.failing) bus().failTransfer(transfer);
        EXPECT_EQ(board.read(0, HalStatusReadFail), c.reading);
        EXPECT_EQ(bus().transfers().size(), 6U);
        EXPECT_EQ(board.route().ucSwitchSlave[1], 0xE6);
    }
}

}  // namespace
