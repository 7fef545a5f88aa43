// The IPMI service's users, their enciphered passwords and their access to each channel.
//
// `path` names the kind's INI file, which must exist; it may be empty. Records are packed and
// little-endian. A load gives every absent key its default, and a save keeps the file's other
// keys. Each gives 0, or -1 if an argument is NULL or the file cannot be loaded or written. Calls
// for one kind must not overlap.
//
// The cover condition: while GetBMCCfgCoverFlag() is set and the default administrator is user 1,
// every load of the user table or of a channel other than the system interface makes the first
// user that administrator and clears the second, in the record and in the file. If it cannot
// write the file it gives -1, with the record filled all the same.
#pragma once

#include "config/core/credentials.h"
#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Where the users' tables lie in the service's large configuration, in bytes from its base.
// The two pairs below take that base as their `record`.
enum {
    UserSlotsPosition = 53,
    UserSlotSize = 283,
    UserSlotCount = 16,

    PasswordHistoryOffset = 179,  // within a user slot
    PasswordHistoryCount = 5,
    PasswordHistoryWidth = 20,

    EncPswdTablePosition = 695417,  // an entry for each user slot
    EncPswdEntrySize = 74,
    EncPswdTableEnd = EncPswdTablePosition + UserSlotCount * EncPswdEntrySize,

    RoleCount = 8,                    // administrator, operator, user and five OEM roles
    RolePrivilegesPosition = 698280,  // a signed 16-bit value for each role
    RoleNamesPosition = 698637,
    RoleNameWidth = 17,
    RoleNamesEnd = RoleNamesPosition + RoleCount * RoleNameWidth
};

// The user slots, all but their password histories, and the roles.
// The file holds the passwords in clear text, as IPMI authentication needs them.
int UserInfo_LoadFile(const char* path, void* record);
int UserInfo_SaveFile(const char* path, const void* record);

// The enciphered passwords and the password histories, as opaque texts. Only the hexadecimal forms
// are moved while FeatureEncipheredPasswords is off.
int EncUserPswd_LoadFile(const char* path, void* record);
int EncUserPswd_SaveFile(const char* path, const void* record);

// A channel record is a header and an entry for each user: 16 on a LAN channel, 10 on any other.
enum {
    ChannelHeaderSize = 31,
    ChannelUserInfoSize = 23,
    LANChannelUserCount = 16,
    ChannelUserCount = 10,
    LANChannelInfoSize = ChannelHeaderSize + LANChannelUserCount * ChannelUserInfoSize,
    ChannelInfoSize = ChannelHeaderSize + ChannelUserCount * ChannelUserInfoSize
};

// The LAN channels, each of LANChannelInfoSize bytes.
int LAN1ChannelInfo_LoadFile(const char* path, void* record);
int LAN1ChannelInfo_SaveFile(const char* path, const void* record);
int LAN2ChannelInfo_LoadFile(const char* path, void* record);
int LAN2ChannelInfo_SaveFile(const char* path, const void* record);
int LAN3ChannelInfo_LoadFile(const char* path, void* record);
int LAN3ChannelInfo_SaveFile(const char* path, const void* record);

// The serial channel, of ChannelInfoSize bytes.
int SerialChannelInfo_LoadFile(const char* path, void* record);
int SerialChannelInfo_SaveFile(const char* path, const void* record);

// The channels without sessions, each of ChannelInfoSize bytes. Their files hold only the first
// seven bytes of a user's entry.
int IPMBChannelInfo_LoadFile(const char* path, void* record);
int IPMBChannelInfo_SaveFile(const char* path, const void* record);
int SMLINKChannelInfo_LoadFile(const char* path, void* record);
int SMLINKChannelInfo_SaveFile(const char* path, const void* record);
int ThirdIPMBChannelInfo_LoadFile(const char* path, void* record);
int ThirdIPMBChannelInfo_SaveFile(const char* path, const void* record);
int SMBusChannelInfo_LoadFile(const char* path, void* record);
int SMBusChannelInfo_SaveFile(const char* path, const void* record);
int ICMBChannelInfo_LoadFile(const char* path, void* record);
int ICMBChannelInfo_SaveFile(const char* path, const void* record);
int SMMChannelInfo_LoadFile(const char* path, void* record);
int SMMChannelInfo_SaveFile(const char* path, const void* record);
int SysifcChannelInfo_LoadFile(const char* path, void* record);
int SysifcChannelInfo_SaveFile(const char* path, const void* record);

SIVO_END_DECLS
