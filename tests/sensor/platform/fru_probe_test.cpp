#include "sensor/platform/fru_probe.h"

#include "platform/bmc_info.h"
#include "platform/fru.h"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

void list(int instance, std::span<BmcFruDevice> devices) {
    BmcInfo& bmc = g_BMCInfo[instance];
    for (BmcFruDevice& fru : devices) bmc.apstFru[bmc.ucFruCnt++] = &fru;
}

TEST(FruProbe, WritesBackOnlyWhatItHasRead) {
    BmcFruDevice devices[] = {
        {2, 6, 0xA4, 4, {}, {}},  // has too many levels
        {1, 6, 0xA2, 0, {}, {}},  // does not answer
        {0, 6, 0xA0, 3, {0xE0, 0xE2, 0xE4}, {1, 2, 3}},
        {0, 6, 0xA6, 0, {}, {}},
    };
    list(1, devices);
    const standin::Address eeprom{6, 0xA0, {{0xE0, 1}, {0xE2, 2}, {0xE4, 3}}};
    // Its first four bytes, whatever address it is sent.
    struct Eeprom : standin::RegisterMap {
        bool write(std::span<const uint8_t>) override { return true; }
    };
    bus().add<Eeprom>(eeprom).set(0, {0x01, 0x02, 0x03, 0xFA});

    for (int call = 0; call < 3; ++call) SIVO_SenEEPROMStatusRead_Fennel(1);

    const std::vector<standin::Transfer> seen = bus().transfers();
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].written, (Bytes{0, 0}));
    EXPECT_EQ(seen[0].readLength, 4U);
    EXPECT_EQ(seen[1].address, eeprom);
    EXPECT_EQ(seen[1].written, (Bytes{0, 0, 0x01, 0x02, 0x03, 0xFA}));
    EXPECT_EQ(seen[1].readLength, 1U);
    EXPECT_EQ(seen[2].address, (standin::Address{6, 0xA2}));
}

TEST(FruProbe, EveryCallUsesUpOneOfEighteenIds) {
    BmcFruDevice devices[5] = {};
    const uint8_t ids[] = {18, 17, 6, 5, 0};
    for (int i = 0; i < 5; ++i) devices[i].ucFruId = devices[i].ucBusNum = ids[i];
    list(0, devices);
    g_uiFRUReadError = 1 << 5;

    std::vector<std::pair<int, int>> probed;  // call and bus
    for (int call = 0; call < 20; ++call) {
        bus().clearTransfers();
        SIVO_SenEEPROMStatusRead_Fennel(0);
        for (const auto& transfer : bus().transfers())
            probed.emplace_back(call, transfer.address.bus);
    }
    EXPECT_EQ(probed, (std::vector<std::pair<int, int>>{{0, 0}, {6, 6}, {17, 17}, {18, 0}}));
}

}  // namespace
