#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/users/users.h"
#include "standin/log.hpp"
#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;
using standin::identity;

constexpr size_t slotAt(size_t slot) { return 53 + 283 * slot; }

std::string slotSection(size_t slot) { return "UserConfig/UserInfo/" + std::to_string(slot); }

std::string slotKeys(size_t slot, const std::string& keys) {
    return "[" + slotSection(slot) + "]\n" + keys + "\n";
}

// Adds no NUL to a text that fills the setting.
template <size_t kSize>
void supply(char (&setting)[kSize], const std::string& text) {
    std::memset(setting, 0, kSize);
    text.copy(setting, kSize);
}

// Each of the image's credentials gets a text that tells where it came from.
void supplyCredentials(bool withPasswords = true) {
    for (UserInfoMapEntry& row : g_stUserInfoMap) {
        const std::string customer = std::to_string(row.uiCustomerId);
        supply(row.szUserName, "name" + customer);
        supply(row.szUserPassword, withPasswords ? "pass" + customer : "");
    }
    supply(g_szCustomer0AUserName, "nameA");
    supply(g_szCustomer0APassword, withPasswords ? "passA" : "");
    supply(g_szCustomer11Slot2Account, withPasswords ? "two" : "");
    supply(g_szCustomer11Slot4Account, withPasswords ? "four" : "");
}

void setCustomer(uint32_t customer) { g_enCustomerId = identity.customerId = customer; }

void coverAccounts() {
    identity.coverFlag = 1;
    identity.adminUserId = 1;
}

struct UserTable : RecordFile {
    explicit UserTable(const std::string& content = "")
        : RecordFile({UserInfo_LoadFile, UserInfo_SaveFile, 698773}, content) {}

    // Loads, and gives a line for each defined slot: "slot: id name/password size flags format".
    Lines loadAccounts() {
        EXPECT_EQ(load(), 0);
        Lines lines;
        for (size_t slot = 0; slot < 16; ++slot) {
            const size_t at = slotAt(slot);
            if (text(at, 4) != "RESU") continue;
            const uint8_t flags = (*this)[at + 109];
            lines.push_back(std::to_string(slot) + ": " + std::to_string((*this)[at + 4]) + " " +
                            text(at + 5, 16) + "/" + text(at + 21, 20) + " " +
                            std::to_string((*this)[at + 41]) + (flags & 1 ? " on" : " off") +
                            (flags & 2 ? " fixed" : "") + ((*this)[at + 178] ? "" : " unset") +
                            " [" + text(at + 110, 64) + "]");
        }
        return lines;
    }
};

const std::string kAnonymous = "0: 1 / 16 off fixed [ORV-Format]";

TEST(UserTable, EachKeyOfASlotHasItsPlace) {
    const std::pair<const char*, Extent> fields[] = {
        {"ID", {0, 4}},
        {"UserId", {4, 1}},
        {"UserName", {5, 16}},
        {"UserPassword", {21, 20}},
        {"MaxPasswordSize", {41, 1}},
        {"UserShell", {42, 1}},
        {"UserEMailID", {43, 64}},
        {"MaxSession", {107, 1}},
        {"UserStatus", {109, 1}},
        {"FixedUser", {109, 1}},
        {"EmailFormat", {110, 64}},
        {"ExtendedPrivilege", {174, 4}},
        {"UserPasswdConfigured", {178, 1}},
        {"PasswdSetTime", {279, 4}},
    };
    UserTable file;
    g_corefeatures[78] = 1;
    Lines order;
    for (const auto& [key, extent] : fields) {
        order.push_back(slotSection(15) + ":" + key);
        const auto [position, size] = file.extentOf(slotSection(15), key);
        EXPECT_EQ(Extent(position - 4298, size), extent) << key;
    }
    const Lines keys = file.keys();
    ASSERT_EQ(keys.size(), 10U + 16 * 14);
    EXPECT_EQ(Lines(keys.end() - 14, keys.end()), order);
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.keys(), keys);
}

