// Texts that other parts of the firmware encipher and check; here they are only stored.
#include "config/core/file.hpp"
#include "config/users/users.h"
#include "platform/features.h"

namespace {

using sivo::config::Name;
using sivo::config::Record;

constexpr size_t kPasswordWidth = 25;
constexpr size_t kHexPasswordWidth = 49;
static_assert(kPasswordWidth + kHexPasswordWidth == EncPswdEntrySize);

void describeHistory(Record& r, size_t user) {
    r.at(UserSlotsPosition + user * UserSlotSize + PasswordHistoryOffset);
    for (size_t i = 0; i < PasswordHistoryCount; ++i) {
        r.text(Name("EncryptedHistoryPswd").number(i), PasswordHistoryWidth);
    }
}

void describeEncipheredPasswords(Record& r) {
    r.section("EncryptedUserPswdConfig");
    for (size_t user = 0; user < UserSlotCount; ++user) {
        const size_t entry = EncPswdTablePosition + user * EncPswdEntrySize;
        r.subsection("EncryptedUserInfo", user);
        if (isFeatureOn(FeatureEncipheredPasswords)) {
            r.at(entry);
            r.terminatedText("EncryptedPswd", kPasswordWidth);
            describeHistory(r, user);
        }
        r.at(entry + kPasswordWidth);
        r.terminatedText("EncryptedHexPswd", kHexPasswordWidth);
    }
}

}  // namespace

SIVO_RECORD_PAIR(EncUserPswd_LoadFile, EncUserPswd_SaveFile, describeEncipheredPasswords)
