// Start and release, and the two tables that the sensor monitor walks.
#include <cstddef>

#include "sensor/framework/description.h"
#include "sensor/framework/log.hpp"
#include "sensor/framework/records.hpp"

namespace sivo {

// The host was built against these sizes.
static_assert(sizeof(void*) != 4 || sizeof(DevCfg) == 60);
static_assert(sizeof(void*) != 4 || sizeof(SensorCfg) == 200);
static_assert(sizeof(void*) != 4 || sizeof(TblEntry) == 32);

// The counts and the two configuration arrays have to be filled before SIVO_GenrateSenTbl and
// SIVO_GenrateDevTbl run, because both size their table by the count and index the array up to it.
int g_iTotalSens = 0;
int g_iTotalDevs = 0;
SensorCfg* g_pstSenCfgTbl = nullptr;
DevCfg* g_pstDevCfgTbl = nullptr;

namespace {

constexpr uint16_t kNoSensor = 0xFFFF;

// Entries here point into the configuration arrays instead of copying them, so those arrays must
// stay in place for as long as an entry is in use.
TblEntry* g_pstSenTbl = nullptr;
TblEntry* g_pstDevTbl = nullptr;

// Unknown drivers end in the last row, so a FuncIndex of 200 becomes 55 and the lookup stays
// inside the table. The clamped index is written back to the device record, where later users of
// FuncIndex find the same row.
const DevInfo& driverOf(DevCfg& device, const char* unsupportedFormat, int index) {
    if (device.FuncIndex >= DevInfoUnsupported) {
        SIVO_LOG(DiagInfo, unsupportedFormat, index);
        device.FuncIndex = DevInfoUnsupported;
    }
    return g_astDevInfoTbl[device.FuncIndex];
}

TblEntry sensorEntry(SensorCfg& sensor, const DevInfo& driver) {
    const SensorCommonCfg& common = sensor.stCommonCfg;
    return {.usInstance = common.usSensorInstance,
            .usSensorNum = common.usSensorNum,
            .usDeviceId = sensor.pstDevCfg->usDeviceId,
            .pfRead = driver.pfSenRead,
            .pfWrite = driver.pfSenWrite,
            .pfInit = driver.pfSenInit,
            .pvCfg = &sensor,
            .uiCfgSize = sizeof sensor,
            .ucEntityType = common.ucEntityType,
            .ucEntityNum = common.ucEntityNum};
}

TblEntry deviceEntry(DevCfg& device, const DevInfo& driver) {
    return {.usInstance = device.usDeviceInstance,
            .usSensorNum = kNoSensor,
            .usDeviceId = device.usDeviceId,
            .pfRead = driver.pfDevRead,
            .pfWrite = driver.pfDevWrite,
            .pfInit = driver.pfDevInit,
            .pvCfg = &device,
            .uiCfgSize = sizeof device,
            .ucEntityType = 0,
            .ucEntityNum = 0};
}

// Gives nullptr before the tables are built and after SIVO_Exit as well, since the table pointer
// is then null.
TblEntry* entryAt(TblEntry* table, int count, int index) {
    return table && index >= 0 && index < count ? &table[index] : nullptr;
}

// Takes the pointer by reference so that it can be nulled. With free accepting null, SIVO_Exit may
// then run after a partial start or twice in a row.
template <typename Record>
void release(Record*& records) {
    std::free(records);
    records = nullptr;
}

// The default argument is evaluated where the function is called, so the log shows the line of the
// failed step in SIVO_Init.
int abandonStart(const char* reason, int line = __builtin_LINE()) {
    DiagLogOut(DiagCritical, line, kSourceName, "%s", reason);
    SIVO_Exit();
    return -1;
}

}  // namespace
}  // namespace sivo

using namespace sivo;

int SIVO_Init(int arg) {
    SIVO_LOG(DiagInfo, "SIVO_Init\n");
    if (SIVO_CheckDevInfoMap() != 0) {
        SIVO_LOG(DiagCritical, "SIVO Check g_astDevInfoTbl failed \n");
        return -1;
    }
    if (SIVO_XmlSelectFile(arg) != 0 || SIVO_GenrateSenTbl() != 0) {
        return abandonStart("SIVO genrate device sensor failed\n");
    }
    if (SIVO_GenrateDevTbl() != 0) return abandonStart("SIVO genrate device table failed\n");
    return 0;
}

// Pointers obtained from the entry accessors dangle after this call, as do the pvCfg pointers
// inside the entries.
void SIVO_Exit() {
    SIVO_LOG(DiagInfo, "SIVO_Exit\n");
    release(g_pstSenCfgTbl);
    release(g_pstDevCfgTbl);
    release(g_pstSenTbl);
    release(g_pstDevTbl);
    g_iTotalSens = 0;
    g_iTotalDevs = 0;
}

int SIVO_GenrateSenTbl() {
    if (!allocate(g_pstSenTbl, g_iTotalSens)) {
        SIVO_LOG(DiagCritical, "g_pstSenTbl calloc failed\n");
        return -1;
    }
    for (int i = 0; i < g_iTotalSens; ++i) {
        SensorCfg& sensor = g_pstSenCfgTbl[i];
        const DevInfo& driver =
            driverOf(*sensor.pstDevCfg, "sensor table index %x api is unsupport\n", i);
        g_pstSenTbl[i] = sensorEntry(sensor, driver);
        SIVO_LOG(DiagDebug, "uiTblIndex:%d, sensor_number:%d, szDeviceName:%s\n", i,
                 sensor.stCommonCfg.usSensorNum, driver.szDeviceName);
    }
    return 0;
}

int SIVO_GenrateDevTbl() {
    if (!allocate(g_pstDevTbl, g_iTotalDevs)) {
        SIVO_LOG(DiagCritical, "g_pstDevTbl calloc failed\n");
        return -1;
    }
    // j counts from 0 within this table, while a request for the same entry carries the number of
    // sensors plus j in uiTblIndex.
    for (int j = 0; j < g_iTotalDevs; ++j) {
        DevCfg& device = g_pstDevCfgTbl[j];
        const DevInfo& driver = driverOf(device, "device table index %x api is unsupport\n", j);
        g_pstDevTbl[j] = deviceEntry(device, driver);
        SIVO_LOG(DiagDebug, "uiTblIndex:%d, szDeviceName:%s\n", j, driver.szDeviceName);
    }
    return 0;
}

int SIVO_GetTotalSensors() { return g_iTotalSens; }
int SIVO_GetTotalDevices() { return g_iTotalDevs; }

TblEntry* SIVO_GetSensorsTblEntry(int index) { return entryAt(g_pstSenTbl, g_iTotalSens, index); }
TblEntry* SIVO_GetDevicesTblEntry(int index) { return entryAt(g_pstDevTbl, g_iTotalDevs, index); }
