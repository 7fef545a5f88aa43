#include "sensor/platform/pcie_temperature.h"

#include <algorithm>
#include <cstdio>

#include "platform/bmc_info.h"
#include "platform/customer_ids.hpp"
#include "platform/gpu_cards.h"
#include "platform/pcie_card_services.h"
#include "platform/sensor_services.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/accelerator_cards.h"
#include "sensor/platform/card_sensors.h"
#include "sensor/platform/cruxo.h"
#include "sensor/platform/dpu.hpp"
#include "sensor/platform/gpu_cards.h"
#include "sensor/platform/ncsi.h"
#include "sensor/platform/pcie_card.hpp"
#include "sensor/platform/pcie_routes.h"
#include "sensor/platform/pcie_routes.hpp"
#include "sensor/platform/raid_cards.h"
#include "sensor/platform/smbus_nics.hpp"
#include "sensor/platform/vexa_margin.h"

using namespace sivo;

namespace {

constexpr int kTraceOption = 1;

// The values of a card's ucTypeConversion.
enum Conversion : uint8_t {
    kTwoSides = 0,
    kThirdByte = 1,
    kGpuWithBoardRules = 2,
    kRaid = 3,
    kAccelerator5g = 4,
    kI350 = 5,
    kFibreChannel = 6,
    kE810 = 7,
    kVexa = 8,
    kUmboFpga = 9,
    kGpu = 10,
    kBehindCardSwitch = 11,
    kDpu = 12,
    kBroadcom = 13,
    kPeciBridge = 14,
    kOcp = 15,
    kN10g = 16,
    kCruxo = 17,
};

constexpr uint8_t kNoDefaultPoint = 0xDE;
constexpr uint8_t kNoSecondPoint = 0xFF;
constexpr uint8_t kFloorDegrees = 35;
constexpr uint8_t kFennelFallbackPort = 1;

// The firmware keeps these 5G cards' temperatures itself.
constexpr const char* kSharedTableCards[] = {"Intel_VC_FH", "Intel_VC_FEC", "4G LTE Card"};

// On the Alder board, the GPU information service has the last word for these.
constexpr uint8_t kServedGpuModels[] = {0x8F, 0xC2, 0xCE};

// Customer 2's RAID controller, which no row of the card table describes.
struct RaidSensor {
    BoardId board;
    uint8_t entityInstance;
};
constexpr RaidSensor kLsiRaidSensors[] = {
    {board::kUley1304, 10},
    {board::kBirch, 6},
    {board::kUley1104, 4},
};

// ---- GPU sensors that mirror the sensor of a card

struct MirrorName {
    const char* prefix;
    CustomerId customer;
};
constexpr MirrorName kMirrorNames[] = {{"DROSK-GPU", customer::k06}, {"FENLA-GPU", customer::k08}};
constexpr uint8_t kFirstMirrorInstance = 0xD0;

// Entry k - 1 is the outcome of the read before the latest one of the sensor with entity instance
// k. The mirrors take that to be the sensor of card row k - 1.
uint32_t g_auiPcieTempStatus[UINT8_MAX];

const MirrorName* mirrorNameOf(const SensorCfg& sensor) {
    return findIf(kMirrorNames,
                  [&](const MirrorName& name) { return nameStartsWith(sensor, name.prefix); });
}

void rememberStatus(const Hal& request) {
    const uint8_t instance = request.pstSensorInfo->EntityInstance;
    if (instance != 0) g_auiPcieTempStatus[instance - 1] = request.status_code;
}

int readMirror(Hal& request) {
    const uint8_t instance = request.pstSensorInfo->EntityInstance;
    if (instance < kFirstMirrorInstance) {
        SIVO_LOG(DiagWarning, "GetGpuTemp EntiryInstance = %d is invalid!", instance);
        return -1;
    }
    int row = 0;
    GetGPUCardInstance(instance - kFirstMirrorInstance, &row);
    if (row < 0 || row >= g_iPcieCardSum || row >= std::ssize(g_auiPcieTempStatus)) {
        SIVO_LOG(DiagWarning, "GetGpuTemp iIdx = %d is invalid!", row);
        return -1;
    }
    request.pword[0] = g_BMCInfo[0].astSensor[g_astAllPcieCardInfo[row].ucSensorNum].ucReading;
    request.status_code = g_auiPcieTempStatus[row];
    return 0;
}

// ---- The card methods

// Without this, a method that finds no value would leave the old byte as a valid reading.
void presumeFailure(Hal& request) {
    if (request.status_code == HalStatusValid) request.status_code = HalStatusReadFail;
}

bool isInSharedTable(const PcieCardInfo& card) {
    return anyOf(kSharedTableCards,
                 [&](const char* name) { return startsWith(card.szCardName, name); });
}

// These methods write the status only when they have a value, and a card without a method leaves
// it to the storage service.
bool isSilentWithoutValue(const PcieCardInfo& card) {
    constexpr uint8_t kSilent[] = {kI350, kFibreChannel, kE810, kPeciBridge};
    return card.bNeed != 1 || card.ucTypeConversion > kCruxo ||
           contains(kSilent, card.ucTypeConversion) ||
           (card.ucTypeConversion == kAccelerator5g && isInSharedTable(card));
}

void addKovaOffset(Hal& request, const PcieCardInfo& card) {
    if (request.pword[0] == 0 || request.status_code != HalStatusValid) return;
    if (card.bTempOffsetEnable != 1 || card.bTempOffsetIgnore == 1) return;
    const int64_t offset = static_cast<int32_t>(loadU32(card.iTempOffset));
    request.pword[0] = lowByte(std::max<int64_t>(request.pword[0] + offset, kFloorDegrees));
}

// False when the information service fails.
bool applyGpuBoardRules(const PcieRead& read, const PcieCardEntry& row) {
    if (read.board == board::kUley1304 && isKovaGpu(read)) {
        addKovaOffset(read.request, row.stPcieCardInfo);
    }
    if (read.board != board::kAlder || !contains(kServedGpuModels, row.stPcieCardInfo.ucCardType)) {
        return true;
    }
    GpuIpmiInfo info{};
    if (GPU_FillIpmiInfo(&info, row.ucCardIndex) != 0) {
        SIVO_LOG(DiagWarning, "get GPU info failed! g_astAllPcieCardInfo[uiPcieCnt].ucSlotNum:%d",
                 row.ucSlotNum);
        return false;
    }
    reportDegrees(read.request, info.ucTemp);
    return true;
}

// Aims the request at one of the card's reading points, with the card's own lengths.
Card cardAt(const PcieRead& read, const PcieCardInfo& info, size_t point) {
    const Card card(read.request, read.route, read.level);
    card.aimAt(info.astTempReg[point]);
    read.request.uiWriteLen = info.ucWriteLen;
    read.request.uiReadLen = info.ucReadLen;
    return card;
}

void readRaidCard(const PcieRead& read, const PcieCardInfo& card) {
    Hal& request = read.request;
    SIVO_SenRaidTempRead(&request, &read.route);
    if (request.status_code == HalStatusValid) return;
    if (card.astTempReg[1].ucTempSlave == kNoSecondPoint) return;
    if (!cardAt(read, card, 1).readAfresh()) reportNoDegrees(request);
}

void read5gCard(const PcieRead& read, const PcieCardInfo& card) {
    if (isInSharedTable(card)) {
        Get_5G_DefaultCardTemp(&read.request, &read.sensor);
    } else {
        Get_5G_S10_CardTemp(&read.request, read.level, &read.route);
    }
}

void readBroadcomCard(const PcieRead& read) {
    Hal& request = read.request;
    GetBroadcomTemp(request.pword, &request.status_code);
    if (request.status_code != HalStatusValid && board::isOneOf(read.board, kOcpAdapterBoards)) {
        GetOCPTempByAdapderCard(&read.route, &request);
    }
}

// `nothingRead`: no reading has been tried in this scan yet. False ends the whole read with -1.
bool runMethod(const PcieRead& read, PcieCardEntry& row, bool nothingRead) {
    Hal* const request = &read.request;
    I2cCfg* const route = &read.route;
    PcieCardInfo* const card = &row.stPcieCardInfo;
    uint32_t* const status = &request->status_code;

    switch (card->ucTypeConversion) {
        case kTwoSides: GetTwoSidesTemp(request, read.level, route, card); break;
        case kThirdByte: GetThirdByteTemp(request, read.level, route); break;
        case kGpuWithBoardRules:
            GetGPUTemp(request, read.level, route, card);
            return applyGpuBoardRules(read, row);
        case kRaid: readRaidCard(read, *card); break;
        case kAccelerator5g: read5gCard(read, *card); break;
        case kI350: GetI350Temp(request->pword, status); break;
        case kFibreChannel: GetFCCardTemp(row.ucPcieSlot, request->pword, status); break;
        case kE810: GetE810Temp(row.ucPcieSlot, request->pword, status); break;
        case kVexa: GetUmboVEXACardTemp(request, read.level, route, card); break;
        case kUmboFpga: GetUmboFPGACardTemp(request, read.level, route, card); break;
        case kGpu: GetGPUTemp(request, read.level, route, card); break;
        case kBehindCardSwitch:
            if (GetSwitchlevel2Temp(request, read.level, route, card) != 0 && nothingRead) {
                presumeFailure(*request);
            }
            break;
        case kDpu: readDpuCard(*request, *card); break;
        case kBroadcom: readBroadcomCard(read); break;
        case kPeciBridge: GetTempByPECIOverSMBus(*request, *route, read.level); break;
        case kOcp: GetOCPTempByAdapderCard(route, request); break;
        case kN10g: GetTempByPCIEN10GSMBus(*request, *route); break;
        case kCruxo: GetTempCruxoCard(route, request); break;
        default: break;
    }
    return true;
}

// ---- The scan

void traceOutcome(const char* format, const Hal& request, int line = __builtin_LINE()) {
    DebugOptionLog(kTraceOption, kSourceName, line, format, request.pword[0], request.status_code);
}

bool readCard(const PcieRead& read, int32_t index, bool isFirst) {
    Hal& request = read.request;
    PcieCardEntry& row = g_astAllPcieCardInfo[index];
    const PcieCardInfo& info = row.stPcieCardInfo;
    SpecialPcieTemp(row.ucPcieSlot, read.board, &request, &read.route);
    SIVO_TRACE(kTraceOption, "get pcieInfo in g_astAllPcieCardInfo[%d].", index);

    // The methods rely on the request being prepared, whether or not there is a default read.
    request.ucReg = info.ucWriteReg;
    const Card card = cardAt(read, info, 0);
    const bool hasDefault = info.astTempReg[0].ucTempSlave != kNoDefaultPoint;
    const bool nothingRead = isFirst && !hasDefault;
    if (nothingRead && isSilentWithoutValue(info)) presumeFailure(request);
    if (hasDefault) {
        card.transfer();
        traceOutcome("get Temp default , SIVO_DevI2cSwitchLine : Temp =%d, status_code =%d.",
                     request);
        SIVO_TRACE(kTraceOption, "stPcieCardInfo.bNeed = %d.", info.bNeed);
    }
    if (info.bNeed == 1) {
        SIVO_TRACE(kTraceOption, "ucTypeConversion = %d.", info.ucTypeConversion);
        if (!runMethod(read, row, nothingRead)) return false;
    }
    traceOutcome("get Temp default + Conversion,  : Temp =%d, status_code =%d.", request);

    if (GetPCIETempOfStorage(request.pstSensorInfo->SensorName, request.pword) == 0) {
        traceOutcome("get Temp form Storage , GetPCIETempOfStorage : Temp =%d, status_code =%d.",
                     request);
        request.status_code = HalStatusValid;
    }
    return true;
}

bool isLsiRaidSensor(const PcieRead& read) {
    const RaidSensor* raid = findBy(kLsiRaidSensors, &RaidSensor::board, read.board);
    return read.customer == customer::k02 && raid &&
           raid->entityInstance == read.request.pstSensorInfo->EntityInstance;
}

// False ends the whole read with -1.
bool scanCards(const PcieRead& read) {
    const uint16_t number = read.sensor.stCommonCfg.usSensorNum;
    SIVO_TRACE(kTraceOption, "SenPCIETempRead start, g_iPcieCardSum =%d.", g_iPcieCardSum);
    SIVO_TRACE(kTraceOption, "usSensorNum =%d.", number);

    bool isFirst = true;
    for (int32_t index = 0; index < g_iPcieCardSum; ++index) {
        const PcieCardEntry& row = g_astAllPcieCardInfo[index];
        if (row.ucSensorNum != number || row.bPresent != 1) continue;
        if (!readCard(read, index, isFirst)) return false;
        isFirst = false;
    }
    traceOutcome("get Temp default + Conversion +  Storage: Temp =%d, status_code =%d.",
                 read.request);

    if (isLsiRaidSensor(read)) SIVO_SenRaidLSITempRead(&read.request, &read.route);
    return true;
}

// A card that does not answer is looked for on the fallback port, from now on. The floor holds for
// a failed reading too.
bool applyFennelRules(const PcieRead& read) {
    uint8_t& port = read.route.PortVal[0];
    if (read.request.status_code != HalStatusValid && port != kFennelFallbackPort) {
        port = kFennelFallbackPort;
        if (!scanCards(read)) return false;
    }
    read.request.pword[0] = std::max(read.request.pword[0], kFloorDegrees);
    return true;
}

}  // namespace

