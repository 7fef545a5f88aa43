#include "sensor/platform/peci_dimm.h"

#include <algorithm>

#include "platform/bmc_info.h"
#include "platform/board_ids.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/platform/entities.hpp"
#include "sensor/platform/long_source.hpp"
#include "sensor/platform/node_manager.h"
#include "sensor/platform/peci_client.hpp"

using namespace sivo;

namespace {

constexpr PeciDimmChannel channel(uint8_t instance, uint8_t position, uint8_t number) {
    return {entity::kMemoryDevice, instance, position, number, DimmStateUnread};
}

constexpr PeciDimmGroup group(uint8_t instance) {
    return {entity::kMemoryDevice, instance, DimmStateUnread};
}

}  // namespace

// clang-format off
constinit PeciDimmChannel g_stPeciDimmTemp_EachCh[24] = {
    channel(0x00, 0, 1), channel(0x00, 1, 2), channel(0x00, 2, 3),
    channel(0x01, 0, 4), channel(0x01, 1, 5), channel(0x01, 2, 6),
    channel(0x18, 0, 1), channel(0x18, 1, 2), channel(0x18, 2, 3),
    channel(0x19, 0, 4), channel(0x19, 1, 5), channel(0x19, 2, 6),
    channel(0x30, 0, 1), channel(0x30, 1, 2), channel(0x30, 2, 3),
    channel(0x31, 0, 4), channel(0x31, 1, 5), channel(0x31, 2, 6),
    channel(0x48, 0, 1), channel(0x48, 1, 2), channel(0x48, 2, 3),
    channel(0x49, 0, 4), channel(0x49, 1, 5), channel(0x49, 2, 6),
};

constinit PeciDimmGroup g_stPeciDimmTemp[16] = {
    group(0x00), group(0x01), group(0x18), group(0x19),
    group(0x30), group(0x31), group(0x48), group(0x49),
    group(0x17), group(0x2F), group(0x47), group(0x5F),
    group(0x77), group(0x8F), group(0xA7), group(0xBF),
};
// clang-format on

namespace {

constexpr uint8_t kDimmsPerAnswer = 3;
constexpr uint8_t kFalseReading = 0xD5;
// The class codes of this reader's diagnosis messages.
constexpr int kDiagnosis[] = {0xC0, 1, 2};

struct BoardRule {
    BoardId board = 0;
    uint8_t requests = 1;
    bool firstDimmOnly = false;
    bool fallsBackOnNodeManager = false;
    bool checksRange = false;
    bool replacesFalseReading = false;
};

constexpr BoardRule kBoardRules[] = {
    {.board = board::kVosk, .requests = 2, .replacesFalseReading = true},
    {.board = board::kVosk4pSlot1, .requests = 2},
    {.board = board::kVosk4pSlot2, .requests = 2},
    {.board = board::kWenlo, .checksRange = true, .replacesFalseReading = true},
    {.board = board::k01052301, .replacesFalseReading = true},
    {.board = board::kFennel, .firstDimmOnly = true, .fallsBackOnNodeManager = true},
};

BoardRule ruleOf(BoardId id) {
    const BoardRule* rule = findBy(kBoardRules, &BoardRule::board, id);
    return rule ? *rule : BoardRule{};
}

template <typename Row>
bool isAbout(const Row& row, const SensorInfo& info) {
    return row.ucEntityId == info.EntityID && row.ucEntityInstance == info.EntityInstance;
}

void logBadCompletion(uint8_t code, const SensorCfg& sensor) {
    constexpr char kFailed[] = "%d sensor num %d peci_cmd_rdpkgconfig failed !!!\n";
    SIVO_LOG_LONG(DiagCritical, "\t %d Completion Code : %x\n", __LINE__, code);
    SIVO_LOG_LONG(DiagCritical, kFailed, __LINE__, sensor.stCommonCfg.usSensorNum);
}

std::optional<uint8_t> readHottest(Hal& request, const SensorCfg& sensor, peci::Client& client,
                                   const BoardRule& rule) {
    const auto& settings = privateArea<PeciDimmSensor>(sensor);
    const uint8_t dimms = rule.firstDimmOnly ? 1 : kDimmsPerAnswer;
    uint8_t hottest = 0;
    for (int i = 0; i < rule.requests; ++i) {
        const uint16_t parameter = lowWord(settings.ucPeciParameter + kDimmsPerAnswer * i);
        const auto answer = client.readPackageConfig(settings.ucPeciIndex, parameter);
        if (!answer) return std::nullopt;
        if (!answer->succeeded()) {
            logBadCompletion(answer->completionCode, sensor);
            return std::nullopt;
        }
        for (uint8_t position = 0; position < dimms; ++position) {
            hottest = std::max(hottest, answer->data[position]);
            if (rule.checksRange) JudgeDimmTempEachCh(&request, answer->data[position], position);
        }
    }
    return hottest;
}

// 0 when the host has no such sensor.
uint8_t inletTemperature() {
    const BmcInfo& bmc = g_BMCInfo[0];
    const size_t count = std::min<size_t>(bmc.usSensorCnt, BmcSensorMax);
    for (const uint16_t index : std::span(bmc.ausSensorIndex, count)) {
        if (index >= BmcSensorMax) continue;
        const BmcSensor& sensor = bmc.astSensor[index];
        if (equals(sensor.szName, "Inlet Temp") || equals(sensor.szName, "Inlet_Temp")) {
            return sensor.ucReading;
        }
    }
    return 0;
}

uint8_t withoutFalseReading(uint8_t degrees, const SensorInfo& info) {
    PeciDimmGroup* row =
        findIf(g_stPeciDimmTemp, [&](const PeciDimmGroup& one) { return isAbout(one, info); });
    if (!row) return degrees;
    if (degrees != kFalseReading) {
        row->ucState = DimmStateGood;
        return degrees;
    }

    const uint8_t substitute =
        row->ucState == DimmStateUnread ? inletTemperature() : info.ucPrevReading;
    if (row->ucState != DimmStateReported) {
        VYR_AddSbeStrMsg(kDiagnosis[0], kDiagnosis[1], kDiagnosis[2],
                         "Sensor:EntityID:0x%x, EntityInstance:0x%x value is 0xD5", row->ucEntityId,
                         row->ucEntityInstance);
    }
    row->ucState = DimmStateReported;
    return substitute;
}

}  // namespace

