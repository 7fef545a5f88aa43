/*
 * Answers temperature queries from the tables in storage. The two disk lookups can report failure,
 * while the bay query has no error result.
 */
#include "standin/storage.hpp"

#include "standin/answer.hpp"
#include "standin/reset.hpp"

namespace standin {

Storage storage;

static const OnReset onReset([] { storage = {}; });

}  // namespace standin

using standin::answer;
using standin::storage;

int GetSensorHDDTempOfStor(const char* sensorName, uint8_t* temperature) {
    return answer(storage.diskSensors, sensorName, temperature);
}

int GetOneDiskTempByInternalName_Genernal(uint8_t* temperature, const char* group, int index) {
    return answer(storage.drives, {group, index}, temperature);
}

// A bay outside 0 to 7, a negative one included, throws std::out_of_range.
uint8_t GetBayTempInterface(int bay) { return storage.bays.at(bay); }
