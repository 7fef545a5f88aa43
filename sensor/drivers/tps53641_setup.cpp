#include "sensor/drivers/tps53641_setup.h"

#include <unistd.h>

#include <cstring>

#include "platform/customer_ids.hpp"
#include "platform/regulators.h"
#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/tps53641_regulator.hpp"
#include "sensor/drivers/tps53641_transport.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;
using namespace sivo::tps53641;

namespace {

constexpr useconds_t kStoreMicroseconds = 100'000;
constexpr uint8_t kCommandsNotStored[] = {pmbus::kOtFaultLimit, pmbus::kOtWarnLimit};

// These are to be tuned but have no row in the board table, so their initialisation fails.
constexpr BoardId kBoardsWithoutRow[] = {board::kZavok0101, board::kZavok0201, board::k60010202};

const ProductTpsVrCfg* rowOf(BoardId id) {
    return findBy(g_astProductTpsVrCfg_Tbl, &ProductTpsVrCfg::uiBoardId, id);
}

const TpsVrCfg* boardsList(uint8_t cpu) {
    const BoardId id = board::current();
    const ProductTpsVrCfg* row = rowOf(id);
    if (!row) {
        SIVO_LOG(DiagCritical, "%s BoardId is error :%d\n", "SIVO_DevTpsInitCfgTblSelect", id);
        return nullptr;
    }
    if (cpu >= row->ucCpuNum) {
        SIVO_LOG(DiagCritical, "CPU index out of range, valid cpu max number %d, ucCpuIndex %d.",
                 row->ucCpuNum, cpu);
        return nullptr;
    }
    if (row->ucTblLen != row->ucCpuNum) {
        SIVO_LOG(DiagCritical, "VrCfg Table len %d is not equal to cpu number %d of Board %#x",
                 row->ucTblLen, row->ucCpuNum, id);
        return nullptr;
    }
    const TpsVrCfg& list = row->pstTPS_Cfg[cpu];
    return list.pstTPS53641Cfg ? &list : nullptr;
}

// One customer can switch one board to another current calibration, and back.
const TpsVrCfg* specialList(uint8_t cpu) {
    const BoardId id = board::current();
    const int masterSwitch = Get_DROSKTestMasterSwitch();
    const CustomerId owner = TARN_GetCustomerId();
    const int vrSwitch = Get_VRSwitchvalue();
    if (owner != customer::k06 || id != board::kUley1304 || masterSwitch != 1) return nullptr;

    const TpsVrCfg& list =
        (vrSwitch == 1 ? g_astVrCfg_Saxe_Alder_Spe_Tbl : g_astVrCfg_Saxe_Alder_Spe_Tbl_Origin)[cpu];
    for (const int entry : {0, 1}) {
        SIVO_LOG(DiagInfo, "[Notice]pstTPS_Cfg[%d].pstTPS53641Cfg[0].usWriteValue = %#x\n", cpu,
                 list.pstTPS53641Cfg[entry].usWriteValue);
    }
    SIVO_LOG(DiagInfo, "[Notice]%s: ucCpuIndex= %d, pstTmp = %#x\n",
             "SIVO_DevTpsInit_SpeCfgTblSelect", cpu,
             static_cast<unsigned>(reinterpret_cast<uintptr_t>(list.pstTPS53641Cfg)));
    return &list;
}

int applyEntry(Hal& request, const TpsIniCfg& entry, const I2cCfg& route) {
    uint8_t word[2] = {};
    storeU16(word, entry.usWriteValue);
    const uint8_t* data = entry.ucLen > sizeof word ? g_aucTpsIniCfg_UserData07 : word;
    return SIVO_DevTpsIniCfgI2cWriteCmd(&request, &entry, data, &route);
}

bool writeVerified(Hal& request, const I2cCfg& route, uint8_t command, const uint8_t* data,
                   uint8_t length) {
    request.pucWriteBuf[0] = command;
    std::memcpy(request.pucWriteBuf + 1, data, length);
    return SIVO_DevTps53641I2cWriteWithCheck(&request, length, &route) == 0;
}

}  // namespace

int SIVO_DevTps53641Init(Hal* pstHal) {
    const BoardId id = board::current();
    const DevCfg* device = deviceFor(pstHal, __func__);
    if (!device) return -1;
    logDeviceInit(*pstHal, __func__);

    aimAt(*pstHal, device->stI2cCfg);
    if (!rowOf(id) && !board::isOneOf(id, kBoardsWithoutRow)) return 0;

    const uint8_t cpu = privateArea<Tps53641Device>(*device).cpuIndex;
    if (SIVO_DevTpsInitCfg(pstHal, cpu, &device->stI2cCfg) != 0) {
        SIVO_LOG(DiagCritical, "%s Tps init config failed, cpuIndex: %d\n", __func__, cpu);
        return -1;
    }
    return 0;
}

