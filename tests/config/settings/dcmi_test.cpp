/*
 * Checks that the DCMI record moves its thermal limits just when feature switch 47 is 1, and that
 * such a load sets a flag and posts two semaphores, while a save or a failed load does neither.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/settings/settings.h"
#include "platform/power_limit.h"
#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;

constexpr RecordPair kDcmi{Dcmicfg_LoadFile, Dcmicfg_SaveFile, DcmicfgSize};

// The flag, and the posts of each semaphore.
std::tuple<int, int, int> announcements() {
    // sem_getvalue reads the count without taking a post, so repeated checks don't disturb each
    // other.
    int set = 0, active = 0;
    sem_getvalue(&m_DCMI_SetPowerLimit, &set);
    sem_getvalue(&m_DCMI_ActivePowerLimit, &active);
    return {g_bRestorePwrLimit, set, active};
}

TEST(Dcmi, MovesOnlyThePowerLimitUnlessTheSwitchIsExactlyOne) {
    for (uint32_t featureSwitch : {0, 2}) {
        RecordFile file(kDcmi, "[DCMIConfiguration/ThermalCfg/0]\nValid=7\n");
        g_corefeatures[47] = featureSwitch;
        EXPECT_EQ(file.loadedExtents(), std::vector{Extent(0, 14)});
        // A save that skips the thermal part must leave its stored keys alone, so Valid=7
        // survives.
        ASSERT_EQ(file.save(), 0);
        EXPECT_EQ(file.keys().size(), 6U);
        EXPECT_EQ(file.stored("DCMIConfiguration/ThermalCfg/0", "Valid"), "7");
        EXPECT_EQ(announcements(), std::tuple(0, 0, 0));
    }
}

TEST(Dcmi, EachLoadOfThermalLimitsWakesThePowerLimitHandling) {
    RecordFile file(kDcmi);
    g_corefeatures[47] = 1;
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(announcements(), std::tuple(0, 0, 0));

    ASSERT_EQ(file.load(), 0);
    ASSERT_EQ(file.load(), 0);
    // Two loads leave two posts on each semaphore, while the flag stays at 1.
    EXPECT_EQ(announcements(), std::tuple(1, 2, 2));

    g_bRestorePwrLimit = 0;
    std::filesystem::remove(file.path());
    ASSERT_EQ(file.load(), -1);
    EXPECT_EQ(announcements(), std::tuple(0, 2, 2));
}

}  // namespace
