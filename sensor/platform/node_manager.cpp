#include "sensor/platform/node_manager.h"

#include <cstring>

#include "platform/node_manager.h"
#include "sensor/framework/private_areas.hpp"
#include "sensor/platform/entities.hpp"
#include "sensor/platform/long_source.hpp"
#include "sensor/platform/peci_client.hpp"

using namespace sivo;

uint8_t g_ucCPU_DIMM_Temp[NmDimmAt + NmDimmStride * NmDimmCount];

namespace {

constexpr uint8_t kNotConfigured = 0xFF;

int readProcessor(Hal& request, const NodeManagerSensor& settings) {
    peci::Client client(settings.ucPeciClientAddr);
    if (!client.ping()) return reject(request, HalStatusReadFail);
    const std::optional<uint16_t> offset = client.readOffset();
    if (!offset) return reject(request, HalStatusReadFail);

    if (peci::isNoValue(*offset)) {
        request.status_code = HalStatusReadFail;
        return peci::leaveReading(request, 0);
    }
    if (settings.ucPeciIndex == kNotConfigured || settings.ucPeciParameter == kNotConfigured) {
        return peci::leaveReading(request, lowWord(-*offset));
    }

    const auto tjmax = client.readTjmax(settings.ucPeciIndex, settings.ucPeciParameter);
    if (!tjmax) request.status_code = HalStatusReadFail;
    g_ucCpuTmpUpNonCritical = tjmax.value_or(0);
    return peci::leaveReading(request, lowWord(*offset + tjmax.value_or(0)));
}

}  // namespace

int SIVO_SenNodeManagerInit(Hal* pstHal) {
    const SensorCfg* sensor = long_source::sensorFor(pstHal);
    if (!sensor) return -1;

    const auto& settings = privateArea<NodeManagerSensor>(*sensor);
    Hal& block = *pstHal;
    block.ucNmRegValid = 1;
    block.ucNmSensorNum = lowByte(sensor->stCommonCfg.usSensorNum);
    block.usNmSensorType = settings.sensorType;
    block.ucNmNetFnLun = lowByte(settings.netFnLun);
    block.ucNmCmd = lowByte(settings.command);
    block.usNmSensorId = settings.sensorId;
    block.ucNmResArg = lowByte(settings.responseParameter);
    block.ucNmPeciValid = settings.ucNmPeciValid;
    std::memcpy(block.szNmFillHndlrName, settings.fillHandlerName, sizeof block.szNmFillHndlrName);
    std::memcpy(block.szNmParseHndlrName, settings.parseHandlerName,
                sizeof block.szNmParseHndlrName);

    // Unlike the reader's complaints, this trace goes under the usual source name.
    SIVO_LOG(DiagDebug,
             "\n--NMInit Sensor_Num:%d SensorType:%d NetFnLUN:%d cmd:%d id:%d res_par:%d %s %s\n",
             block.ucNmSensorNum, block.usNmSensorType, block.ucNmNetFnLun, block.ucNmCmd,
             block.usNmSensorId, block.ucNmResArg, block.szNmFillHndlrName,
             block.szNmParseHndlrName);
    return nm_register_sensor(pstHal);
}

int SIVO_SenReadPeciWhileMEError(Hal* pstHal) {
    if (!hasRequest(pstHal, {"%s pstHal is NULL\n", __func__, long_source::kName})) return -1;
    const SensorCfg* sensor =
        sensorAt(*pstHal, {"%s uiTblIndex is error :%d\n", __func__, long_source::kName});
    if (!sensor) return -1;

    const auto& settings = privateArea<NodeManagerSensor>(*sensor);
    const SensorInfo& info = *pstHal->pstSensorInfo;
    if (settings.ucNmPeciValid == 0) {
        SIVO_LOG_LONG(DiagCritical, "%s sensor num %d is not valid !!!\n", __func__,
                      info.SensorNum);
        return reject(*pstHal, HalStatusCfgInvalid);
    }
    if (info.EntityID == entity::kMemoryModule) {
        return SIVO_SenReadDimmTempByPeciWhileMEError(&settings);
    }
    return readProcessor(*pstHal, settings);
}

int SIVO_SenReadDimmTempByPeciWhileMEError(const void* pvPriCfg) {
    DimmChannelTemps& shared = g_stDimmChannelTempByPeci;
    const uint8_t entry = shared.ucRequest;
    if (entry == DimmChannelNoRequest) return 0;
    if (entry >= DimmChannelEntries) return -1;

    auto& result = shared.aucResult[entry];
    std::memset(result, DimmChannelNotRead, sizeof result);
    shared.aucTaken[entry] = entry;
    shared.ucRequest = DimmChannelNoRequest;

    const auto& settings = *static_cast<const NodeManagerSensor*>(pvPriCfg);
    peci::Client client(settings.ucPeciClientAddr);
    if (!client.ping()) return 0;
    for (size_t parameter = 0; parameter < sizeof result; parameter += 2) {
        const auto answer = client.readPackageConfig(settings.ucPeciIndex, lowWord(parameter));
        if (!answer) continue;
        if (!answer->succeeded()) return -1;
        result[parameter] = answer->data[0];
        result[parameter + 1] = answer->data[1];
    }
    return 0;
}

void NM_TempGetCPU0(Hal* pstHal) {
    const uint8_t margin = g_ucCPU_DIMM_Temp[0];
    const uint8_t tjmax = g_ucTjmax_RawTemp;
    const bool usable = !peci::isNoValue(margin) && margin <= tjmax;
    peci::leaveReading(*pstHal, usable ? lowWord(tjmax - margin) : 0);
}

void NM_TempGetCPU0_DTS(Hal* pstHal) {
    const uint16_t margin = loadU16(g_ucCPU_DIMM_Temp);
    peci::leaveReading(*pstHal, peci::isNoValue(margin) ? 0 : lowWord(-margin));
}

void NM_TempGetDIMM_CPU0_CHn(uint8_t ucEntry, uint8_t* pucTemp) {
    const uint8_t degrees =
        ucEntry < NmDimmCount ? g_ucCPU_DIMM_Temp[NmDimmAt + NmDimmStride * ucEntry] : 0;
    *pucTemp = peci::isNoValue(degrees) ? 0 : degrees;
}
