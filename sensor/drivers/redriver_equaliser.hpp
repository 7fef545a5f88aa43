// Fits the equaliser (CTLE) settings of the PCIe redrivers to the risers and backplanes in use.
#pragma once

#include <span>

#include "platform/board_ids.hpp"
#include "sensor/drivers/redriver_tables.h"

namespace sivo {

// A board's records as one run writes them. The tables themselves never change, so that runs can
// neither disturb each other nor inherit settings for hardware that has gone.
class RedriverRun {
public:
    explicit RedriverRun(std::span<const TarnPcieRedrvCfg> records);
    ~RedriverRun();
    RedriverRun(const RedriverRun&) = delete;
    RedriverRun& operator=(const RedriverRun&) = delete;

    uint32_t size() const { return static_cast<uint32_t>(table_.size()); }
    const TarnPcieRedrvCfg& operator[](uint32_t index) const {
        return index < kAdaptable ? records_[index] : table_[index];
    }

    // The run's own copy of a record, or null where it has none.
    TarnPcieRedrvCfg* record(uint32_t index);
    // The same with items that may be changed; null, logged, when they cannot be copied.
    TarnPcieRedrvCfg* recordWithOwnItems(uint32_t index);

private:
    static constexpr uint32_t kAdaptable = 9;  // no rule changes a later record

    std::span<const TarnPcieRedrvCfg> table_;
    TarnPcieRedrvCfg records_[kAdaptable] = {};
    RedrvItem* ownItems_[kAdaptable] = {};
};

// Does nothing on a board that has no row in g_astRedriverAssignI2cCfgTbl.
void adaptEqualisers(RedriverRun& run, BoardId id);

}  // namespace sivo
