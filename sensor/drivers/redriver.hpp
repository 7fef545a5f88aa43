// What the SAS and the PCIe redrivers share.
#pragma once

#include "sensor/drivers/redriver_tables.h"
#include "sensor/drivers/setup_writer.hpp"
#include "sensor/framework/log.hpp"
#include "sensor/framework/lookup.hpp"

namespace sivo {

constexpr size_t kPartCodeLength = 4;
using PartCode = char[kPartCodeLength + 1];

// The part codes by which a redriver card is known in its FRU memory.
extern PartCode backplaneRedriverCardCode;
extern PartCode birchRedriverCardCode;

inline constexpr char kItemWriteFailed[] = "%s write i2c failed!bus: 0x%x, slave 0x%x, iRet:%x";

inline std::span<const RedrvItem> itemsOf(const TarnRedrvCfg& record) {
    return listOf(record.pstItems, record.uiItemCount);
}

// Address 0 is the general call, to which a write of 0x06 resets every chip on the bus.
inline bool isSupplied(const RedrvItem& item) { return item.ucSlaveAddr != 0; }

inline bool hasSuppliedItems(const TarnRedrvCfg& record) {
    return anyOf(itemsOf(record), isSupplied);
}

// The board's row if it has records; otherwise null, logged under the operation's name.
inline const TarnRedrvBoard* rowWithRecords(std::span<const TarnRedrvBoard> rows, uint32_t id,
                                            const char* operation) {
    const TarnRedrvBoard* row = findBy(rows, &TarnRedrvBoard::uiBoardId, id);
    if (row && row->pstRecords) return row;
    SIVO_LOG(DiagCritical, "%s pstSASRedriverCfgMap is NULL", operation);
    return nullptr;
}

// A first record without an item list spoils the whole list.
inline bool isUsable(std::span<const TarnRedrvCfg> records, const SetupWording& wording) {
    if (records.empty() || records[0].pstItems) return true;
    SIVO_LOG(DiagCritical, "%s NULL Pointer", wording.name);
    return false;
}

}  // namespace sivo
