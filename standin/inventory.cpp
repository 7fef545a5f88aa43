#include "standin/inventory.hpp"

#include "standin/reset.hpp"

struct Lmdb {};

LmdbHandle* g_pstLmdb;

namespace standin {

Inventory inventory;

namespace {

Lmdb database;
LmdbHandle openHandle = &database;

const OnReset onReset([] {
    inventory = {};
    g_pstLmdb = &openHandle;
});

template <size_t Size>
void store(uint8_t (&field)[Size], uint32_t value) {
    for (size_t i = 0; i < Size; ++i) field[i] = static_cast<uint8_t>(value >> 8 * i);
}

void describe(const InventoryPcieCard& card, LmdbPcieIns& record) {
    store(record.aucSlotNum, card.slot);
    store(record.aucVendorId, card.vendorId);
    store(record.aucDeviceId, card.deviceId);
    store(record.aucSubVendorId, card.subVendorId);
    store(record.aucSubsystemId, card.subsystemId);
    record.ucMctpPhysAddr = card.mctpAddress;
}

}  // namespace

bool isDatabase(LmdbHandle handle) { return handle == &database; }

}  // namespace standin

using standin::inventory;

LmdbHandle lmdb_open(const char* path, int /*option1*/, int /*option2*/) {
    if (path != inventory.path) return nullptr;
    ++inventory.openHandles;
    return &standin::database;
}

void lmdb_close(LmdbHandle /*handle*/) { --inventory.openHandles; }

int LMDB_PCIE_GetPcieInfo(LmdbHandle handle, LmdbPcieInfo* info) {
    if (!standin::isDatabase(handle) || !inventory.pcieCards) return -1;
    const auto& cards = *inventory.pcieCards;
    info->ucCardCount = static_cast<uint8_t>(cards.size());
    for (size_t i = 0; i < cards.size() && i < LmdbPcieCardMax; ++i) {
        standin::describe(cards[i], info->astCards[i]);
    }
    return 0;
}

int LMDB_PCIE_GetPcieIns(LmdbHandle handle, uint32_t instance, LmdbPcieIns* card) {
    const auto& cards = inventory.pcieCards;
    if (!standin::isDatabase(handle) || !cards || instance >= cards->size()) return -1;
    standin::describe((*cards)[instance], *card);
    return 0;
}

int LMDB_NETWORK_GetFCHBACardInfo(LmdbHandle handle, LmdbFcHbaInfo* info) {
    if (!standin::isDatabase(handle) || !inventory.fcCards) return -1;
    const auto& cards = *inventory.fcCards;
    info->ucCardCount = static_cast<uint8_t>(cards.size());
    for (size_t i = 0; i < cards.size() && i < LmdbFcHbaMax; ++i) {
        standin::store(info->astCards[i].aucSlotNum, cards[i].slot);
        info->astCards[i].ucTemp = cards[i].degrees;
    }
    return 0;
}

int GetNetworkDbInfo(NetworkDbInfo* info) {
    if (!inventory.networkSlots) return -1;
    const auto& slots = *inventory.networkSlots;
    info->ucAdapterCount = static_cast<uint8_t>(slots.size());
    for (size_t i = 0; i < info->ucAdapterCount; ++i) {
        standin::store(info->astAdapters[i].aucSlotNum, slots[i]);
    }
    return 0;
}

int LMDB_PutPortInfo(int changed) {
    if (changed == 1) ++inventory.portChanges;
    return 0;
}
