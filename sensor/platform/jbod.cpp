#include "sensor/platform/jbod.h"

#include <algorithm>

#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

namespace {

constexpr char kDatabasePath[] = "/tmp/lmdb";

// IPMI sensor type codes.
enum SensorType : uint8_t {
    kTemperature = 0x01,
    kVoltage = 0x02,
    kFan = 0x04,
    kPowerSupply = 0x08,
    kButton = 0x14,
    kChassis = 0x18,
};

constexpr uint8_t kEventFlag = 0x80;  // in ucReadingFlags

// What the discrete sensors read.
constexpr uint8_t kFanInState1 = 0x02;
constexpr uint8_t kFanInOtherState = 0x01;
constexpr uint8_t kButtonPressed = 0x01;
constexpr uint8_t kChassisPresent = 0x08;
constexpr uint8_t kChassisStateSet = 0x01;
constexpr uint8_t kChassisStateClear = 0x04;

// ---- Debouncing

constexpr uint8_t kDebounceTime = 120;    // in the unit of "monitor_interval"
constexpr uint8_t kDefaultInterval = 10;  // for a sensor that has none

struct JbodSelState {
    uint8_t ucSameCnt;  // repetitions of ucLastReading, up to the debounce count
    uint8_t ucLastReading;
    uint8_t ucStableReading;
    uint8_t ucReportedReading;
};

constexpr uint32_t kSensorTypes = 48;
constexpr uint32_t kInstances = 255;
JbodSelState g_astJbodSelState[kSensorTypes][kInstances];

// Leaves the debounced state, and asks for an event when that has changed.
void leaveDebounced(Hal& request, SensorType type, uint8_t state) {
    SensorInfo& info = *request.pstSensorInfo;
    uint8_t count = 0;
    if (GetJBODSensorRetryCount(&request, &count) == 0 &&
        JudgeIsReportSEL(type, info.EntityInstance, count, &state) == 0) {
        info.ucReadingFlags |= kEventFlag;
    }
    request.pword[0] = state;
}

// ---- Which sensor reads which field

// A set of entity instances. The bits under the mask tell the set; of the others, those from
// idShift up are the enclosure's id.
struct Instances {
    uint8_t mask;
    uint8_t bits;
    uint8_t idShift;

