// Tells a redriver card from other cards by the part code in its FRU memory.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/fru.h"
#include "sensor/drivers/pcie_redriver.h"
#include "sensor/drivers/redriver.hpp"

using namespace sivo;

namespace {

constexpr int kReadAttempts = 4;
constexpr unsigned kRetrySeconds = 2;
constexpr uint8_t kBytesAskedFor = 0x20;
constexpr int kPartCodeAt = 3;

bool readPartCode(uint8_t deviceId, PartCode& code) {
    const uint8_t request[] = {deviceId, 0x00, 0x00, kBytesAskedFor};
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        uint8_t response[FruResponseSize] = {};
        ReadHWFRUData(request, sizeof request, response, 1);
        if (response[0] == 0) {
            std::memcpy(code, response + kPartCodeAt, kPartCodeLength);
            code[kPartCodeLength] = '\0';
            return true;
        }
        sleep(kRetrySeconds);
    }
    return false;
}

bool matchesEitherWay(const PartCode& read, const PartCode& wanted) {
    const char* end = read + kPartCodeLength;
    return std::equal(read, end, wanted) ||
           std::equal(read, end, std::reverse_iterator(wanted + kPartCodeLength));
}

}  // namespace

int CheckPcieRedriverCardType(uint8_t ucDeviceId) {
    PartCode code;
    return readPartCode(ucDeviceId, code) && matchesEitherWay(code, backplaneRedriverCardCode)
               ? PcieCardIsRedriver
               : PcieCardIsOther;
}

int checkPcieIsRedriver_TovraBirch(uint8_t ucDeviceId) {
    PartCode code;
    if (!readPartCode(ucDeviceId, code)) {
        SIVO_LOG(DiagWarning, "ReadHWFRUData failed!,uiDeviceID:%#x uiRetryTimes:%d", ucDeviceId,
                 kReadAttempts);
        return 0;
    }
    if (matchesEitherWay(code, birchRedriverCardCode)) return 1;
    SIVO_LOG(DiagWarning, "error aucDevId! aucDevId:%s", code);
    return 0;
}
