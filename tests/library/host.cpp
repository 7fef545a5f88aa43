/*
 * Prepares an example board for the library and drives the library's table entries as a host
 * would. simulate sets up the board and the folder of its description, so it must come before a
 * Host, whose constructor runs SIVO_Init. The Host then keeps one request per entry in a single
 * deque, sensors first and devices after them. Initialisations and reads go through run, which
 * resets the status and the buffer first.
 */
#include "tests/library/host.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/i2c.h"
#include "platform/ncsi.h"
#include "platform/processors.h"
#include "standin/board.hpp"
#include "standin/mutex.hpp"

namespace testing_support {

std::string exampleDescription(const example::ExampleBoard& board) {
    std::ostringstream content;
    // The temporary stream lives until the end of this statement, long enough for its buffer to be
    // copied. A file that cannot be opened gives an empty string.
    content << std::ifstream(std::string(SIVO_SOURCE_DIR "/examples/boards/") + board.name +
                             "/sensor_cfg.xml")
                   .rdbuf();
    return content.str();
}

std::string testName(const example::ExampleBoard& board) {
    std::string name = board.name;
    // GoogleTest takes only letters, digits and underscores in a parameterised test's name.
    std::ranges::replace(name, '-', '_');
    return name;
}

std::vector<std::string> groupsOf(const std::string& description) {
    static const std::string kOpen = "<group>", kClose = "</group>";
    std::vector<std::string> groups;
    for (size_t start = description.find(kOpen); start != std::string::npos;
         start = description.find(kOpen, start)) {
        // The end lies past the closing tag, so each piece keeps both its tags: "<group>a</group>"
        // at 0 closes at 8 and ends at 16, where the next search starts.
        const size_t end = description.find(kClose, start) + kClose.size();
        groups.push_back(description.substr(start, end - start));
        start = end;
    }
    return groups;
}

example::DataRecords simulate(const example::ExampleBoard& board, const TempFolder& folder) {
    example::Sensors sensors = example::simulate(board, SIVO_SOURCE_DIR "/examples");
    standin::identity.customerFolder = folder.path();
    // A member of a local is not moved by a plain return, so the move is spelled out.
    return std::move(sensors.records);
}

bool locksAreFree() {
    // True only when the three locks are free together; one still taken makes it false.
    return standin::isFree(g_ORLOAdapterI2CMutex) && standin::isFree(g_SPDChange) &&
           standin::isFree(g_SetNcsiMutexLock);
}

Host::Host(const example::DataRecords& records) : started_(SIVO_Init(0) == 0) {
    // The counts come from the tables, so this must follow SIVO_Init. With 3 sensors and 2
    // devices, device 1 has request 4.
    for (int i = 0; i < sensors() + devices(); ++i) requests_.emplace_back(i);
    for (int i = 0; i < sensors(); ++i) {
        const SensorCommonCfg& common = sensor(i).stCommonCfg;
        const auto found = records.find(common.usSensorNum);
        // A sensor without a record gets an empty one, and its information is still built from its
        // own number and name.
        const example::DataRecord record =
            found == records.end() ? example::DataRecord{} : found->second;
        requests_[i].info =
            example::sensorInfoOf(record, common.usSensorNum, common.szSensorInternalName);
    }
}

Host::~Host() { SIVO_Exit(); }

const SensorCfg& Host::sensor(int index) const {
    return *static_cast<const SensorCfg*>(SIVO_GetSensorsTblEntry(index)->pvCfg);
}

const DevCfg& Host::device(int index) const {
    return *static_cast<const DevCfg*>(SIVO_GetDevicesTblEntry(index)->pvCfg);
}

const char* Host::deviceType(const DevCfg& device) const {
    return g_astDevInfoTbl[device.FuncIndex].szDeviceName;
}

Reading Host::initDevice(int index) {
    return run(requests_.at(sensors() + index), SIVO_GetDevicesTblEntry(index)->pfInit);
}

// As a host reads a register through the device entry.
Reading Host::readDevice(int index) {
    Request& request = requests_.at(sensors() + index);
    request.hal.uiReadLen = 2;
    request.hal.uiWriteLen = 0;
    return run(request, SIVO_GetDevicesTblEntry(index)->pfRead);
}

Reading Host::initSensor(int index) {
    return run(requests_.at(index), SIVO_GetSensorsTblEntry(index)->pfInit);
}

Reading Host::read(int index) {
    return run(requests_.at(index), SIVO_GetSensorsTblEntry(index)->pfRead);
}

Reading Host::run(Request& request, HalOperation operation) {
    request.hal.status_code = HalStatusValid;
    // The request is reused from call to call; without the refill, bytes of an earlier reading
    // could pass for a new one.
    std::fill(request.readBuffer.begin(), request.readBuffer.end(), kStale);
    return request.run(operation);
}

}  // namespace testing_support
