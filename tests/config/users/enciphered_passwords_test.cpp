#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/users/users.h"
#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;

constexpr RecordPair kPasswords{EncUserPswd_LoadFile, EncUserPswd_SaveFile, 696601};

const std::string kLastUser = "EncryptedUserPswdConfig/EncryptedUserInfo/15";
constexpr size_t kLastEntry = 696527;
constexpr size_t kLastHistory = 4477;

const std::string kLongTexts =
    "[" + kLastUser + "]\nEncryptedPswd=" + std::string(30, 'p') +
    "\nEncryptedHistoryPswd0=abc\nEncryptedHistoryPswd4=" + std::string(25, 'h') +
    "\nEncryptedHexPswd=" + std::string(60, 'x');

TEST(EncipheredPasswords, LoadCutsEachTextToItsField) {
    RecordFile file(kPasswords, kLongTexts);
    g_corefeatures[208] = 1;
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.text(kLastEntry, 25), std::string(24, 'p'));
    EXPECT_EQ(file.text(kLastEntry + 25, 49), std::string(48, 'x'));

    const std::string history =
        "\xEE" + ("abc" + std::string(77, 0)) + std::string(20, 'h') + "\xEE";
    EXPECT_EQ(file.image(kLastHistory - 1, 102), Image(history.begin(), history.end()));
}

TEST(EncipheredPasswords, SaveStopsAtTheEndOfAFullField) {
    RecordFile file(kPasswords);
    g_corefeatures[208] = 1;
    file.fill('-');
    ASSERT_EQ(file.save(), 0);
    const Lines calls = file.calls();
    ASSERT_EQ(calls.size(), 16U * 7 + 3);

    const auto set = [](const char* key, size_t length) {
        return "IniSetStr " + kLastUser + ":" + key + "=" + std::string(length, '-');
    };
    EXPECT_EQ(Lines(calls.end() - 9, calls.end() - 2),
              (Lines{set("EncryptedPswd", 25), set("EncryptedHistoryPswd0", 20),
                     set("EncryptedHistoryPswd1", 20), set("EncryptedHistoryPswd2", 20),
                     set("EncryptedHistoryPswd3", 20), set("EncryptedHistoryPswd4", 20),
                     set("EncryptedHexPswd", 49)}));
}

TEST(EncipheredPasswords, OnlyTheHexadecimalFormMovesWhileTheSwitchIsOff) {
    RecordFile file(kPasswords, kLongTexts);
    const std::vector<Extent> loaded = file.loadedExtents();
    ASSERT_EQ(loaded.size(), 16U);
    EXPECT_EQ(loaded.front(), Extent(695442, 1));
    EXPECT_EQ(loaded.back(), Extent(kLastEntry + 25, 49));

    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.keys().size(), 16U);
    EXPECT_EQ(file.stored(kLastUser, "EncryptedHistoryPswd0"), "abc");
}

// Every key of the file, written out by hand: a round trip cannot catch a misspelt key or a key in
// the wrong place.
TEST(EncipheredPasswords, EachUserHasItsSectionAndEachKeyItsPlace) {
    struct Place {
        std::string key;
        size_t position, width;
    };
    RecordFile file(kPasswords);
    g_corefeatures[208] = 1;
    ASSERT_EQ(file.load(), 0);
    Lines expected = {"IniLoadFile"};
    std::vector<std::pair<std::string, Place>> places;
    for (size_t user = 0; user < 16; ++user) {
        const std::string section =
            "EncryptedUserPswdConfig/EncryptedUserInfo/" + std::to_string(user);
        const size_t entry = 695417 + 74 * user;
        std::vector<Place> keys = {{"EncryptedPswd", entry, 25}};
        for (size_t k = 0; k < 5; ++k) {
            keys.push_back(
                {"EncryptedHistoryPswd" + std::to_string(k), 53 + 283 * user + 179 + 20 * k, 20});
        }
        keys.push_back({"EncryptedHexPswd", entry + 25, 49});
        for (const Place& place : keys) {
            expected.push_back("IniGetStr " + section + ":" + place.key + "=");
            places.emplace_back(section, place);
        }
    }
    expected.push_back("IniCloseFile");
    EXPECT_EQ(file.calls(), expected);

    for (const auto& [section, place] : places) {
        EXPECT_EQ(file.extentOf(section, place.key), Extent(place.position, place.width))
            << section << ":" << place.key;
    }
}

}  // namespace