    constexpr bool include(uint8_t instance) const { return (instance & mask) == bits; }
    constexpr uint8_t idOf(uint8_t instance) const {
        return lowByte((instance & ~mask) >> idShift);
    }
};

constexpr Instances eightFrom(uint8_t first) { return {0xF8, first, 0}; }
constexpr Instances evenWithIdFromBit(uint8_t bit) { return {0x01, 0, bit}; }
constexpr Instances oddWithIdFromBit(uint8_t bit) { return {0x01, 1, bit}; }

constexpr Instances kPresenceInstances = eightFrom(0x30);

enum class Kind : uint8_t { kByte, kWord, kFanState, kButton, kPresence, kChassisState };

struct Field {
    SensorType sensorType;
    uint8_t entity;
    Instances instances;
    Kind kind;
    uint16_t offset = 0;  // from the entry's start; of a fan's field, that of fan 0
    uint8_t divisor = 1;  // of a word
};

constexpr Field kFields[] = {
    {kTemperature, 0xD4, eightFrom(0x00), Kind::kByte, JbodTemperature1At},
    {kTemperature, 0xD4, eightFrom(0x08), Kind::kByte, JbodTemperature2At},
    {kTemperature, 0xD6, eightFrom(0x40), Kind::kByte, JbodTemperature3At},
    {kTemperature, 0xD0, evenWithIdFromBit(5), Kind::kByte, JbodTemperature4At},
    {kTemperature, 0xD0, oddWithIdFromBit(5), Kind::kByte, JbodTemperature5At},
    {kVoltage, 0xD6, eightFrom(0x00), Kind::kWord, JbodVoltage1At, 60},
    {kVoltage, 0xD6, eightFrom(0x08), Kind::kWord, JbodVoltage2At, 30},
    {kFan, 0xD1, evenWithIdFromBit(4), Kind::kWord, JbodFanSpeedAt, 120},
    {kFan, 0xD1, oddWithIdFromBit(4), Kind::kFanState, JbodFanStateAt},
    {kPowerSupply, 0xD6, eightFrom(0x10), Kind::kWord, JbodSupplyValue1At, 8},
    {kPowerSupply, 0xD6, eightFrom(0x18), Kind::kWord, JbodSupplyValue2At, 2},
    {kPowerSupply, 0xD6, eightFrom(0x20), Kind::kWord, JbodSupplyValue3At, 2},
    {kButton, 0xD6, eightFrom(0x28), Kind::kButton, JbodButtonAt},
    {kChassis, 0xD6, kPresenceInstances, Kind::kPresence},
    {kChassis, 0xD6, eightFrom(0x38), Kind::kChassisState, JbodChassisStateAt},
};

constexpr int fanOf(uint8_t instance) { return (instance & 0x0F) >> 1; }

void leaveReading(Hal& request, const Field& field, const uint8_t* bytes) {
    uint8_t& reading = request.pword[0];
    switch (field.kind) {
        case Kind::kByte: reading = *bytes; break;
        case Kind::kWord: reading = lowByte(loadU16(bytes) / field.divisor); break;
        case Kind::kFanState:
            leaveDebounced(request, kFan, *bytes == 1 ? kFanInState1 : kFanInOtherState);
            break;
        case Kind::kButton:
            if (*bytes == 0) break;
            reading |= kButtonPressed;
            request.pstSensorInfo->ucReadingFlags |= kEventFlag;
            break;
        case Kind::kPresence: reading |= kChassisPresent; break;
        case Kind::kChassisState:
            leaveDebounced(request, kChassis, *bytes ? kChassisStateSet : kChassisStateClear);
            break;
    }
}

void pick(SensorType type, uint8_t controller, uint8_t position, const JBODInfo* block,
          Hal* request, const char* picker) {
    if (!block || !request || controller >= JbodControllers || position >= JbodsPerController) {
        SIVO_LOG(DiagWarning,
                 "%s ,Invalid parameter pstJBODInfo:%p, pstHal:%p, ucCtrlIndex:%d, ucJBODIndex:%d!",
                 picker, block, request, controller, position);
        return;
    }

    const SensorInfo& info = *request->pstSensorInfo;
    const uint8_t instance = info.EntityInstance;
    const Field* field = findIf(kFields, [&](const Field& row) {
        return row.sensorType == type && row.entity == info.EntityID &&
               row.instances.include(instance);
    });
    if (!field) return;

    const uint8_t* entry =
        &block->aucBytes[controller * JbodControllerStride + position * JbodEntryStride];
    const uint8_t id = lowByte(loadU16(entry + JbodNumberAt) - 1);
    if (id != field->instances.idOf(instance)) return;

    const int offset = field->offset + (type == kFan ? fanOf(instance) * JbodFanStride : 0);
    leaveReading(*request, *field, entry + offset);
}

// ---- The sensor

struct Picker {
    SensorType sensorType;
    void (*pick)(uint8_t controller, uint8_t position, const JBODInfo* block, Hal* request);
};

constexpr Picker kPickers[] = {
    {kTemperature, GetJBODTempReading}, {kVoltage, GetJBODVolReading},
    {kFan, GetJBODFanReading},          {kPowerSupply, GetJBODPowerReading},
    {kButton, GetJBODPBReading},        {kChassis, GetJBODChassisReading},
};

bool fetch(JBODInfo& block) {
    LmdbHandle database = lmdb_open(kDatabasePath, 0, 0);
    if (!database) {
        SIVO_LOG(DiagWarning, "Failed to create LMDB environment %s.", kDatabasePath);
        return false;
    }
    const bool fetched = LMDB_JBOD_GetJBODInfo(database, &block) == 0;
    if (!fetched) SIVO_LOG(DiagWarning, "Failed to get PCIe Info set from LMDB.");
    lmdb_close(database);
    return fetched;
}

// Of two enclosures with one id, the later one's value stays.
void pickFromEveryEnclosure(const Picker& picker, const JBODInfo& block, Hal& request) {
    for (uint8_t controller = 0; controller < JbodControllers; ++controller) {
        if (block.aucBytes[JbodControllerPresentAt + controller] != 1) continue;
        const uint8_t count = block.aucBytes[JbodCountAt + controller];
        for (uint8_t position = 0; position < count; ++position) {
            picker.pick(controller, position, &block, &request);
        }
    }
}

}  // namespace

