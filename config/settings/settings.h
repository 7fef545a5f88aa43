// The IPMI service's general settings: a load and a save for each record kind.
//
// `path` names the kind's INI file, which must exist; it may be empty. A record is packed and
// little-endian, and a text that fills its field has no NUL. A load gives every absent key its
// default and cuts a value to its field's width. A save keeps the file's other keys.
//
// Each gives 0, or -1 if an argument is NULL or the file cannot be loaded or written. A failed
// load leaves the record untouched. Calls for one kind must not overlap.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// The watchdog timer, laid out as the request of Set Watchdog Timer.
enum { WDTConfigSize = 6 };
int WDTConfig_LoadFile(const char* path, void* record);
int WDTConfig_SaveFile(const char* path, const void* record);

// DCMI power limit: 14 bytes, then 255 thermal limits of 5 bytes that are moved only while feature
// switch 47 is on. A load of those wakes the power-limit handling (platform/power_limit.h).
enum { DcmicfgSize = 1289 };
int Dcmicfg_LoadFile(const char* path, void* record);
int Dcmicfg_SaveFile(const char* path, const void* record);

// System information: firmware version, system name and operating system name.
enum { SystemInfoSize = 768 };
int SystemInfo_LoadFile(const char* path, void* record);
int SystemInfo_SaveFile(const char* path, const void* record);

// ICMB bridge settings and statistics.
enum { BridgeMgmtSHMSize = 33 };
int BridgeMgmtSHM_LoadFile(const char* path, void* record);
int BridgeMgmtSHM_SaveFile(const char* path, const void* record);

// User count, power-on hours, SEL time offset, SDR erase time and time zone.
enum { GenericSize = 75 };
int Generic_LoadFile(const char* path, void* record);
int Generic_SaveFile(const char* path, const void* record);

// The events that start a recording.
enum { TriggerEvtConfigTableSize = 16 };
int TriggerEvtConfigTable_LoadFile(const char* path, void* record);
int TriggerEvtConfigTable_SaveFile(const char* path, const void* record);

// The same for serial over LAN, without the last two flags.
enum { SOLTriggerEvtConfigTableSize = 14 };
int SOLTriggerEvtConfigTable_LoadFile(const char* path, void* record);
int SOLTriggerEvtConfigTable_SaveFile(const char* path, const void* record);

// The login events audited for each service.
enum { LoginAuditConfigSize = 5 };
int LoginAuditConfig_LoadFile(const char* path, void* record);
int LoginAuditConfig_SaveFile(const char* path, const void* record);

// Whether the SEL is circular.
enum { ORVConfigSize = 2 };
int ORVConfig_LoadFile(const char* path, void* record);
int ORVConfig_SaveFile(const char* path, const void* record);

// The version of the stored configuration.
enum { VersionConfigSize = 4 };
int VersionConfig_LoadFile(const char* path, void* record);
int VersionConfig_SaveFile(const char* path, const void* record);

// SSI state and the chassis management module's address.
enum { SSIConfigSize = 13 };
int SSIConfig_LoadFile(const char* path, void* record);
int SSIConfig_SaveFile(const char* path, const void* record);

// The last events that platform event filtering has processed.
enum { PEFRecordDetailsConfigSize = 11 };
int PEFRecordDetailsConfig_LoadFile(const char* path, void* record);
int PEFRecordDetailsConfig_SaveFile(const char* path, const void* record);

// The image that a firmware upload goes to.
enum { DualImageCfgSize = 1 };
int DualImageCfg_LoadFile(const char* path, void* record);
int DualImageCfg_SaveFile(const char* path, const void* record);

// Syslog server, SNMP port and time zone.
enum { MiscConfigSize = 133 };
int MiscConfig_LoadFile(const char* path, void* record);
int MiscConfig_SaveFile(const char* path, const void* record);

// Platform event filtering: 40 filters, 60 alert policies and 40 alert strings.
enum { PEFConfigSize = 3034 };
int PEFConfig_LoadFile(const char* path, void* record);
int PEFConfig_SaveFile(const char* path, const void* record);

// Chassis state and capabilities. Some defaults depend on the board and the customer.
enum { ChassisConfigSize = 16 };
int ChassisConfig_LoadFile(const char* path, void* record);
int ChassisConfig_SaveFile(const char* path, const void* record);

typedef struct ProductChassisFlagsEntry {
    uint32_t uiBoardId;
    uint8_t ucCustomerId;
    uint8_t ucFlags;
} ProductChassisFlagsEntry;

// The first row for the board and customer gives the default of "CapabilitiesFlags"; else it is 4.
enum { ProductChassisFlagsCount = 41 };
extern ProductChassisFlagsEntry g_astPRODUCT_CHASSIS_FLAGS[ProductChassisFlagsCount];

// The serial/modem channel. Its TAP and PPP passwords are stored as given.
enum { SMConfigSize = 767 };
int SMConfig_LoadFile(const char* path, void* record);
int SMConfig_SaveFile(const char* path, const void* record);

// RMCP+ keys, algorithms and payloads of each LAN channel. The keys are stored as given.
enum { RMCPPlusConfigurationSize = 138 };
int RMCPlus1_LoadFile(const char* path, void* record);
int RMCPlus1_SaveFile(const char* path, const void* record);
int RMCPlus2_LoadFile(const char* path, void* record);
int RMCPlus2_SaveFile(const char* path, const void* record);
int RMCPlus3_LoadFile(const char* path, void* record);
int RMCPlus3_SaveFile(const char* path, const void* record);

// Serial over LAN on each LAN channel.
enum { SOLConfigurationSize = 11 };
int SOL1Config_LoadFile(const char* path, void* record);
int SOL1Config_SaveFile(const char* path, const void* record);
int SOL2Config_LoadFile(const char* path, void* record);
int SOL2Config_SaveFile(const char* path, const void* record);
int SOL3Config_LoadFile(const char* path, void* record);
int SOL3Config_SaveFile(const char* path, const void* record);

// OPMA sensor offsets and system identifiers. The fourth byte of each offset entry is not stored.
enum { OPMAConfigurationSize = 1060 };
int OPMAConfig_LoadFile(const char* path, void* record);
int OPMAConfig_SaveFile(const char* path, const void* record);

// E-mail alerts of each LAN channel. The passwords are stored as given.
enum { SMTPLANConfigurationSize = 2381 };
int SMTPConfig1_LoadFile(const char* path, void* record);
int SMTPConfig1_SaveFile(const char* path, const void* record);
int SMTPConfig2_LoadFile(const char* path, void* record);
int SMTPConfig2_SaveFile(const char* path, const void* record);
int SMTPConfig3_LoadFile(const char* path, void* record);
int SMTPConfig3_SaveFile(const char* path, const void* record);

// Bonding of the two Ethernet interfaces.
enum { BondConfigSize = 7 };
int BondConfig_LoadFile(const char* path, void* record);
int BondConfig_SaveFile(const char* path, const void* record);

// For the next two, `record` is the base of the service's large configuration structure. They touch
// only their own table in it.

// The command firewall: 255 entries of network function, command and configuration byte.
enum { FFCmdConfigTablePosition = 19097, FFCmdConfigTableSize = 765 };
int FFCmdConfigTable_LoadFile(const char* path, void* record);
int FFCmdConfigTable_SaveFile(const char* path, const void* record);

// The four network interfaces. Some defaults depend on the product generation and the customer.
enum { LanIfcConfigPosition = 37081, LanIfcConfigSize = 84 };
int LANIfcConfig_LoadFile(const char* path, void* record);
int LANIfcConfig_SaveFile(const char* path, const void* record);

SIVO_END_DECLS
