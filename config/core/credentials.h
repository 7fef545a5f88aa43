// The default credentials. They are settings of the firmware image, which either defines them in
// place of credentials.cpp or fills them in before the first load. Every load reads them afresh.
//
// The library ships no user name or password, and a default account that has no password loads
// disabled. A text is read up to its NUL, and no further than the width of the field it is for.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { UserNameWidth = 16, UserPasswordWidth = 20, CommunityStrWidth = 18, UserInfoMapRows = 18 };

typedef struct UserInfoMapEntry {
    uint32_t uiCustomerId;
    char szUserName[UserNameWidth];
    char szUserPassword[UserPasswordWidth];
} UserInfoMapEntry;

// The default administrator of each customer, 0x00 to 0x11. The first row with the customer's id
// holds, even if it is empty; row 0 serves a customer that has no row.
extern UserInfoMapEntry g_stUserInfoMap[UserInfoMapRows];

// The account that customer 0x0A has in slot 2.
extern char g_szCustomer0AUserName[UserNameWidth + 1];
extern char g_szCustomer0APassword[UserPasswordWidth + 1];

// The accounts that customer 0x11 has in slots 2 and 4. Each text is both user name and password.
extern char g_szCustomer11Slot2Account[UserPasswordWidth + 1];
extern char g_szCustomer11Slot4Account[UserPasswordWidth + 1];

// The SNMP community of a LAN channel whose file has no "CommunityStr".
extern char g_szDefaultCommunityStr[CommunityStrWidth + 1];

SIVO_END_DECLS
