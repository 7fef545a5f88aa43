// Other firmware processes fill these records byte by byte, so no compiler may move a field.
#include <cstddef>

#include "platform/bmc_info.h"
#include "platform/cards.h"
#include "platform/gpu.h"
#include "platform/gpu_cards.h"
#include "platform/inventory.h"
#include "platform/node_manager.h"
#include "platform/pcie_card_services.h"
#include "platform/pcie_cards.h"

static_assert(sizeof(BoardCard) == 4 && sizeof(BoardCardId) == 8);
static_assert(offsetof(CardCfgInfo, uiCount) == 4);

static_assert(sizeof(BmcSensor) == 176 && offsetof(BmcSensor, ucReading) == 5);
static_assert(offsetof(BmcInfo, astSensor) == 0xB4C58);

static_assert(sizeof(LmdbPcieIns) == 574 && offsetof(LmdbPcieIns, aucVendorId) == 361);
static_assert(sizeof(LmdbPcieInfo) == 18468 && offsetof(LmdbPcieInfo, astCards) == 100);

static_assert(offsetof(DimmChannelTemps, aucTaken) == 8 &&
              offsetof(DimmChannelTemps, aucResult) == 24);
static_assert(sizeof(GpuPowerInfo) == 4 && sizeof(GpuHbmInfo) == 4);

static_assert(offsetof(PcieSpecialCard, PortVal) == 8);

static_assert(sizeof(PcieCardEntry) == 395);
static_assert(offsetof(PcieCardEntry, bPresent) == 0x01 &&
              offsetof(PcieCardEntry, ucCardIndex) == 0x02);
static_assert(offsetof(PcieCardEntry, ucPcieSlot) == 0x03 &&
              offsetof(PcieCardEntry, ucSlotNum) == 0x04);
static_assert(offsetof(PcieCardEntry, ucSensorNum) == 0x05);
static_assert(offsetof(PcieCardEntry, stPcieCardInfo) == 0x6A);
static_assert(offsetof(PcieCardInfo, ucCardType) == 0x21);
static_assert(offsetof(PcieCardInfo, szCardName) == 0x22);
static_assert(offsetof(PcieCardInfo, bTempOffsetEnable) == 0xB4);
static_assert(offsetof(PcieCardInfo, ucSpecTemp) == 0xB5);
static_assert(offsetof(PcieCardInfo, bTempOffsetIgnore) == 0xB6);
static_assert(offsetof(PcieCardInfo, iTempOffset) == 0xBA);
static_assert(offsetof(PcieCardInfo, astTempReg) == 0xC2 && sizeof(PcieTempReg) == 2);
static_assert(offsetof(PcieCardInfo, ucWriteReg) == 0xCA);
static_assert(offsetof(PcieCardInfo, ucWriteLen) == 0xCB &&
              offsetof(PcieCardInfo, ucReadLen) == 0xCC);
static_assert(offsetof(PcieCardInfo, ucTempRegCnt) == 0xCE &&
              offsetof(PcieCardInfo, bNeed) == 0xCF);
static_assert(offsetof(PcieCardInfo, ucTypeConversion) == 0xD0);
static_assert(offsetof(PcieCardInfo, szDeviceId) == 0xE7);

static_assert(sizeof(GpuIpmiInfo) == 238 && offsetof(GpuIpmiInfo, ucTemp) == 128);
static_assert(sizeof(PcieCardTempInfo) == 2 && sizeof(NicMacAddress) == 33);

static_assert(offsetof(LmdbPcieIns, ucMctpPhysAddr) == 293);
static_assert(sizeof(LmdbFcHbaInfo) == 47909 && sizeof(NetworkDbInfo) == 51973);