TEST(UserTable, LeavesWhatNoKeyCoversAlone) {
    for (const bool extendedPrivilege : {false, true}) {
        UserTable file;
        g_corefeatures[78] = extendedPrivilege ? 1 : 2;
        Image mask(698280);
        for (size_t slot = 0; slot < 16; ++slot) {
            uint8_t* bits = &mask[slotAt(slot)];
            std::memset(bits, 0xFF, 283);
            bits[108] = 0;
            bits[109] = 0x03;
            if (!extendedPrivilege) std::memset(bits + 174, 0, 4);
            std::memset(bits + 179, 0, 100);
        }
        Image loaded = file.loadedBits();
        loaded.resize(mask.size());
        EXPECT_TRUE(loaded == mask);

        ASSERT_EQ(file.save(), 0);
        EXPECT_EQ(file.stored(slotSection(1), "ExtendedPrivilege"),
                  extendedPrivilege ? "3" : "<absent>");
        EXPECT_EQ(file.stored(slotSection(2), "ExtendedPrivilege"),
                  extendedPrivilege ? "0" : "<absent>");
    }
}

TEST(UserTable, FullWidthTextsSurviveInEverySlot) {
    UserTable file;
    ASSERT_EQ(file.load(), 0);
    for (size_t slot = 0; slot < 16; ++slot) {
        file.putText(slotAt(slot) + 5, "sixteen-%s-chars");
        file.putText(slotAt(slot) + 21, "twenty\n[characters]=");
        file.putText(slotAt(slot) + 43, std::string(64, 'm'));
        file.putText(slotAt(slot) + 110, std::string(64, 'f'));
    }
    const Image saved = file.image();
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.stored(slotSection(0), "UserName"), "sixteen-%s-chars");

    file.fill(RecordFile::kFiller);
    ASSERT_EQ(file.load(), 0);
    EXPECT_TRUE(file.image() == saved);
}

TEST(UserTable, HasThreeBuiltInRolesAndFiveFromTheFile) {
    UserTable file(
        "[oem_roles]\nrolepriv_oem1=-1\nrolepriv_oem5=0x10181\n"
        "rolename_oem2=a-name-that-is-too-long\n");
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.image(698280, 17),
              (Image{0xFF, 1, 0xB7, 1, 0x80, 1, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0x81, 1, 0xEE}));
    Lines names;
    for (size_t role = 0; role < 8; ++role) names.push_back(file.text(698637 + 17 * role, 17));
    EXPECT_EQ(names, (Lines{"administrator", "operator", "user", "CustomRole1", "a-name-that-is-t",
                            "CustomRole3", "CustomRole4", "CustomRole5"}));

    file.putText(698637 + 17 * 7, "seventeen-letters");  // no NUL, and the last byte there is
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.calls()[1], "IniSetUInt oem_roles:rolepriv_oem1=4294967295");
    EXPECT_EQ(file.calls()[10], "IniSetStr oem_roles:rolename_oem5=seventeen-letters");
}

// Every key of the file, written out by hand: a round trip cannot catch a misspelt key, a key in
// the wrong place or a wrong default.
struct SlotKey {
    const char* key;
    size_t byte, bit, width;  // the width of a number in bits, of a text in bytes
    bool text = false;
};

const SlotKey kSlotKeys[] = {
    {"ID", 0, 0, 32},
    {"UserId", 4, 0, 8},
    {"UserName", 5, 0, 16, true},
    {"UserPassword", 21, 0, 20, true},
    {"MaxPasswordSize", 41, 0, 8},
    {"UserShell", 42, 0, 8},
    {"UserEMailID", 43, 0, 64, true},
    {"MaxSession", 107, 0, 8},
    {"UserStatus", 109, 0, 1},
    {"FixedUser", 109, 1, 1},
    {"EmailFormat", 110, 0, 64, true},
    {"ExtendedPrivilege", 174, 0, 32},
    {"UserPasswdConfigured", 178, 0, 8},
    {"PasswdSetTime", 279, 0, 32},
};

// The defaults of one slot, in the order of kSlotKeys.
using SlotDefaults = std::vector<std::string>;

const SlotDefaults kEmptySlot = {"0", "0", "", "", "0", "0", "", "0", "0", "0", "", "0", "0", "0"};

SlotDefaults account(int userId, const std::string& name, const std::string& password,
                     int passwordSize, int status, int fixed, const std::string& format) {
    return {"1431520594",
            std::to_string(userId),
            name,
            password,
            std::to_string(passwordSize),
            "0",
            "",
            "0",
            std::to_string(status),
            std::to_string(fixed),
            format,
            "3",
            "1",
            "0"};
}

