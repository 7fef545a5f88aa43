// The user slots and the roles, with the accounts that a new controller starts with.
#include <iterator>

#include "config/core/file.hpp"
#include "config/users/accounts.hpp"
#include "config/users/users.h"
#include "platform/board.h"
#include "platform/customer_ids.hpp"
#include "platform/features.h"

namespace sivo::config {
namespace {

constexpr char kLogSource[] = "usrinfo";

struct BuiltInRole {
    const char* name;
    uint16_t privileges;
};

constexpr BuiltInRole kBuiltInRoles[] = {
    {"administrator", 0x1FF},
    {"operator", 0x1B7},
    {"user", 0x180},
};
constexpr size_t kOemRoles = RoleCount - std::size(kBuiltInRoles);

constexpr size_t kEmailWidth = 64;
constexpr char kDefaultEmailFormat[] = "ORV-Format";
constexpr uint32_t kDefaultExtendedPrivilege = 3;

// The two password sizes that IPMI knows.
constexpr uint8_t kShortPassword = 16;
constexpr uint8_t kLongPassword = 20;

// The defaults of one slot; as they stand here, those of an empty one.
struct Account {
    enum Kind : uint8_t { kEmpty, kAnonymous, kNamed };

    Kind kind = kEmpty;
    const char* name = "";  // neither text has a NUL if it fills its field
    const char* password = "";
    uint8_t maxPasswordSize = 0;
    bool fixed = false;
    const char* emailFormat = "";
};

constexpr Account anonymousUser(bool fixed) {
    return {Account::kAnonymous, "", "", kShortPassword, fixed, kDefaultEmailFormat};
}

constexpr Account administrator(const UserInfoMapEntry& row, bool fixed) {
    return {Account::kNamed, row.szUserName, row.szUserPassword,
            kShortPassword,  fixed,          kDefaultEmailFormat};
}

constexpr Account customerAccount(const char* name, const char* password, const char* emailFormat) {
    return {Account::kNamed, name, password, kLongPassword, false, emailFormat};
}

// What a load asks the board services, in this order, before it opens the file.
struct Answers {
    int coverFlag;
    uint8_t administratorId;
    CustomerId customer;
};

Answers askBoard() { return {GetBMCCfgCoverFlag(), TARN_GetAdminUserID(), TARN_GetCustomerId()}; }

struct DefaultAccounts {
    bool covered = false;  // the first two slots are overwritten, whatever the file holds
    Account slots[UserSlotCount] = {};
};

const UserInfoMapEntry* findCredentials(CustomerId customer) {
    for (const UserInfoMapEntry& row : g_stUserInfoMap) {
        if (row.uiCustomerId == customer) return &row;
    }
    return nullptr;
}

// The two sources of the customer id need not agree. Only customer 0x0A goes by the query's.
DefaultAccounts chooseAccounts(const Answers& answers) {
    const bool covered =
        coverConditionHolds(answers.coverFlag, answers.administratorId, kLogSource);
    const bool isCustomer11 = g_enCustomerId == customer::k11;
    const bool hasAdministrator = covered || !isCustomer11;
    const UserInfoMapEntry* ownRow = hasAdministrator ? findCredentials(g_enCustomerId) : nullptr;
    const UserInfoMapEntry& credentials = ownRow ? *ownRow : g_stUserInfoMap[0];
    const bool isCustomer0A = ownRow && answers.customer == customer::k0A;

    DefaultAccounts accounts{.covered = covered};
    if (covered) {
        accounts.slots[0] = administrator(credentials, /*fixed=*/true);
    } else {
        accounts.slots[0] = anonymousUser(/*fixed=*/!isCustomer11);
        if (hasAdministrator)
            accounts.slots[1] = administrator(credentials, /*fixed=*/!isCustomer0A);
    }
    if (isCustomer11) {
        accounts.slots[2] = customerAccount(g_szCustomer11Slot2Account, g_szCustomer11Slot2Account,
                                            kDefaultEmailFormat);
        accounts.slots[4] = customerAccount(g_szCustomer11Slot4Account, g_szCustomer11Slot4Account,
                                            kDefaultEmailFormat);
    }
    if (isCustomer0A) {
        accounts.slots[2] = customerAccount(g_szCustomer0AUserName, g_szCustomer0APassword, "");
    }
    return accounts;
}

void describeRoles(Record& r) {
    r.section("oem_roles");
    r.at(RolePrivilegesPosition);
    for (const BuiltInRole& role : kBuiltInRoles) r.constantU16(role.privileges);
    for (size_t oem = 1; oem <= kOemRoles; ++oem) {
        r.s16SavedUnsigned(Name("rolepriv_oem").number(oem));
    }

    r.at(RoleNamesPosition);
    for (const BuiltInRole& role : kBuiltInRoles) r.constantText(RoleNameWidth, role.name);
    for (size_t oem = 1; oem <= kOemRoles; ++oem) {
        r.terminatedText(Name("rolename_oem").number(oem), RoleNameWidth,
                         Name("CustomRole").number(oem));
    }
}

void describeSlot(Record& r, size_t slot, const Account& account) {
    const bool defined = account.kind != Account::kEmpty;
    r.subsection("UserInfo", slot);
    r.u32("ID", defined ? kUserMarker : 0);
    r.u8("UserId", defined ? static_cast<uint8_t>(slot + 1) : 0);
    r.text("UserName", UserNameWidth, FieldText(account.name, UserNameWidth));
    const size_t passwordLength =
        r.text("UserPassword", UserPasswordWidth, FieldText(account.password, UserPasswordWidth));

    // An account that anyone can log in to must not be enabled by default, whether the image
    // supplies no password or the file holds an empty one.
    const bool enabled = account.kind == Account::kNamed && passwordLength > 0;

    r.u8("MaxPasswordSize", account.maxPasswordSize);
    r.u8("UserShell");
    r.text("UserEMailID", kEmailWidth);
    r.u8("MaxSession");
    r.skip(1);
    r.bits("UserStatus", 1, enabled);
    r.bits("FixedUser", 1, account.fixed);
    r.skipBits(6);
    r.text("EmailFormat", kEmailWidth, account.emailFormat);
    if (isFeatureOn(FeatureExtendedPrivilege)) {
        r.u32("ExtendedPrivilege", defined ? kDefaultExtendedPrivilege : 0);
    } else {
        r.skip(4);
    }
    r.u8("UserPasswdConfigured", enabled || account.kind == Account::kAnonymous);
    r.skip(size_t{PasswordHistoryCount} * PasswordHistoryWidth);  // in the enciphered password file
    r.u32("PasswdSetTime");
}

void describeUserTable(Record& r, const Answers& answers) {
    describeRoles(r);

    const DefaultAccounts accounts = r.loading() ? chooseAccounts(answers) : DefaultAccounts{};
    r.section("UserConfig");
    r.at(UserSlotsPosition);
    for (size_t slot = 0; slot < UserSlotCount; ++slot) {
        r.rewrite(accounts.covered && slot < kCoveredAccounts);
        describeSlot(r, slot, accounts.slots[slot]);
    }
}

}  // namespace
}  // namespace sivo::config

using namespace sivo::config;

int UserInfo_LoadFile(const char* path, void* record) {
    return askThenLoad(path, record, askBoard, describeUserTable, kLogSource);
}

SIVO_RECORD_SAVE(UserInfo_SaveFile, describeUserTable, Answers{})
