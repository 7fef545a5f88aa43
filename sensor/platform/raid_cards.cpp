/*
 * Reads a RAID controller card's temperature, from the storage service if that has one and
 * otherwise by commands to the controller itself. The controller is asked for its status first and
 * gets the temperature command only when it reports ready, the whole exchange under one mutex. Its
 * answer then passes a filter kept for each sensor table index, which holds back a sudden jump
 * once; the service's value and the firmware's LSI reading bypass it. For customer k02, queries
 * about the fitted cards choose the source, and the sensor's presence is recorded on the way.
 */
#include "sensor/platform/raid_cards.h"

#include <algorithm>
#include <cstdlib>

#include "platform/bmc_info.h"
#include "platform/customer_ids.hpp"
#include "platform/pcie_card_services.h"
#include "platform/raid_card.h"
#include "platform/sensor_services.h"
#include "sensor/framework/guards.hpp"
#include "sensor/platform/pcie_card.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kCmdStatus = 0x09;
constexpr uint8_t kStatusReady = 1 << 1;
constexpr uint32_t kCommandLength = 3;  // the command and two zeros

// Remembers the last accepted reading. With 40 accepted, a 60 is held back and 40 reported; if 61
// follows, it is accepted, because the refusal just before lets a second jump through. The first
// plausible byte is taken as it is, since accepted_ is still 0.
class JumpFilter {
public:
    // The temperature to report for this byte; 0 when there is none.
    uint8_t pass(uint8_t degrees) {
        const bool plausible = degrees != 0 && degrees <= kMaxDegrees;
        const bool jumps = plausible && accepted_ != 0 && std::abs(degrees - accepted_) > kMaxStep;
        // A byte that is 0, above 126 or within 10 degrees clears the flag, so the next jump is
        // held back again.
        refusedJump_ = jumps && !refusedJump_;
        if (plausible && !refusedJump_) accepted_ = degrees;
        return accepted_;
    }

private:
    static constexpr uint8_t kMaxDegrees = 126;
    static constexpr int kMaxStep = 10;

    uint8_t accepted_ = 0;
    bool refusedJump_ = false;
};

// By table index. The firmware has no more sensors than this; one beyond would get no history.
JumpFilter filters[BmcSensorMax];

// Beyond the table a fresh filter has nothing to compare with: 1 to 126 pass unchanged, the rest
// give 0.
uint8_t filtered(uint32_t sensor, uint8_t degrees) {
    return sensor < std::size(filters) ? filters[sensor].pass(degrees) : JumpFilter().pass(degrees);
}

bool sendCommand(const Card& controller) {
    Hal& request = controller.request();
    std::fill_n(request.pucWriteBuf, kCommandLength, 0);
    request.uiWriteLen = kCommandLength;
    request.uiReadLen = 0;
    return controller.transfer(I2cOpWrite);
}

bool fetchAnswer(const Card& controller) {
    controller.request().uiWriteLen = 0;
    controller.request().uiReadLen = 1;
    return controller.transfer(I2cOpRead);
}

// A failed transfer here stays in the status, whatever follows.
bool isReady(const Card& controller) {
    Hal& request = controller.request();
    // sendCommand takes its command from ucReg, so the temperature command is set aside here and
    // must be back before askController sends it.
    const uint8_t temperatureCommand = request.ucReg;
    request.ucReg = kCmdStatus;
    sendCommand(controller);
    fetchAnswer(controller);
    request.ucReg = temperatureCommand;
    return (request.pword[0] & kStatusReady) != 0;
}

// False when there is no temperature in pword, with the reason in the status.
bool askController(const Card& controller) {
    // Held over the status check and the temperature command, so that no other holder of this
    // mutex can put a command between them.
    const MutexLock lock = MutexLock::wait(g_ORLOAdapterI2CMutex);
    if (isReady(controller)) return sendCommand(controller) && fetchAnswer(controller);
    controller.request().status_code = HalStatusReadFail;
    return false;
}

void recordPresence(uint32_t state) {
    constexpr uint32_t kGroup = 7;
    constexpr uint32_t kMember = 3;
    SetSenPresentStatus(kGroup, kMember, state);
}

bool isFitted(int (*query)(uint8_t*), const char* complaint) {
    uint8_t fitted = 0;
    if (query(&fitted) == 0) return fitted == 1;
    recordPresence(SenPresenceUnknown);
    SIVO_LOG(DiagCritical, "%s", complaint);
    return false;
}

bool hasRaidAdapter() {
    return isFitted(ORLO_DEAMON_getIsMezzExist, "Failed to get Adapter exist status!\n") ||
           (isFitted(TARN_GetMEZZExistStat, "Failed to get Mezz LP Card exist status!\n") &&
            ORLO_DEAMON_exportLPRAIDPresentInfo() == 0);
}

}  // namespace

int SIVO_SenRaidTempRead(Hal* pstHal, const I2cCfg* pstI2cCfg) {
    if (GetPCIETempOfStorage(pstHal->pstSensorInfo->SensorName, pstHal->pword) == 0) {
        return report(*pstHal, HalStatusValid);
    }
    if (!askController(Card(*pstHal, *pstI2cCfg, pstI2cCfg->ucSwitchLevel))) return 0;

    const uint8_t degrees = filtered(pstHal->uiTblIndex, pstHal->pword[0]);
    // The filter has not accepted a temperature for this sensor yet.
    if (degrees == 0) return report(*pstHal, HalStatusReadFail);
    pstHal->pword[0] = degrees;
    return 0;
}

void SIVO_SenRaidLSITempRead(Hal* pstHal, const I2cCfg* pstI2cCfg) {
    if (TARN_GetCustomerId() != customer::k02) {
        SIVO_SenRaidTempRead(pstHal, pstI2cCfg);
        return;
    }
    if (hasRaidAdapter()) {
        SIVO_SenRaidTempRead(pstHal, pstI2cCfg);
        recordPresence(SenPresent);
        return;
    }
    recordPresence(SenPresent);
    if (g_SensorIsLSIExist == 1) {
        pstHal->pword[0] = lowByte(g_SensorLSITemp);
    } else {
        SIVO_SenRaidTempRead(pstHal, pstI2cCfg);
    }
}
