// Nothing but data, so that an image can replace this file with its own.
#include "config/core/credentials.h"

static_assert(sizeof(UserInfoMapEntry) == 40);

UserInfoMapEntry g_stUserInfoMap[UserInfoMapRows] = {
    {0x00, "", ""}, {0x01, "", ""}, {0x02, "", ""}, {0x03, "", ""}, {0x04, "", ""}, {0x05, "", ""},
    {0x06, "", ""}, {0x07, "", ""}, {0x08, "", ""}, {0x09, "", ""}, {0x0A, "", ""}, {0x0B, "", ""},
    {0x0C, "", ""}, {0x0D, "", ""}, {0x0E, "", ""}, {0x0F, "", ""}, {0x10, "", ""}, {0x11, "", ""},
};

char g_szCustomer0AUserName[UserNameWidth + 1] = "";
char g_szCustomer0APassword[UserPasswordWidth + 1] = "";

char g_szCustomer11Slot2Account[UserPasswordWidth + 1] = "";
char g_szCustomer11Slot4Account[UserPasswordWidth + 1] = "";

char g_szDefaultCommunityStr[CommunityStrWidth + 1] = "ORV";