int SIVO_SenPCIETempRead(Hal* pstHal) {
    SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    uint8_t degrees = 0;
    if (GetTempSensorReadingOfNvmeDisk(sensor->stCommonCfg.szSensorInternalName, &degrees) == 0) {
        SIVO_TRACE(kTraceOption, "GetTempSensorReadingOfNvmeDisk success, ucPcieCardTemp =%d.",
                   degrees);
        return reportDegrees(*pstHal, degrees);
    }
    return SenPCIETempRead(pstHal, sensor) == 0 ? 0 : -1;
}

int SenPCIETempRead(Hal* pstHal, SensorCfg* pstSensorCfg) {
    if (!hasRequest(pstSensorCfg ? pstHal : nullptr)) return -1;
    const BoardId boardId = board::current();
    const CustomerId customerId = TARN_GetCustomerId();

    const MirrorName* mirror = mirrorNameOf(*pstSensorCfg);
    if (!mirror) rememberStatus(*pstHal);
    if (mirror && mirror->customer == customerId) return readMirror(*pstHal);
    if (!sensorAt(*pstHal)) return -1;

    I2cCfg& route = pstSensorCfg->pstDevCfg->stI2cCfg;
    pstHal->ucBusNum = route.ucBusNum;
    const PcieRead read{*pstHal, *pstSensorCfg, route, route.ucSwitchLevel, boardId, customerId};
    if (const std::optional<int> result = adjustRoute(read)) return *result;

    if (!scanCards(read)) return -1;
    if (boardId == board::kFennel && !applyFennelRules(read)) return -1;
    traceOutcome("get Temp end : Temp =%d, status_code =%d.", *pstHal);
    return 0;
}

int InterNameChange(Hal* pstHal, const char* szName, int iIndex) {
    int numbers[2] = {};
    if (!hasRequest(pstHal) || !szName || iIndex < 0 || iIndex >= std::ssize(numbers)) return -1;
    std::sscanf(szName, "PCI_%d-%d", &numbers[0], &numbers[1]);
    auto& name = pstHal->pstSensorInfo->SensorName;
    std::snprintf(name, sizeof name, "PCI_%d", numbers[iIndex]);
    return 0;
}
