// Reading the memory of a PMC storage controller over I2C, and finding the route to it.
//
// The caller sets the request's bus and slave; the multiplexers are the route's. A failed transfer
// sets status_code and the next one is still made. A level above 3 sends nothing and sets status 5.
#pragma once

#include "sensor/framework/pmc_scan_state.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// ---- The controller's memory

enum { PmcDevMapSize = 128 };

// Reads the disk-presence map, one bit for each disk entry. It leaves pword pointing at pucMap.
void SIVO_PmcReadDevMap(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t pucMap[PmcDevMapSize]);

// Each reads the two bytes at a 24-bit address into pword. The second always gives 0.
void SIVO_PmcReadReg16(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiAddr);
int SIVO_ReadPmcHddTemp(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiAddr);

// Puts the two ports into the route and reads the controller's status byte. Gives 0 when pword[0]
// then says ready, with status_code as the transfers left it; otherwise -1 with a failure there.
int SIVO_PmcCheckReady(Hal* pstHal, I2cCfg* pstI2cCfg, const uint8_t* pucPort1,
                       const uint8_t* pucPort2);

// ---- Discovery
// A probe is a register write of what the request holds in ucReg, pucWriteBuf and uiWriteLen.
// status_code is left with the outcome of the last probe, and the route with what answered.

typedef struct PmcPortPair {
    uint8_t ucPortVal1;  // of the first multiplexer
    uint8_t ucPortVal2;  // of the second
} PmcPortPair;

// Where each node's controller may sit, in the order of probing.
extern PmcPortPair g_stCheckNode1HBARoute[12];
extern PmcPortPair g_stCheckNode2HBARoute[12];
extern PmcPortPair g_stCheckNode3HBARoute[6];
extern PmcPortPair g_stCheckNode4HBARoute[6];

// Probes the fixed route to riser 0, which replaces the bus of both route and request. Without an
// answer, the route is put back and the request gets the route's bus.
void SIVO_JudgePMCIsOrNotOnRiser0(uint8_t ucPortVal, Hal* pstHal, uint8_t ucSwitchLevel,
                                  PmcScanState* pstState, I2cCfg* pstI2cCfg);

// Probes the pairs of the state's node. Without an answer, the route keeps the last pair.
void SIVO_PMCHBA_SCANAddress(Hal* pstHal, uint8_t ucSwitchLevel, PmcScanState* pstState,
                             I2cCfg* pstI2cCfg);

// The same for a node that may share a controller: node 2 probes node 1's pairs, node 4 its own.
void SIVO_PMCHBA_SCANAddressShared(Hal* pstHal, uint8_t ucSwitchLevel, PmcScanState* pstState,
                                   I2cCfg* pstI2cCfg);

SIVO_END_DECLS
