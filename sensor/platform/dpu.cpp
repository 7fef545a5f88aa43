#include "sensor/platform/dpu.h"

#include <algorithm>
#include <climits>

#include "platform/dpu.h"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/dpu.hpp"
#include "sensor/platform/pcie_card.hpp"

using namespace sivo;

namespace {

// In degrees, by reading point.
constexpr uint8_t kReferences[] = {80, 80, 90, 95, 75, 60, 95, 80};

uint8_t readPoint(uint8_t point) { return lowByte(SARN_GetSNICTempFromMem(point)); }

}  // namespace

void sivo::readDpuCard(Hal& request, PcieCardInfo& card) {
    constexpr int kNoValue = INT_MIN;
    uint8_t hottest = 0;
    int worstExcess = kNoValue;
    for (size_t point = 0; point < std::size(kReferences); ++point) {
        const uint8_t degrees = readPoint(lowByte(point));
        if (degrees == DpuTempAbsent) continue;
        if (degrees == DpuTempError) return reportNoDegrees(request);
        hottest = std::max(hottest, degrees);
        worstExcess = std::max(worstExcess, degrees - kReferences[point]);
    }
    if (worstExcess == kNoValue) return reportNoDegrees(request);

    card.ucSpecTemp = lowByte(hottest - worstExcess);
    request.pword[0] = hottest;
    request.status_code = HalStatusValid;
}

int SIVO_SenSarnTempGet(Hal* pstHal) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(pstHal->pstSensorInfo, "pstHal->pstSensorInfo")) {
        return -1;
    }
    const uint8_t degrees = readPoint(pstHal->pstSensorInfo->EntityInstance);
    if (degrees != DpuTempAbsent && degrees != DpuTempError) return reportDegrees(*pstHal, degrees);
    leaveByte(*pstHal, 0);
    return reject(*pstHal, HalStatusReadFail);
}
