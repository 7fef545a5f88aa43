#include "sensor/framework/card_lookup.h"

#include "standin/cards.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

TEST(CardLookup, FindsABackplaneOrLeavesTheResultsAlone) {
    standin::fitBackplanes({standin::notFitted(), standin::fitted(0x53)});
    // The 7s are markers: neither the index past the table nor the null pointer may overwrite
    // them, not even the result whose pointer was good.
    uint8_t present = 7, type = 7;
    EXPECT_EQ(SIVO_BPTypeGet(2, &present, &type), -1);
    EXPECT_EQ(SIVO_BPTypeGet(1, &present, nullptr), -1);
    EXPECT_EQ(std::pair(+present, +type), std::pair(7, 7));
    const Texts complaints = loggedAt(DiagCritical);
    EXPECT_TRUE(complaints.at(0).ends_with(" DIAG Get Pcie Info  failed !!!\n"));
    EXPECT_TRUE(complaints.at(1).ends_with("  Get pcie Info  failed !!!\n"));

    EXPECT_EQ(SIVO_BPTypeGet(1, &present, &type), 0);
    EXPECT_EQ(std::pair(+present, +type), std::pair(1, 0x53));
    standin::cards.backplanes.reset();
    EXPECT_EQ(SIVO_BPTypeGet(1, &present, &type), -1);
}

TEST(CardLookup, FindsARiserOrLeavesTheTypeAlone) {
    standin::cards.risers = {{standin::fitted(0x98)}};
    // The type comes first and the index second, so beyond asks for riser 1 where just riser 0
    // exists.
    RiserTypeRec beyond{7, 1}, first{7, 0};
    EXPECT_EQ(SIVO_RiserTypeGet(&beyond), -1);
    EXPECT_EQ(SIVO_RiserTypeGet(&first), 0);
    EXPECT_EQ(std::pair(+beyond.ucRiserType, +first.ucRiserType), std::pair(7, 0x98));
    EXPECT_TRUE(logged(DiagCritical, "ucRiserIndex 0 type 152\n"));
    standin::cards.risers.reset();
    EXPECT_EQ(SIVO_RiserTypeGet(&first), -1);
}

TEST(CmpFunc, GivesTheSignedDifference) {
    const uint32_t three = 3, five = 5;
    // The operands are unsigned, so 3 - 5 must come back as -2 and not as a huge number.
    EXPECT_EQ(CmpFunc(&five, &three), 2);
    EXPECT_EQ(CmpFunc(&three, &five), -2);
}

}  // namespace
