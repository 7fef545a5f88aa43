// What a sensor monitor does with the library, through the public header alone.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>

#include "sensor/framework/sivo.h"

namespace example {

// What a real host takes from a sensor's data record.
struct DataRecord {
    enum Format { kUnsigned8, kSigned8, kUnsigned16 };

    const char* unit = "";
    Format format = kUnsigned8;
    uint8_t m = 1;
    int r = 0;
    uint8_t sensorType = 0;
    uint8_t entityId = 0;
    uint8_t entityInstance = 0;
};

using DataRecords = std::map<uint16_t, DataRecord>;  // by sensor number

// The sensor information that a host makes from a sensor's data record.
SensorInfo sensorInfoOf(const DataRecord& record, uint16_t sensorNumber, const char* name);

struct Reading {
    int result;
    uint32_t status;
    std::optional<double> value;  // only when result and status are both 0
};

// One table entry with the request record that serves it.
class Entry {
public:
    Entry(const TblEntry& entry, int tableIndex, const DataRecord& record);
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    uint16_t sensorNumber() const { return entry_.usSensorNum; }
    const char* name() const { return info_.SensorName; }
    const char* unit() const { return record_.unit; }
    Hal& request() { return request_; }

    int initialise();
    Reading read();

private:
    int raw() const;

    const TblEntry& entry_;
    DataRecord record_;
    std::array<uint8_t, HalBufferSize> readBuffer_{};
    std::array<uint8_t, HalBufferSize> writeBuffer_{};
    SensorInfo info_{};
    Hal request_{};
};

// The library from SIVO_Init to SIVO_Exit.
class Monitor {
public:
    explicit Monitor(const DataRecords& records);
    ~Monitor();

    bool started() const { return started_; }
    std::deque<Entry>& devices() { return devices_; }
    std::deque<Entry>& sensors() { return sensors_; }

    // Initialises every device, then every sensor.
    void initialise();

private:
    bool started_;
    std::deque<Entry> devices_;
    std::deque<Entry> sensors_;
};

}  // namespace example
