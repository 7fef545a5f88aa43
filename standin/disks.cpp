/*
 * Answers the disk type and slot position queries from the tables in diskSlots. The two type
 * queries have separate tables, so a slot listed for one is still unknown to the other.
 */
#include "standin/disks.hpp"

#include "standin/answer.hpp"
#include "standin/reset.hpp"

namespace standin {

DiskSlots diskSlots;

static const OnReset onReset([] { diskSlots = {}; });

}  // namespace standin

using standin::answer;
using standin::diskSlots;

int TARN_GetDiskType(uint8_t slot, uint8_t* type) { return answer(diskSlots.types, slot, type); }

int TARN_NairnGetDiskTypeNoLock(uint8_t slot, uint8_t* type) {
    return answer(diskSlots.nairnTypes, slot, type);
}

int ORLO_DEAMON_transformSlot(uint32_t slot, uint8_t backplaneType, uint8_t* position) {
    return answer(diskSlots.positions, {slot, backplaneType}, position);
}
