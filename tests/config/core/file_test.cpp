// What all record kinds share, shown on the watchdog record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "config/settings/settings.h"
#include "examples/record_kinds.hpp"
#include "platform/power_limit.h"
#include "standin/log.hpp"
#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;

constexpr RecordPair kWatchdog{WDTConfig_LoadFile, WDTConfig_SaveFile, WDTConfigSize};

// Relies on calls() covering just the latest load or save; otherwise an earlier IniLoadFile would
// hide that a later save reused its handle.
bool called(const std::string& function) {
    return std::ranges::count(RecordFile::calls(), function) != 0;
}

TEST(RecordLoad, ReadsEachKeyWithItsDefaultAndCutsWideValues) {
    RecordFile file(kWatchdog, "[WatchdogCfg]\nTmrActions=300\nInitCountDown=66536\n");
    ASSERT_EQ(file.load(), 0);
    // TmrUse is absent and takes its default 128, 0x80. TmrActions keeps the low byte of 300, 300
    // - 256 = 44. InitCountDown keeps 16 bits, 66536 - 65536 = 1000 = 0x03E8, stored low byte
    // first.
    EXPECT_EQ(file.image(), (Image{0x80, 44, 0, 0, 0xE8, 0x03}));
    EXPECT_EQ(file.calls(), (Lines{
                                "IniLoadFile",
                                "IniGetUInt WatchdogCfg:TmrUse=128",
                                "IniGetUInt WatchdogCfg:TmrActions=0",
                                "IniGetUInt WatchdogCfg:PreTimeOutInterval=0",
                                "IniGetUInt WatchdogCfg:ExpirationFlag=0",
                                "IniGetUInt WatchdogCfg:InitCountDown=0",
                                "IniCloseFile",
                            }));
}

TEST(RecordSave, WritesEveryKeyAndKeepsTheOthers) {
    RecordFile file(kWatchdog, "[WatchdogCfg]\nOwner=bios\nTmrActions=9\n");
    // The last two bytes are 0xFDE8, low byte first, which is the 65000 expected below. TmrActions
    // changes where it stands, the missing keys follow in record order, and the unknown key Owner
    // stays.
    file.put(0, {0xFF, 1, 2, 3, 0xE8, 0xFD});
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.content(),
              "[WatchdogCfg]\nOwner=bios\nTmrActions=1\nTmrUse=255\nPreTimeOutInterval=2\n"
              "ExpirationFlag=3\nInitCountDown=65000\n");
}

TEST(RecordSave, KeepsItsHandleOnlyWhileTheSwitchIsExactlyOne) {
    struct Step {
        uint32_t featureSwitch;
        bool writeFails, loads, closes;
    };
    // The order matters, since each step inherits the handle state of the one before. Switch
    // values 0 and 2 load and close each time, even when the write fails. The first 1 loads and
    // keeps the handle despite its failed write, and the next 1 reuses it. The following 0 still
    // uses the kept handle, then closes it, so the last step has to load again.
    const Step steps[] = {
        {0, false, true, true}, {2, false, true, true},   {0, true, true, true},
        {1, true, true, false}, {1, false, false, false}, {0, false, false, true},
        {0, false, true, true},
    };
    RecordFile file(kWatchdog);
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        g_corefeatures[0] = step.featureSwitch;
        standin::iniSavesFail = step.writeFails;
        EXPECT_EQ(file.save(), step.writeFails ? -1 : 0);
        EXPECT_EQ(called("IniLoadFile"), step.loads);
        EXPECT_EQ(called("IniCloseFile"), step.closes);
        EXPECT_TRUE(standin::logLines().empty());
    }
}

TEST(RecordSave, AKeptHandleBelongsToTheKindAndNotToThePath) {
    RecordFile first(kWatchdog, "[Note]\nFrom=first\n");
    RecordFile second(kWatchdog, "[Note]\nFrom=second\n[WatchdogCfg]\nTmrUse=7\n");
    g_corefeatures[0] = 1;
    // Leaves a handle open that holds the first file's content.
    ASSERT_EQ(first.save(), 0);

    ASSERT_EQ(second.load(), 0);
    EXPECT_EQ(second[0], 7) << "a load reads the file, never the kept handle";
    ASSERT_EQ(second.save(), 0);
    // The second save wrote through the handle loaded from the first file, so that file's Note
    // section replaced the one at the second path.
    EXPECT_EQ(second.stored("Note", "From"), "first");
}

TEST(EveryRecordKind, RefusesNullArgumentsBeforeCallingAnything) {
    for (const example::RecordKind& kind : example::recordKinds()) {
        SCOPED_TRACE(kind.name);
        RecordFile file({kind.load, kind.save, kind.size});
        // The functions are called directly here, and with recording off the empty call list below
        // would prove nothing.
        standin::recordingCalls = true;
        EXPECT_EQ(kind.load(nullptr, &file[0]), -1);
        EXPECT_EQ(kind.load(file.path().c_str(), nullptr), -1);
        EXPECT_EQ(kind.save(nullptr, &file[0]), -1);
        EXPECT_EQ(kind.save(file.path().c_str(), nullptr), -1);
        EXPECT_EQ(file.calls(), Lines{});
    }
}

// Nothing follows the failed open: no board query, no flag, no post.
TEST(EveryRecordKind, FailsOnAMissingFileAndCreatesNone) {
    for (const example::RecordKind& kind : example::recordKinds()) {
        SCOPED_TRACE(kind.name);
        RecordFile file({kind.load, kind.save, kind.size});
        std::filesystem::remove(file.path());
        g_corefeatures[47] = 1;
        EXPECT_EQ(file.load(), -1);
        // The buffer still holds the filler, so a failed load must not write defaults into the
        // record.
        EXPECT_TRUE(file.image() == Image(kind.size, RecordFile::kFiller));
        // A load may make other calls before it opens the file, so just the last one is checked; a
        // save must make no call but the open.
        EXPECT_EQ(file.calls().back(), "IniLoadFile");
        EXPECT_EQ(g_bRestorePwrLimit, 0);
        EXPECT_EQ(file.save(), -1);
        EXPECT_EQ(file.calls(), Lines{"IniLoadFile"});
        EXPECT_FALSE(std::filesystem::exists(file.path()));
    }
}

TEST(EveryRecordKind, HasAHandleOfItsOwnAndReportsAFailedWrite) {
    for (const example::RecordKind& kind : example::recordKinds()) {
        SCOPED_TRACE(kind.name);
        RecordFile file({kind.load, kind.save, kind.size});
        g_corefeatures[0] = 1;
        EXPECT_EQ(file.save(), 0);
        // A first save without IniLoadFile would mean that the kind had picked up a handle kept
        // for another.
        EXPECT_TRUE(called("IniLoadFile"));

        // The second save goes through the kept handle, so this shows that a write failure is
        // reported on that path too, without a new load.
        standin::iniSavesFail = true;
        EXPECT_EQ(file.save(), -1);
        EXPECT_FALSE(called("IniLoadFile"));
    }
}

}  // namespace