// The calls of a load of a file that holds no key, with the defaults of the accounts in `slots`.
Lines expectedLoad(const std::map<size_t, SlotDefaults>& slots, bool covered) {
    Lines expected = {"GetBMCCfgCoverFlag", "TARN_GetAdminUserID", "TARN_GetCustomerId",
                      "IniLoadFile"};
    for (int k = 1; k <= 5; ++k) {
        expected.push_back("IniGetSInt oem_roles:rolepriv_oem" + std::to_string(k) + "=0");
    }
    for (int k = 1; k <= 5; ++k) {
        const std::string number = std::to_string(k);
        expected.push_back(std::string("IniGetStr oem_roles:rolename_oem")
                               .append(number)
                               .append("=CustomRole")
                               .append(number));
    }
    for (size_t slot = 0; slot < 16; ++slot) {
        const auto found = slots.find(slot);
        const SlotDefaults& defaults = found == slots.end() ? kEmptySlot : found->second;
        const bool set = covered && slot < 2;
        for (size_t i = 0; i < std::size(kSlotKeys); ++i) {
            const std::string function =
                std::string(set ? "IniSet" : "IniGet") + (kSlotKeys[i].text ? "Str " : "UInt ");
            expected.push_back(function + slotSection(slot) + ":" + kSlotKeys[i].key + "=" +
                               defaults[i]);
        }
    }
    if (covered) expected.emplace_back("IniSaveFile");
    expected.emplace_back("IniCloseFile");
    return expected;
}

TEST(UserTableLayout, EveryKeyIsReadInOrderWithItsDefaults) {
    const SlotDefaults slot0 = account(1, "", "", 16, 0, 1, "ORV-Format");
    const SlotDefaults slot0For11 = account(1, "", "", 16, 0, 0, "ORV-Format");
    const auto administrator = [](int userId, uint32_t row, int fixed) {
        const std::string customer = std::to_string(row);
        return account(userId, "name" + customer, "pass" + customer, 16, 1, fixed, "ORV-Format");
    };
    const SlotDefaults customer0A = account(3, "nameA", "passA", 20, 1, 0, "");
    const SlotDefaults customer11Slot2 = account(3, "two", "two", 20, 1, 0, "ORV-Format");
    const SlotDefaults customer11Slot4 = account(5, "four", "four", 20, 1, 0, "ORV-Format");
    struct Case {
        uint32_t shared, queried;
        bool covered;
        std::map<size_t, SlotDefaults> slots;  // the others empty
    };
    const Case cases[] = {
        {0x05, 0x05, false, {{0, slot0}, {1, administrator(2, 0x05, 1)}}},
        {0x0A, 0x0A, false, {{0, slot0}, {1, administrator(2, 0x0A, 0)}, {2, customer0A}}},
        {0x12, 0x0A, false, {{0, slot0}, {1, administrator(2, 0, 1)}}},
        {0x11, 0x11, false, {{0, slot0For11}, {2, customer11Slot2}, {4, customer11Slot4}}},
        {0x05, 0x05, true, {{0, administrator(1, 0x05, 1)}}},
        {0x11, 0x0A, true, {{0, administrator(1, 0x11, 1)}, {2, customer0A}, {4, customer11Slot4}}},
    };
    supplyCredentials();
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        UserTable file;
        g_corefeatures[78] = 1;
        g_enCustomerId = c.shared;
        identity.customerId = c.queried;
        if (c.covered) coverAccounts();
        ASSERT_EQ(file.load(), 0);

        const Lines expected = expectedLoad(c.slots, c.covered);
        const Lines calls = file.calls();
        EXPECT_EQ(calls.size(), expected.size());
        for (size_t i = 0; i < std::min(calls.size(), expected.size()); ++i) {
            EXPECT_EQ(calls[i], expected[i]) << "call " << i;
        }
    }
}

