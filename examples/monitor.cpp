#include "examples/monitor.hpp"

#include <cmath>
#include <cstring>

namespace example {

SensorInfo sensorInfoOf(const DataRecord& record, uint16_t sensorNumber, const char* name) {
    SensorInfo info{};
    info.SensorNum = static_cast<uint8_t>(sensorNumber);
    info.ucSensorType = record.sensorType;
    info.M_LSB = record.m;
    info.ucRBExp = static_cast<uint8_t>((record.r & 0x0F) << 4);
    info.ucUpperBound = 0xFF;
    info.EntityID = record.entityId;
    info.EntityInstance = record.entityInstance;
    std::strncpy(info.SensorName, name, sizeof info.SensorName - 1);
    return info;
}

Entry::Entry(const TblEntry& entry, int tableIndex, const DataRecord& record)
    : entry_(entry), record_(record) {
    const char* name = "";
    if (tableIndex < SIVO_GetTotalSensors()) {
        name = static_cast<const SensorCfg*>(entry.pvCfg)->stCommonCfg.szSensorInternalName;
    }
    info_ = sensorInfoOf(record, entry.usSensorNum, name);

    request_.pword = readBuffer_.data();
    request_.pucWriteBuf = writeBuffer_.data();
    request_.pstSensorInfo = &info_;
    request_.uiTblIndex = tableIndex;
}

int Entry::initialise() {
    request_.status_code = HalStatusValid;
    return entry_.pfInit(&request_);
}

Reading Entry::read() {
    request_.status_code = HalStatusValid;
    const int result = entry_.pfRead(&request_);
    Reading reading{result, request_.status_code, std::nullopt};
    if (result == 0 && reading.status == HalStatusValid) {
        reading.value = record_.m * raw() * std::pow(10.0, record_.r);
    }
    return reading;
}

int Entry::raw() const {
    switch (record_.format) {
        case DataRecord::kSigned8: return static_cast<int8_t>(readBuffer_[0]);
        case DataRecord::kUnsigned16: return readBuffer_[0] | readBuffer_[1] << 8;
        default: return readBuffer_[0];
    }
}

Monitor::Monitor(const DataRecords& records) : started_(SIVO_Init(0) == 0) {
    const int sensorCount = SIVO_GetTotalSensors();
    for (int i = 0; i < sensorCount; ++i) {
        const TblEntry& entry = *SIVO_GetSensorsTblEntry(i);
        const auto record = records.find(entry.usSensorNum);
        sensors_.emplace_back(entry, i, record == records.end() ? DataRecord{} : record->second);
    }
    for (int j = 0; j < SIVO_GetTotalDevices(); ++j) {
        devices_.emplace_back(*SIVO_GetDevicesTblEntry(j), sensorCount + j, DataRecord{});
    }
}

Monitor::~Monitor() { SIVO_Exit(); }

void Monitor::initialise() {
    for (Entry& device : devices_) device.initialise();
    for (Entry& sensor : sensors_) sensor.initialise();
}

}  // namespace example
