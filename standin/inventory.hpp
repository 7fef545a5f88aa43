#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/inventory.h"

namespace standin {

struct InventoryPcieCard {
    uint32_t slot = 0;
    uint32_t vendorId = 0;
    uint32_t deviceId = 0;
    uint32_t subVendorId = 0;
    uint32_t subsystemId = 0;
};

// What the inventory database holds. An empty value makes its query fail, and so does a handle
// that is not the database's.
struct Inventory {
    std::string path = "/tmp/lmdb";  // lmdb_open fails for any other
    int openHandles = 0;             // given by lmdb_open and not yet closed

    // All are counted, but only as many as fit are handed over.
    std::optional<std::vector<InventoryPcieCard>> pcieCards = std::vector<InventoryPcieCard>{};
};

extern Inventory inventory;

bool isDatabase(LmdbHandle handle);

}  // namespace standin