TEST(UserTableLayout, EveryKeyFillsItsOwnPlace) {
    struct Place {
        std::string section, key;
        size_t byte, bit, width;
        bool text;
    };
    std::vector<Place> places;
    for (size_t k = 1; k <= 5; ++k) {
        const std::string number = std::to_string(k);
        places.push_back(
            {"oem_roles", "rolepriv_oem" + number, 698280 + 2 * (k + 2), 0, 16, false});
        places.push_back(
            {"oem_roles", "rolename_oem" + number, 698637 + 17 * (k + 2), 0, 17, true});
    }
    for (size_t slot = 0; slot < 16; ++slot) {
        for (const SlotKey& key : kSlotKeys) {
            places.push_back({slotSection(slot), key.key, slotAt(slot) + key.byte, key.bit,
                              key.width, key.text});
        }
    }
    UserTable file;
    g_corefeatures[78] = 1;
    for (const Place& place : places) {
        Image expected(file.bytes().size());
        if (place.text) {
            std::fill_n(&expected[place.byte], place.width, 0xFF);
        } else {
            for (size_t bit = place.bit; bit < place.bit + place.width; ++bit) {
                expected[place.byte + bit / 8] |= 1 << bit % 8;
            }
        }
        Image changed = file.keyBits(place.section, place.key);
        if (place.text) {
            for (uint8_t& byte : changed) byte = byte ? 0xFF : 0;
        }
        EXPECT_TRUE(changed == expected) << place.section << ":" << place.key;
    }
}

TEST(DefaultAccounts, DependOnBothSourcesOfTheCustomerId) {
    const std::string customer0A = "2: 3 nameA/passA 20 on []";
    const std::string slot2 = "2: 3 two/two 20 on [ORV-Format]";
    const std::string slot4 = "4: 5 four/four 20 on [ORV-Format]";
    const std::string notFixed = "0: 1 / 16 off [ORV-Format]";
    struct Case {
        uint32_t shared, queried;
        bool covered;
        Lines accounts;
    };
    const Case cases[] = {
        {0x05, 0x05, false, {kAnonymous, "1: 2 name5/pass5 16 on fixed [ORV-Format]"}},
        {0x0A, 0x0A, false, {kAnonymous, "1: 2 name10/pass10 16 on [ORV-Format]", customer0A}},
        {0x0A, 0x10A, false, {kAnonymous, "1: 2 name10/pass10 16 on fixed [ORV-Format]"}},
        {0x05, 0x0A, false, {kAnonymous, "1: 2 name5/pass5 16 on [ORV-Format]", customer0A}},
        {0x12, 0x0A, false, {kAnonymous, "1: 2 name0/pass0 16 on fixed [ORV-Format]"}},
        {0x05, 0x11, false, {kAnonymous, "1: 2 name5/pass5 16 on fixed [ORV-Format]"}},
        {0x11, 0x0A, false, {notFixed, slot2, slot4}},
        {0x11, 0x11, true, {"0: 1 name17/pass17 16 on fixed [ORV-Format]", slot2, slot4}},
        {0x11, 0x0A, true, {"0: 1 name17/pass17 16 on fixed [ORV-Format]", customer0A, slot4}},
        {0x12, 0x0A, true, {"0: 1 name0/pass0 16 on fixed [ORV-Format]"}},
    };
    supplyCredentials();
    for (const Case& c : cases) {
        UserTable file;
        g_enCustomerId = c.shared;
        identity.customerId = c.queried;
        if (c.covered) coverAccounts();
        EXPECT_EQ(file.loadAccounts(), c.accounts) << &c - cases;
    }
}

TEST(DefaultAccounts, AreDisabledWithoutAPassword) {
    UserTable file;
    supplyCredentials(/*withPasswords=*/false);
    supply(g_stUserInfoMap[0].szUserPassword, "not-for-others");
    setCustomer(0x0A);
    EXPECT_EQ(file.loadAccounts(), (Lines{kAnonymous, "1: 2 name10/ 16 off unset [ORV-Format]",
                                          "2: 3 nameA/ 20 off unset []"}));

    file.write(slotKeys(1, "UserPassword=mine") + slotKeys(2, "UserStatus=1"));
    EXPECT_EQ(file.loadAccounts(), (Lines{kAnonymous, "1: 2 name10/mine 16 on [ORV-Format]",
                                          "2: 3 nameA/ 20 on unset []"}));

    file.write(slotKeys(0, "UserPassword=mine\nUserStatus=1"));
    setCustomer(0x11);
    coverAccounts();
    EXPECT_EQ(file.loadAccounts(),
              (Lines{"0: 1 name17/ 16 off fixed unset [ORV-Format]",
                     "2: 3 / 20 off unset [ORV-Format]", "4: 5 / 20 off unset [ORV-Format]"}));
    EXPECT_EQ(file.stored(slotSection(0), "UserStatus"), "0");
}