int SIVO_DevTpsInitCfg(Hal* pstHal, uint8_t ucCpuIndex, const I2cCfg* pstI2CCfg) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(pstI2CCfg, "pstI2CCfg")) return -1;

    const TpsVrCfg* list = boardsList(ucCpuIndex);
    if (!list) {
        SIVO_LOG(DiagCritical, "%s Select config table failed\n", __func__);
        return -1;
    }
    if (const TpsVrCfg* special = specialList(ucCpuIndex)) {
        list = special;
    } else {
        SIVO_LOG(DiagCritical, "[Notice]%s Select Special config table failed\n", __func__);
    }

    const uint8_t firstSlave = pstHal->ucSlaveAddr;
    for (uint32_t i = 0; i < list->uiEntryCnt; ++i) {
        const TpsIniCfg& entry = list->pstTPS53641Cfg[i];
        if (entry.ucLen == 0) continue;
        pstHal->ucSlaveAddr = lowByte(firstSlave + entry.ucSlaveAddrOffset);
        if (applyEntry(*pstHal, entry, *pstI2CCfg) != 0) {
            SIVO_LOG(DiagCritical, "%s write command failed Index: %d\n", __func__, i);
        }
    }
    return 0;
}

int SIVO_DevTpsIniCfgI2cWriteCmd(Hal* pstHal, const TpsIniCfg* pstInTpsIniCfg,
                                 const uint8_t* pucInWrdata, const I2cCfg* pstI2cCfg) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(pstInTpsIniCfg, "pstInTpsIniCfg") ||
        !isGiven(pucInWrdata, "pucInWrdata") || !isGiven(pstI2cCfg, "pstI2cCfg")) {
        return -1;
    }
    if (SIVO_DevTpsWrPageAndPhase(pstHal, pstInTpsIniCfg, pstI2cCfg) != 0) {
        SIVO_LOG(DiagCritical, "%s Write Page Number and Phase Number failed\n", __func__);
        return -1;
    }

    const uint8_t command = pstInTpsIniCfg->ucCmd;
    const uint8_t length = pstInTpsIniCfg->ucLen;
    pstHal->pucWriteBuf[0] = command;
    pstHal->uiReadLen = length;
    if (SIVO_DevTps53641I2cRead(pstHal, pstI2cCfg, pstI2cCfg->ucSwitchLevel) != 0) {
        SIVO_LOG(DiagCritical, "%s read reg error, reg: %#x, bus: %#x, slave_addr: %#x\n", __func__,
                 command, pstHal->ucBusNum, pstHal->ucSlaveAddr);
    } else if (std::memcmp(pstHal->pword, pucInWrdata, length) == 0) {
        return 0;
    }

    SIVO_LOG(DiagInfo, "Start writting new value slave_addr[%#X] Reg[%#X]...\n",
             pstHal->ucSlaveAddr, command);
    if (!writeVerified(*pstHal, *pstI2cCfg, command, pucInWrdata, length)) {
        SIVO_LOG(DiagCritical, "%s write reg error, reg: %#x, bus: %#x, slave_addr: %#x\n",
                 __func__, command, pstHal->ucBusNum, pstHal->ucSlaveAddr);
        return -1;
    }
    if (contains(kCommandsNotStored, command)) return 0;

    pstHal->pucWriteBuf[0] = pmbus::kStoreDefaultAll;
    if (SIVO_DevTpsSingleRegMWI2C(pstHal, pstI2cCfg) != 0) {
        SIVO_LOG(DiagCritical, "%s write NVM error, store failed, bus: %#x, slave_addr: %#x\n",
                 __func__, pstHal->ucBusNum, pstHal->ucSlaveAddr);
        return -1;
    }
    usleep(kStoreMicroseconds);
    return 0;
}

int SIVO_DevTpsWrPageAndPhase(Hal* pstHal, const TpsIniCfg* pstInTpsIniCfg,
                              const I2cCfg* pstI2CCfg) {
    if (!pstHal || !pstInTpsIniCfg || !pstI2CCfg) {
        SIVO_LOG(DiagError, "Null pointer Error(pstHal=%p, pstInTpsIniCfg=%p, pstI2CCfg=%p).",
                 pstHal, pstInTpsIniCfg, pstI2CCfg);
        return -1;
    }
    const uint8_t page = pstInTpsIniCfg->ucPageNumber;
    const uint8_t phase = pstInTpsIniCfg->ucPhaseNumber;
    if (page == kNoPage) return 0;

    if (!writeVerified(*pstHal, *pstI2CCfg, pmbus::kPage, &page, 1)) {
        SIVO_LOG(DiagCritical, "%s write page error, page: %#x, bus: %#x, slave_addr: %#x\n",
                 __func__, page, pstHal->ucBusNum, pstHal->ucSlaveAddr);
        return -1;
    }
    if (!writeVerified(*pstHal, *pstI2CCfg, pmbus::kPhase, &phase, 1)) {
        SIVO_LOG(DiagCritical, "%s write phase error, phase: %#x, bus: %#x, slave_addr: %#x\n",
                 __func__, phase, pstHal->ucBusNum, pstHal->ucSlaveAddr);
        return -1;
    }
    return 0;
}

int SIVO_DevTpsSingleRegMWI2C(Hal* pstHal, const I2cCfg* pstI2cCfg) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(pstI2cCfg, "pstI2cCfg")) return -1;

    const Chip chip = Chip::asAimed(*pstHal, *pstI2cCfg, pstI2cCfg->ucSwitchLevel);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Outcome sent = chip.write({pstHal->pucWriteBuf[0]});
        if (sent) return 0;
        SIVO_LOG(DiagCritical,
                 "%s count %d write single reg error, bus: %#x, slave_addr: %#x, iRetval: %d\n",
                 __func__, attempt, pstHal->ucBusNum, pstHal->ucSlaveAddr, -1);
        // The chip may have taken the command all the same, and be busy storing.
        if (sent.busFailed()) usleep(kStoreMicroseconds);
    }
    return -1;
}
