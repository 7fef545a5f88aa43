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
    uint8_t mctpAddress = 0;
};

struct InventoryFcCard {
    uint16_t slot;
    uint8_t degrees;
};

// What the inventory database holds. An empty value makes its query fail, and so does a handle
// that is not the database's.
struct Inventory {
    std::string path = "/tmp/lmdb";  // lmdb_open fails for any other
    int openHandles = 0;             // given by lmdb_open and not yet closed

    // All cards are counted, but only as many as fit are handed over. A PCIe card's position is its
    // instance.
    std::optional<std::vector<InventoryPcieCard>> pcieCards = std::vector<InventoryPcieCard>{};
    std::optional<std::vector<InventoryFcCard>> fcCards = std::vector<InventoryFcCard>{};
    std::optional<std::vector<uint16_t>> networkSlots = std::vector<uint16_t>{};
    int portChanges = 0;  // how often the library has announced one
};

extern Inventory inventory;

bool isDatabase(LmdbHandle handle);

}  // namespace standin
