#include "standin/jbods.hpp"

#include "standin/inventory.hpp"
#include "standin/reset.hpp"

namespace standin {

Jbods jbods;

static const OnReset onReset([] { jbods = {}; });

JbodEntry& JbodEntry::setByte(int offset, uint8_t value) {
    start_[offset] = value;
    return *this;
}

JbodEntry& JbodEntry::setWord(int offset, uint16_t value) {
    return setByte(offset, value & 0xFF).setByte(offset + 1, value >> 8);
}

JbodEntry Jbods::attach(int controller, uint16_t number) {
    block.aucBytes[JbodControllerPresentAt + controller] = 1;
    const int position = block.aucBytes[JbodCountAt + controller]++;
    const int start = controller * JbodControllerStride + position * JbodEntryStride;
    return JbodEntry(&block.aucBytes[start]).setWord(JbodNumberAt, number);
}

}  // namespace standin

int LMDB_JBOD_GetJBODInfo(LmdbHandle handle, JBODInfo* info) {
    if (!standin::isDatabase(handle) || standin::jbods.queryFails) return -1;
    *info = standin::jbods.block;
    return 0;
}
