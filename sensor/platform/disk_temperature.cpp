#include "sensor/platform/disk_temperature.h"

#include <algorithm>

#include "platform/board_ids.hpp"
#include "platform/customer_ids.hpp"
#include "platform/storage.h"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kDiskGroupTypes[] = {
    SensorDataTypeHddFrontTemp,    SensorDataTypeHddRearTemp,      SensorDataTypeHddNvmeTemp,
    SensorDataTypeHddLeftTemp,     SensorDataTypeHddMiddleTemp,    SensorDataTypeHddRightTemp,
    SensorDataTypeLomaHddLeftTemp, SensorDataTypeLomaHddRightTemp, SensorDataTypeLomaHddFrontTemp,
    SensorDataTypeLomaSddTemp,     SensorDataTypeHddFrontInTemp,
};

constexpr uint8_t kFloorDegrees = 35;
constexpr uint8_t kHighestValidDegrees = 126;

// A sensor that stands for one drive, which the service can also be asked for by its position.
struct SingleDrive {
    char sensorName[13];
    uint8_t index;
    const char* group;
};

constexpr char kFront[] = "Front NVMe";
constexpr char kRear[] = "Rear NVMe";

constexpr SingleDrive kSingleDrives[] = {
    {"U.2_F16_Temp", 16, kFront}, {"U.2_F17_Temp", 17, kFront}, {"U.2_F18_Temp", 18, kFront},
    {"U.2_F19_Temp", 19, kFront}, {"U.2_F20_Temp", 20, kFront}, {"U.2_F21_Temp", 21, kFront},
    {"U.2_F22_Temp", 22, kFront}, {"U.2_F23_Temp", 23, kFront}, {"U.2_R5_Temp", 0, kRear},
    {"U.2_R6_Temp", 1, kRear},    {"U.2_R7_Temp", 2, kRear},    {"U.2_R8_Temp", 3, kRear},
};

constexpr char kBayNames[][10] = {"BAY 1 MAX", "BAY 2 MAX", "BAY 3 MAX", "BAY 4 MAX",
                                  "BAY 5 MAX", "BAY 6 MAX", "BAY 7 MAX", "BAY 8 MAX"};

bool hasSingleDriveSensors() {
    const BoardId boardId = board::current();
    return TARN_GetCustomerId() == customer::k0F && boardId == board::kAlder;
}

std::optional<uint8_t> askStorage(const char* name, bool singleDrives) {
    uint8_t degrees = 0;
    if (GetSensorHDDTempOfStor(name, &degrees) == 0 && degrees <= kHighestValidDegrees) {
        return degrees;
    }
    if (!singleDrives) return std::nullopt;

    const SingleDrive* drive =
        findIf(kSingleDrives, [&](const SingleDrive& row) { return equals(row.sensorName, name); });
    if (!drive) return std::nullopt;
    // Only the byte tells how this query went.
    GetOneDiskTempByInternalName_Genernal(&degrees, drive->group, drive->index);
    if (degrees > kHighestValidDegrees) return std::nullopt;
    return degrees;
}

int readDiskGroup(Hal& request, uint8_t dataType, bool singleDrives) {
    const auto degrees = askStorage(request.pstSensorInfo->SensorName, singleDrives);
    if (!degrees) return report(request, HalStatusReadFail);

    const bool floored = dataType != SensorDataTypeHddNvmeTemp;
    leaveByte(request, floored ? std::max(*degrees, kFloorDegrees) : *degrees);
    return report(request, HalStatusValid);
}

}  // namespace

int SIVO_SenPmcRaidTempRead(Hal* pstHal) {
    const bool singleDrives = hasSingleDriveSensors();
    const SensorCfg* sensor = sensorFor(pstHal, __func__);
    if (!sensor) return -1;

    aimAtRegisterOf(*pstHal, *sensor);
    logTarget(*sensor, *pstHal);

    const uint8_t dataType = lowByte(sensor->stCommonCfg.uiSensorDataType);
    if (contains(kDiskGroupTypes, dataType)) return readDiskGroup(*pstHal, dataType, singleDrives);
    if (dataType == SensorDataTypeBayDisk) {
        return SIVO_HDDBAY_DISKTemp_Read(pstHal) == 0 ? 0 : report(*pstHal, HalStatusReadFail);
    }
    logUnsupportedType(dataType);
    return 0;
}

int SIVO_HDDBAY_DISKTemp_Read(Hal* pstHal) {
    if (!pstHal) return -1;

    const auto bay = positionOfName(kBayNames, pstHal->pstSensorInfo->SensorName);
    const uint8_t degrees = GetBayTempInterface(bay.value_or(0));
    if (degrees == 0 || degrees == UINT8_MAX) return -1;
    pstHal->pword[0] = degrees;
    return report(*pstHal, HalStatusValid);
}
