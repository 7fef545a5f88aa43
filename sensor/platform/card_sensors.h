// PCIe cards with plain temperature sensors, and Fibre Channel cards.
//
// Those that take a request expect it prepared from the card's row: bus, slave, register and
// lengths. Each leaves whole degrees in byte 0 and gives -1 for a NULL pointer.
#pragma once

#include "platform/pcie_cards.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// The higher of the card's first two reading points; one with a value is enough.
int GetTwoSidesTemp(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg,
                    const PcieCardInfo* pstPcieCardInfo);

// Byte 3 of the answer.
int GetThirdByteTemp(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg);

// From the code of an FPGA's system monitor.
int GetUmboFPGACardTemp(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg,
                        const PcieCardInfo* pstPcieCardInfo);

// From behind a multiplexer on the card, which stays in the route. Also -1 for an unknown device
// id, a level above 2, or a status other than 0.
int GetSwitchlevel2Temp(Hal* pstHal, uint8_t ucSwitchLevel, I2cCfg* pstI2cCfg,
                        const PcieCardInfo* pstPcieCardInfo);

// Of an OCP network card. Also -1, with status 1, when it cannot be read.
int GetOCPTempByAdapderCard(const I2cCfg* pstI2cCfg, Hal* pstHal);

// From the inventory database; -1 when that fails. Writes nothing unless the slot has a card.
// Not reentrant.
int GetFCCardTemp(uint8_t ucSlot, uint8_t* pucReading, uint32_t* penStatus);

SIVO_END_DECLS
