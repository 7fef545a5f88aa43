#include "sensor/platform/pmc.h"

#include "platform/board_ids.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

// clang-format off
PmcPortPair g_stCheckNode1HBARoute[] = {{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3},
                                        {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
PmcPortPair g_stCheckNode2HBARoute[] = {{1, 4}, {1, 5}, {1, 6}, {3, 4}, {3, 5}, {3, 6},
                                        {1, 4}, {1, 5}, {1, 6}, {2, 4}, {2, 5}, {2, 6}};
PmcPortPair g_stCheckNode3HBARoute[] = {{3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
PmcPortPair g_stCheckNode4HBARoute[] = {{3, 4}, {3, 5}, {3, 6}, {4, 4}, {4, 5}, {4, 6}};
// clang-format on

namespace {

constexpr uint32_t kStatusAddress = 0x000009;
constexpr uint8_t kStatusReady = 0x02;
constexpr uint32_t kDevMapAddress = 0x000128;

constexpr uint8_t kRiser0Bus = 4;
constexpr uint8_t kRiser0Multiplexers[] = {0xE6, 0xE2};
constexpr uint8_t kRiser0SecondPort = 1;

// On this board, nodes 1 and 2 probe only the second half of their tables.
constexpr BoardId kShortScanBoard = board::kVosk;
constexpr size_t kShortScanStart = 6;

using PortPairs = std::span<const PmcPortPair>;

// Writes the address, low byte first, then reads in a transfer of its own. False when the route
// cannot be used.
bool readMemory(Hal& request, const I2cCfg& route, uint32_t address, uint32_t length) {
    const Chip controller = Chip::asAimed(request, route, route.ucSwitchLevel);

    const uint8_t frame[] = {lowByte(address), lowByte(address >> 8), lowByte(address >> 16)};
    request.uiReadLen = 0;
    if (controller.showRefusal(controller.writeFrame(frame)).refused()) return false;
    controller.read(length);
    return true;
}

void selectPorts(I2cCfg& route, PmcPortPair ports) {
    route.PortVal[0] = ports.ucPortVal1;
    route.PortVal[1] = ports.ucPortVal2;
}

// Probes until a pair answers, and notes that pair in the state.
bool findController(Hal& request, uint8_t level, I2cCfg& route, PortPairs pairs,
                    PmcScanState& state) {
    const Chip controller = Chip::asAimed(request, route, level);
    for (const PmcPortPair& ports : pairs) {
        request.status_code = HalStatusValid;
        selectPorts(route, ports);
        if (!controller.showRefusal(controller.transfer(I2cOpWrite))) continue;

        state.ucFound = 1;
        state.ucPortVal1 = ports.ucPortVal1;
        state.ucPortVal2 = ports.ucPortVal2;
        state.ucScanCnt = 0;
        return true;
    }
    return false;
}

PortPairs pairsOfNode(uint8_t node, BoardId boardId) {
    const size_t start = boardId == kShortScanBoard ? kShortScanStart : 0;
    switch (node) {
        case 1: return PortPairs(g_stCheckNode1HBARoute).subspan(start);
        case 2: return PortPairs(g_stCheckNode2HBARoute).subspan(start);
        case 3: return g_stCheckNode3HBARoute;
        case 4: return g_stCheckNode4HBARoute;
        default: return {};
    }
}

}  // namespace

void SIVO_PmcReadDevMap(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t pucMap[PmcDevMapSize]) {
    pstHal->pword = pucMap;
    readMemory(*pstHal, *pstI2cCfg, kDevMapAddress, PmcDevMapSize);
}

void SIVO_PmcReadReg16(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiAddr) {
    readMemory(*pstHal, *pstI2cCfg, uiAddr, 2);
}

int SIVO_ReadPmcHddTemp(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiAddr) {
    SIVO_PmcReadReg16(pstHal, pstI2cCfg, uiAddr);
    return 0;
}

int SIVO_PmcCheckReady(Hal* pstHal, I2cCfg* pstI2cCfg, const uint8_t* pucPort1,
                       const uint8_t* pucPort2) {
    selectPorts(*pstI2cCfg, {*pucPort1, *pucPort2});
    if (!readMemory(*pstHal, *pstI2cCfg, kStatusAddress, 1)) return -1;
    return pstHal->pword[0] & kStatusReady ? 0 : reject(*pstHal, HalStatusReadFail);
}

void SIVO_JudgePMCIsOrNotOnRiser0(uint8_t ucPortVal, Hal* pstHal, uint8_t ucSwitchLevel,
                                  PmcScanState* pstState, I2cCfg* pstI2cCfg) {
    I2cCfg& route = *pstI2cCfg;
    const I2cCfg described = route;
    ++pstState->ucScanCnt;

    route.ucBusNum = pstHal->ucBusNum = kRiser0Bus;
    route.ucSwitchSlave[0] = kRiser0Multiplexers[0];
    route.ucSwitchSlave[1] = kRiser0Multiplexers[1];
    const PmcPortPair ports[] = {{ucPortVal, kRiser0SecondPort}};
    if (findController(*pstHal, ucSwitchLevel, route, ports, *pstState)) return;

    route = described;
    pstHal->ucBusNum = described.ucBusNum;
}

void SIVO_PMCHBA_SCANAddress(Hal* pstHal, uint8_t ucSwitchLevel, PmcScanState* pstState,
                             I2cCfg* pstI2cCfg) {
    const PortPairs pairs = pairsOfNode(pstState->ucNode, board::current());
    ++pstState->ucScanCnt;
    findController(*pstHal, ucSwitchLevel, *pstI2cCfg, pairs, *pstState);
}

void SIVO_PMCHBA_SCANAddressShared(Hal* pstHal, uint8_t ucSwitchLevel, PmcScanState* pstState,
                                   I2cCfg* pstI2cCfg) {
    const BoardId boardId = board::current();
    const uint8_t node = pstState->ucNode;
    ++pstState->ucSharedScanCnt;
    if (node != 2 && node != 4) return;

    const PortPairs pairs = pairsOfNode(node == 2 ? 1 : 4, boardId);
    if (!findController(*pstHal, ucSwitchLevel, *pstI2cCfg, pairs, *pstState)) return;
    pstState->ucSharedScanCnt = 0;
    (node == 2 ? pstState->ucSharedN2 : pstState->ucSharedN4) = 1;
}
