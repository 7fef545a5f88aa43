#include "sensor/platform/card_sensors.h"

#include <algorithm>

#include "platform/inventory.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/pcie_card.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kNoValue = 0xFF;

constexpr BoardId kNoTwoSidesBoards[] = {board::kUley1304, board::kUley0303,  board::kUley1104,
                                         board::kUley0103, board::kZavok0101, board::k60010202};

// Board data: put the part codes of the two supported card models in place of these texts.
struct SwitchedModel {
    const char* partCode;
    Hop hop;
};
constexpr SwitchedModel kSwitchedModels[] = {
    {"CARD_PART_CODE_1", {0xE2, 6}},
    {"CARD_PART_CODE_2", {0xE6, 6}},
};

constexpr uint8_t kOcpSlave = 0x98;
constexpr uint8_t kOcpSlaveOnAdapter = 0x3E;
constexpr Hop kOcpAdapterHop{0xE2, 1};

uint8_t readSide(const Card& card, const PcieTempReg& point) {
    card.aimAt(point);
    return card.readAfresh() ? card.request().pword[0] : kNoValue;
}

uint8_t systemMonitorDegrees(uint32_t code) {
    return lowByte(saturate<uint32_t>(code * 501.3743 / 65536 - 273.6777));
}

bool readOcpCard(Hal& request, I2cCfg route) {
    request.ucSlaveAddr = kOcpSlave;
    if (board::isOneOf(board::current(), kOcpAdapterBoards)) {
        request.ucSlaveAddr = kOcpSlaveOnAdapter;
        if (!appendHop(route, kOcpAdapterHop)) return false;
    }
    return Card(request, route, route.ucSwitchLevel).readAfresh();
}

}  // namespace

int GetTwoSidesTemp(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg,
                    const PcieCardInfo* pstPcieCardInfo) {
    if (!hasCardArguments(pstHal, pstI2cCfg, pstPcieCardInfo)) return -1;
    if (board::isOneOf(board::current(), kNoTwoSidesBoards)) {
        return report(*pstHal, HalStatusNotAvail);
    }

    const Card card(*pstHal, *pstI2cCfg, ucSwitchLevel);
    const uint8_t first = readSide(card, pstPcieCardInfo->astTempReg[0]);
    const uint8_t second = readSide(card, pstPcieCardInfo->astTempReg[1]);
    if (first != kNoValue) {
        pstHal->pword[0] = second == kNoValue ? first : std::max(first, second);
        return report(*pstHal, HalStatusValid);
    }
    // What the second transfer left stands, unless it passes "no value" off as a temperature.
    if (second == kNoValue && pstHal->status_code == HalStatusValid) {
        return report(*pstHal, HalStatusReadFail);
    }
    return 0;
}

int GetThirdByteTemp(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg) {
    if (!isNotNull(pstHal, "pstHal") || !isNotNull(pstI2cCfg, "pstI2cCfg")) return -1;
    storeU32(pstHal->pword, 0);
    Card(*pstHal, *pstI2cCfg, ucSwitchLevel).transfer();
    pstHal->pword[0] = pstHal->pword[3];
    return 0;
}

int GetUmboFPGACardTemp(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg,
                        const PcieCardInfo* pstPcieCardInfo) {
    if (!hasCardArguments(pstHal, pstI2cCfg, pstPcieCardInfo)) return -1;
    Card(*pstHal, *pstI2cCfg, ucSwitchLevel).transfer();
    const bool valid = pstHal->status_code == HalStatusValid;
    return leaveByte(*pstHal, valid ? systemMonitorDegrees(loadU32(pstHal->pword)) : 0);
}

int GetSwitchlevel2Temp(Hal* pstHal, uint8_t ucSwitchLevel, I2cCfg* pstI2cCfg,
                        const PcieCardInfo* pstPcieCardInfo) {
    if (!hasCardArguments(pstHal, pstI2cCfg, pstPcieCardInfo)) return -1;
    if (!hasRoomForHop(ucSwitchLevel)) {
        logBadLevel(ucSwitchLevel);
        return -1;
    }
    const char* deviceId = pstPcieCardInfo->szDeviceId;
    const SwitchedModel* model = findIf(
        kSwitchedModels, [&](const SwitchedModel& row) { return equals(deviceId, row.partCode); });
    if (!model) {
        SIVO_LOG(DiagCritical, "error DeviceId! DeviceId:%s", deviceId);
        return -1;
    }

    addHop(*pstI2cCfg, ucSwitchLevel, model->hop);
    Card(*pstHal, *pstI2cCfg, lowByte(ucSwitchLevel + 1)).transfer();
    if (pstHal->status_code == HalStatusValid) return 0;
    SIVO_LOG(DiagCritical, "read Temp error");
    return -1;
}

int GetOCPTempByAdapderCard(const I2cCfg* pstI2cCfg, Hal* pstHal) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(pstI2cCfg, "pstI2cCfg")) return -1;
    if (readOcpCard(*pstHal, *pstI2cCfg)) return 0;
    reportNoDegrees(*pstHal);
    return -1;
}

int GetFCCardTemp(uint8_t ucSlot, uint8_t* pucReading, uint32_t* penStatus) {
    if (!pucReading || !penStatus) return -1;
    static LmdbFcHbaInfo inventory;  // too large for the stack
    std::memset(&inventory, 0, sizeof inventory);
    if (!g_pstLmdb || LMDB_NETWORK_GetFCHBACardInfo(*g_pstLmdb, &inventory) != 0) return -1;

    int count = inventory.ucCardCount;
    if (count > LmdbFcHbaMax) {
        SIVO_LOG(DiagWarning, "The number %d of FC card is greater than %d.", count, LmdbFcHbaMax);
        count = LmdbFcHbaMax;
    }
    const LmdbFcHba* card = findIf(std::span(inventory.astCards, count), [&](const LmdbFcHba& row) {
        return loadU16(row.aucSlotNum) == ucSlot;
    });
    if (card) {
        *pucReading = card->ucTemp;
        *penStatus = HalStatusValid;
    }
    return 0;
}
