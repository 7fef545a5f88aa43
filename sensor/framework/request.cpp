#include "sensor/framework/request.hpp"

#include "sensor/framework/records.hpp"

namespace sivo {
namespace {

void complain(const Complaint& complaint, int line, uint32_t index = 0) {
    if (complaint.operation) {
        DiagLogOut(complaint.level, line, complaint.source, complaint.format, complaint.operation,
                   index);
    } else {
        DiagLogOut(complaint.level, line, complaint.source, complaint.format, index);
    }
}

template <typename Record>
Record* recordAt(std::span<Record> records, uint32_t firstIndex, const Hal& request,
                 const Complaint& complaint, int line) {
    const uint32_t index = request.uiTblIndex;
    if (index >= firstIndex && index - firstIndex < records.size()) {
        return &records[index - firstIndex];
    }
    complain(complaint, line, index);
    return nullptr;
}

}  // namespace

bool hasRequest(const Hal* request, const Complaint& complaint, int line) {
    if (!request) complain(complaint, line);
    return request != nullptr;
}

SensorCfg* sensorAt(const Hal& request, const Complaint& complaint, int line) {
    return recordAt(sensorRecords(), 0, request, complaint, line);
}

DevCfg* deviceAt(const Hal& request, const Complaint& complaint, int line) {
    return recordAt(deviceRecords(), g_iTotalSens, request, complaint, line);
}

SensorCfg* sensorFor(const Hal* request, const char* operation, int line) {
    if (!hasRequest(request, operation ? noRequestIn(operation) : kNoRequest, line)) return nullptr;
    return sensorAt(*request, operation ? badIndexIn(operation) : kBadIndex, line);
}

DevCfg* deviceFor(const Hal* request, const char* operation, int line) {
    if (!hasRequest(request, operation ? noRequestIn(operation) : kNoRequest, line)) return nullptr;
    return deviceAt(*request, operation ? badIndexIn(operation) : kBadIndex, line);
}

void logMissingPointer(const char* name, const char* function, int line) {
    DiagLogOut(DiagCritical, line, kSourceName, "Pointer %s is Null, File:%s Func:%s Line:%d", name,
               kSourceName, function, line);
}

}  // namespace sivo
