// The firmware's inventory database. It fills the records below byte for byte; numbers wider than
// a byte are little-endian, and held as bytes because they are not aligned.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

typedef struct Lmdb* LmdbHandle;

// Points at the handle that the firmware keeps open for its process.
extern LmdbHandle* g_pstLmdb;

// A handle of the caller's own, or NULL. The library passes 0 for both options, and closes each
// handle once.
LmdbHandle lmdb_open(const char* path, int option1, int option2);
void lmdb_close(LmdbHandle handle);

// One PCIe card.
typedef struct LmdbPcieIns {
    uint8_t aucUnused0[288];
    uint8_t aucSlotNum[4];
    uint8_t ucUnused292;
    uint8_t ucMctpPhysAddr;
    uint8_t aucUnused294[67];
    uint8_t aucVendorId[4];
    uint8_t aucDeviceId[4];
    uint8_t aucSubVendorId[4];
    uint8_t aucSubsystemId[4];
    uint8_t aucUnused377[197];
} LmdbPcieIns;

enum { LmdbPcieCardMax = 32 };

typedef struct LmdbPcieInfo {
    uint8_t aucUnused0[96];
    uint8_t ucCardCount;  // may be above LmdbPcieCardMax
    uint8_t aucUnused97[3];
    LmdbPcieIns astCards[LmdbPcieCardMax];
} LmdbPcieInfo;

typedef struct LmdbFcHba {
    uint8_t aucSlotNum[2];
    uint8_t ucTemp;  // whole degrees
} LmdbFcHba;

enum { LmdbFcHbaMax = 32 };

// The Fibre Channel host bus adapters.
typedef struct LmdbFcHbaInfo {
    uint8_t ucCardCount;  // may be above LmdbFcHbaMax
    LmdbFcHba astCards[LmdbFcHbaMax];
    uint8_t aucUnused97[47812];
} LmdbFcHbaInfo;

typedef struct NetworkAdapter {
    uint8_t aucSlotNum[2];
} NetworkAdapter;

typedef struct NetworkDbInfo {
    uint8_t ucAdapterCount;
    NetworkAdapter astAdapters[255];
    uint8_t aucUnused511[51462];
} NetworkDbInfo;

// Each fills in a zeroed block; 0 on success.
int LMDB_PCIE_GetPcieInfo(LmdbHandle handle, LmdbPcieInfo* info);
int LMDB_PCIE_GetPcieIns(LmdbHandle handle, uint32_t instance, LmdbPcieIns* card);
int LMDB_NETWORK_GetFCHBACardInfo(LmdbHandle handle, LmdbFcHbaInfo* info);
int GetNetworkDbInfo(NetworkDbInfo* info);

// With 1, tells the database that the network ports' information has changed. The result is not
// used.
int LMDB_PutPortInfo(int changed);

SIVO_END_DECLS
