/*
 * Checks the table of four network interfaces: the swap of the two Ethernet channels, the order of
 * keys and queries, and the bytes touched. The table starts at 37081 in a larger image, with 21
 * bytes for each interface: a 16-byte name, then Chtype, Enabled, Chnum, Ethindex and Up_Status.
 */
#include <gtest/gtest.h>

#include "config/settings/settings.h"
#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;

constexpr RecordPair kInterfaces{LANIfcConfig_LoadFile, LANIfcConfig_SaveFile,
                                 LanIfcConfigPosition + LanIfcConfigSize};

// The keys and queries of the last operation, without their sections.
std::string order() {
    std::string names;
    for (const standin::Call& call : standin::calls) {
        names += (call.key.empty() ? call.function : call.key) + " ";
    }
    return names;
}

TEST(Interfaces, EthernetChannelsAreSwappedOnGenerationFiveAndForCustomerTen) {
    // Index 0 is the normal case and index 1 the swapped one. The swap exchanges Chtype and Chnum,
    // 1 and 1 against 2 and 8, while Ethindex stays with the name.
    const Image eth0[] = {{1, 0, 1, 0, 0}, {2, 0, 8, 0, 0}};
    const Image eth1[] = {{2, 0, 8, 1, 0}, {1, 0, 1, 1, 0}};
    RecordFile file(kInterfaces);
    for (const auto& [generation, customer, swapped] :
         {std::tuple{3, 0, false}, {5, 0, true}, {3, 10, true}, {5, 10, true}}) {
        standin::identity.productGeneration = generation;
        standin::identity.customerId = customer;
        ASSERT_EQ(file.load(), 0);
        EXPECT_EQ(file.image(37097, 5), eth0[swapped]);
        EXPECT_EQ(file.image(37118, 5), eth1[swapped]);
        EXPECT_EQ(file.image(37139, 5), (Image{1, 0, 1, 1, 0}));
        EXPECT_EQ(file.image(37160, 5), (Image{3, 0, 1, 3, 0}));
    }
    EXPECT_EQ((Lines{file.text(37081, 16), file.text(37102, 16), file.text(37123, 16),
                     file.text(37144, 16)}),
              (Lines{"eth0", "eth1", "bond0", "wifi0"}));
}

TEST(Interfaces, ALoadHasItsOwnOrderAndASaveGoesInRecordOrder) {
    const std::string entry = "ifname Chtype Enabled Chnum Ethindex Up_Status ";
    RecordFile file(kInterfaces);
    standin::identity.customerId = 10;  // the generation is asked for all the same
    ASSERT_EQ(file.load(), 0);
    // The generation query comes before Chnum and Chtype, the two keys whose defaults depend on
    // it. They sit at different places in the first two entries; the last two follow record order.
    EXPECT_EQ(order(),
              "IniLoadFile TARN_GetCustomerId "
              "ifname Enabled TARN_GetProductGenerationId Chnum Chtype Ethindex Up_Status "
              "ifname Enabled Ethindex Up_Status TARN_GetProductGenerationId Chnum Chtype " +
                  entry + entry + "IniCloseFile ");
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(order(),
              "IniLoadFile " + entry + entry + entry + entry + "IniSaveFile IniCloseFile ");
}

TEST(Interfaces, TouchOnlyTheirTable) {
    RecordFile file(kInterfaces);
    // Four entries of 21 bytes make 84, and no byte before the table may change.
    EXPECT_EQ(file.loadedExtents(), std::vector{Extent(37081, 84)});
    EXPECT_TRUE(file.survivesRoundTrip());
    EXPECT_EQ(file.extentOf("LANIfcConfig/LanIfcConfig/0", "Enabled"), Extent(37098, 1));
    EXPECT_EQ(file.extentOf("LANIfcConfig/LanIfcConfig/1", "Up_Status"), Extent(37122, 1));
}

}  // namespace
