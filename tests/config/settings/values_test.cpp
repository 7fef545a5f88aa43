// How signed numbers, booleans and texts pass between record and file.
#include <gtest/gtest.h>

#include "config/settings/settings.h"
#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;

TEST(Values, BridgeStateIsSavedZeroExtended) {
    RecordFile file({BridgeMgmtSHM_LoadFile, BridgeMgmtSHM_SaveFile, BridgeMgmtSHMSize},
                    "[BridgeManagementConfiguration]\nState=-1\n");
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.calls()[1], "IniGetSInt BridgeManagementConfiguration:State=1");
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.calls()[1], "IniSetSInt BridgeManagementConfiguration:State=255");
}

TEST(Values, OpmaOffsetIsSavedSignExtended) {
    const std::string section = "OPMAConfiguration/SensorOffsetInfo/0";
    RecordFile file({OPMAConfig_LoadFile, OPMAConfig_SaveFile, OPMAConfigurationSize});
    for (const auto& [stored, byte, saved] :
         {std::tuple{"-5", 0xFB, "-5"}, {"200", 0xC8, "-56"}, {"127", 0x7F, "127"}}) {
        file.write("[" + section + "]\nOffset=" + stored);
        ASSERT_EQ(file.load(), 0);
        EXPECT_EQ(file[2], byte);
        ASSERT_EQ(file.save(), 0);
        EXPECT_EQ(file.stored(section, "Offset"), saved);
    }
}

TEST(Values, ABooleanKeepsAllItsBits) {
    RecordFile file({RMCPlus1_LoadFile, RMCPlus1_SaveFile, RMCPPlusConfigurationSize},
                    "[RMCPPlus1Configuration]\nLockKey/0=0x01000002\n");
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.calls()[1], "IniGetBool RMCPPlus1Configuration:LockKey/0=0");
    EXPECT_EQ(file.image(0, 4), (Image{2, 0, 0, 1}));
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.calls()[1], "IniSetBool RMCPPlus1Configuration:LockKey/0=16777218");
}

TEST(Values, ATextEndsAtItsNulOrAtTheEndOfItsField) {
    RecordFile file({SMConfig_LoadFile, SMConfig_SaveFile, SMConfigSize},
                    "[SerialCfgParams]\nModemEscapeSeq=12345678\nModemDialCmd=\n");
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.text(85, 15), "123456ATH");
    EXPECT_EQ(file.image(100, 9), Image(9, 0)) << "an empty text is not an absent one";

    file.putText(95, "old");  // after the NUL of "ATH"
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.stored("SerialCfgParams", "ModemEscapeSeq"), "123456");
    EXPECT_EQ(file.stored("SerialCfgParams", "ModemHangup"), "ATH");
}

}  // namespace