TEST(DefaultAccounts, AreDisabledByAFileThatEmptiesTheirPassword) {
    const std::string emptied = "UserPassword=";
    UserTable file;
    supplyCredentials();
    setCustomer(0x0A);
    file.write(slotKeys(0, emptied) + slotKeys(1, emptied) + slotKeys(2, emptied));
    EXPECT_EQ(file.loadAccounts(), (Lines{kAnonymous, "1: 2 name10/ 16 off unset [ORV-Format]",
                                          "2: 3 nameA/ 20 off unset []"}));

    file.write(slotKeys(1, emptied + "\nUserStatus=1\nUserPasswdConfigured=1") +
               slotKeys(2, "UserName=other"));
    EXPECT_EQ(file.loadAccounts(),
              (Lines{kAnonymous, "1: 2 name10/ 16 on [ORV-Format]", "2: 3 other/passA 20 on []"}));

    setCustomer(0x11);
    file.write(slotKeys(2, emptied) + slotKeys(4, emptied));
    EXPECT_EQ(file.loadAccounts(),
              (Lines{"0: 1 / 16 off [ORV-Format]", "2: 3 two/ 20 off unset [ORV-Format]",
                     "4: 5 four/ 20 off unset [ORV-Format]"}));
}

TEST(DefaultAccounts, AreReadNoFurtherThanTheirWidths) {
    UserTable file;
    supply(g_stUserInfoMap[3].szUserName, std::string(16, 'n'));
    supply(g_stUserInfoMap[3].szUserPassword, std::string(20, 'p'));
    setCustomer(3);
    coverAccounts();
    EXPECT_EQ(file.loadAccounts(),
              Lines{"0: 1 nnnnnnnnnnnnnnnn/pppppppppppppppppppp 16 on fixed [ORV-Format]"});
    EXPECT_EQ(file.stored(slotSection(0), "UserName"), std::string(16, 'n'));
    EXPECT_EQ(file.stored(slotSection(0), "UserPassword"), std::string(20, 'p'));
}

TEST(DefaultAccounts, TheCoverConditionRewritesTheFirstTwoSlotsOnEveryLoad) {
    const std::string stored = slotKeys(0, "UserName=old\nMaxSession=4") +
                               slotKeys(1, "ID=0x55534552\nUserPassword=secret") +
                               slotKeys(2, "ID=0x55534552\nUserName=kept");
    const Lines covered = {"0: 1 name0/pass0 16 on fixed [ORV-Format]",
                           "2: 0 kept/ 0 off unset []"};
    UserTable file;
    supplyCredentials();
    coverAccounts();
    for (int pass = 0; pass < 2; ++pass) {
        file.write(stored);
        EXPECT_EQ(file.loadAccounts(), covered);
    }
    EXPECT_EQ(file.stored(slotSection(0), "MaxSession"), "0");
    EXPECT_EQ(file.stored(slotSection(1), "UserPassword"), "");
    EXPECT_EQ(file.stored(slotSection(2), "UserId"), "<absent>");
    EXPECT_EQ(file.stored("oem_roles", "rolename_oem1"), "<absent>");

    identity.coverFlag = 0;
    EXPECT_EQ(file.loadAccounts(), covered) << "the file now holds the same";

    coverAccounts();
    standin::iniSavesFail = true;
    file.fill(0);
    EXPECT_EQ(file.load(), -1);
    EXPECT_EQ(file.text(slotAt(2) + 5, 16), "kept");
    ASSERT_EQ(standin::loggedAt(4), Lines{"Error:IniSaveFile failed!!!\n"});
    EXPECT_EQ(standin::logLines()[0].source, "usrinfo");
}

TEST(DefaultAccounts, OnlyAdministratorOneIsCoveredAndAnInvalidOneIsLoggedOnceTheFileIsOpen) {
    UserTable file;
    identity.coverFlag = 1;
    for (uint8_t administrator : {2, 3}) {
        identity.adminUserId = administrator;
        EXPECT_EQ(file.loadAccounts().at(0), kAnonymous);
        EXPECT_EQ(file.content(), "");
    }
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.calls().front(), "IniLoadFile");

    std::filesystem::remove(file.path());
    EXPECT_EQ(file.load(), -1);
    EXPECT_EQ(file.calls(), (Lines{"GetBMCCfgCoverFlag", "TARN_GetAdminUserID",
                                   "TARN_GetCustomerId", "IniLoadFile"}));
    ASSERT_EQ(standin::loggedAt(2), Lines{"Admin id 3 is out of range! Please check!"});
    EXPECT_EQ(standin::logLines()[0].source, "usrinfo");
}

}  // namespace