int SIVO_SenJBODRead(Hal* pstHal) {
    if (!hasRequest(pstHal)) return -1;
    SensorInfo& info = *pstHal->pstSensorInfo;
    info.ucReadingFlags &= lowByte(~kEventFlag);

    JBODInfo block{};
    if (!fetch(block)) return -1;

    const Picker* picker = findBy(kPickers, &Picker::sensorType, info.ucSensorType);
    if (!picker) return 0;
    pickFromEveryEnclosure(*picker, block, *pstHal);

    // Presence is debounced here, because no picker sees an enclosure that has gone.
    if (picker->sensorType == kChassis && kPresenceInstances.include(info.EntityInstance)) {
        leaveDebounced(*pstHal, kChassis, pstHal->pword[0]);
    }
    return 0;
}

void GetJBODTempReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                        Hal* pstHal) {
    pick(kTemperature, ucCtrlIndex, ucJBODIndex, pstJBODInfo, pstHal, __func__);
}

void GetJBODVolReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                       Hal* pstHal) {
    pick(kVoltage, ucCtrlIndex, ucJBODIndex, pstJBODInfo, pstHal, __func__);
}

void GetJBODFanReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                       Hal* pstHal) {
    pick(kFan, ucCtrlIndex, ucJBODIndex, pstJBODInfo, pstHal, __func__);
}

void GetJBODPowerReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                         Hal* pstHal) {
    pick(kPowerSupply, ucCtrlIndex, ucJBODIndex, pstJBODInfo, pstHal, __func__);
}

void GetJBODPBReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                      Hal* pstHal) {
    pick(kButton, ucCtrlIndex, ucJBODIndex, pstJBODInfo, pstHal, __func__);
}

void GetJBODChassisReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                           Hal* pstHal) {
    pick(kChassis, ucCtrlIndex, ucJBODIndex, pstJBODInfo, pstHal, __func__);
}

int GetJBODSensorRetryCount(const Hal* pstHal, uint8_t* pucCount) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(pucCount, "pucCount")) return -1;
    const SensorCfg* sensor = sensorAt(*pstHal);
    if (!sensor) return -1;

    const uint8_t interval = sensor->stCommonCfg.ucMonitorInterval;
    *pucCount = lowByte(kDebounceTime / (interval ? interval : kDefaultInterval) + 1);
    return 0;
}

int JudgeIsReportSEL(uint32_t uiSenorIndex, uint8_t ucInstance, uint8_t ucCount,
                     uint8_t* pucReading) {
    if (uiSenorIndex >= kSensorTypes || ucInstance >= kInstances || !pucReading) {
        SIVO_LOG(DiagCritical,
                 "Invalid input parameter, uiSenorIndex = %d, ucInstance = %d, pucReading = %p",
                 uiSenorIndex, ucInstance, pucReading);
        return -1;
    }

    JbodSelState& state = g_astJbodSelState[uiSenorIndex][ucInstance];
    const int repetitions = *pucReading == state.ucLastReading ? state.ucSameCnt + 1 : 0;
    state.ucSameCnt = lowByte(std::min<int>(repetitions, ucCount));
    state.ucLastReading = *pucReading;
    if (state.ucSameCnt == ucCount) state.ucStableReading = *pucReading;

    *pucReading = state.ucStableReading;
    if (state.ucStableReading == state.ucReportedReading) return -1;
    state.ucReportedReading = state.ucStableReading;
    return 0;
}