int SIVO_SenPeciDimmTempRead(Hal* pstHal) {
    const SensorCfg* sensor = long_source::sensorFor(pstHal);
    if (!sensor) return -1;

    const BoardRule rule = ruleOf(board::current());
    const auto& settings = privateArea<PeciDimmSensor>(*sensor);
    peci::Client client(settings.ucPeciClientAddr);
    if (!peci::beginReading(*pstHal, *sensor, settings.ucPeciCfgValid != 0, client)) {
        if (!rule.fallsBackOnNodeManager || settings.ucPeciParameter >= NmDimmCount) {
            return report(*pstHal, HalStatusReadFail);
        }
        NM_TempGetDIMM_CPU0_CHn(settings.ucPeciParameter, pstHal->pword);
        return 0;
    }

    const std::optional<uint8_t> hottest = readHottest(*pstHal, *sensor, client, rule);
    if (!hottest) return report(*pstHal, HalStatusReadFail);
    pstHal->pword[0] = rule.replacesFalseReading
                           ? withoutFalseReading(*hottest, *pstHal->pstSensorInfo)
                           : *hottest;
    return 0;
}

void JudgeDimmTempEachCh(Hal* pstHal, uint8_t ucValue, uint8_t ucPosition) {
    const SensorInfo& info = *pstHal->pstSensorInfo;
    PeciDimmChannel* row = findIf(g_stPeciDimmTemp_EachCh, [&](const PeciDimmChannel& one) {
        return isAbout(one, info) && one.ucPosition == ucPosition;
    });
    if (!row) return;

    const bool inRange = info.ucLowerBound < ucValue && ucValue < info.ucUpperBound;
    const bool noTemperature = ucValue == 0 || ucValue == 0xFF;
    if (inRange || noTemperature) {
        row->ucState = DimmStateGood;
    } else if (row->ucState < DimmStateReported) {
        VYR_AddSbeStrMsg(kDiagnosis[0], kDiagnosis[1], kDiagnosis[2],
                         "SensorNum: 0x%x, SensorName: %s, Channel: %u, DimmTempValue: 0x%x, "
                         "Out of range: 0x%x ~ 0x%x",
                         info.SensorNum, info.SensorName, row->ucChannel, ucValue,
                         info.ucLowerBound, info.ucUpperBound);
        row->ucState = DimmStateReported;
    }
}
