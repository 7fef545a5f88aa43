/*
 * Checks the built-in credentials. Row ids must run 0, 1, 2 and so on, so a gap, a duplicate or a
 * reordering in g_stUserInfoMap fails the test.
 */
#include "config/core/credentials.h"

#include <gtest/gtest.h>

namespace {

TEST(Credentials, TheLibraryShipsARowForEachCustomerAndNoNameOrPassword) {
    uint32_t customer = 0;
    for (const UserInfoMapEntry& row : g_stUserInfoMap) {
        EXPECT_EQ(row.uiCustomerId, customer++);
        EXPECT_STREQ(row.szUserName, "");
        EXPECT_STREQ(row.szUserPassword, "");
    }
    for (const char* text : {g_szCustomer0AUserName, g_szCustomer0APassword,
                             g_szCustomer11Slot2Account, g_szCustomer11Slot4Account}) {
        EXPECT_STREQ(text, "");
    }
}

}  // namespace
