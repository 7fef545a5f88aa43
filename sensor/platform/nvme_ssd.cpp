#include "sensor/platform/nvme_ssd.h"

#include "platform/board_ids.hpp"
#include "platform/nvme.h"
#include "platform/sensor_services.h"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/platform/nvme_drive.hpp"
#include "sensor/platform/nvme_uley.h"

using namespace sivo;

namespace {

constexpr uint8_t kNoIndex = 0xFF;

NvmeSsdSensor& areaAt(uint8_t* bytes) { return *reinterpret_cast<NvmeSsdSensor*>(bytes); }

// ---- The sensor's backplane

constexpr uint8_t kNvmeBackplane = 0x40;

// Internal names, in the order of the backplane list.
constexpr const char* kRetimerBackplanes[] = {"N1 NVMe Right", "N1 NVMe Left", "N2 NVMe Right",
                                              "N2 NVMe Left"};
constexpr const char* kVoskBackplanes[] = {"CM1 NVMe Right", "CM1 NVMe Left",  "CM2 NVMe Right",
                                           "CM2 NVMe Left",  "CM3 NVMe Right", "CM3 NVMe Left",
                                           "CM4 NVMe Right", "CM4 NVMe Left"};

// Empty when the lookup fails.
std::optional<bool> hasNvmeBackplane(const SensorCfg& sensor, std::span<const char* const> names) {
    const uint8_t index =
        positionOfName(names, sensor.stCommonCfg.szSensorInternalName).value_or(kNoIndex);
    uint8_t present = 0;
    uint8_t type = 0xFF;
    if (SIVO_BPTypeGet(index, &present, &type) != 0) return std::nullopt;
    return present == 1 && type == kNvmeBackplane;
}

// ---- The sensor's card

struct SlotCard {
    uint8_t slotNumber;
    uint8_t cardIndex = kNoIndex;  // where a card of that slot was last seen
};

// On Wenlo "pcie_slot_index" names one of these slots; elsewhere it is the card's row itself.
constinit SlotCard g_stIndexToSlot_Wenlo[] = {{0x6F}, {0x79}, {0x0B}, {0x0C}, {0x0D},
                                              {0x0E}, {0x0F}, {0x10}, {0x15}, {0x16}};

void refreshWenloSlots(std::span<const PcieCardEntry> cards) {
    for (SlotCard& slot : g_stIndexToSlot_Wenlo) {
        for (uint8_t index = 0; index < cards.size() && index < kNoIndex; ++index) {
            if (cards[index].ucSlotNum == slot.slotNumber) slot.cardIndex = index;
        }
    }
}

const PcieCardEntry* cardOf(uint8_t slotIndex) {
    const PcieCardEntry* rows = GetAllPcieCardInfoMap();
    const int count = GetPcieCardNum();
    if (!rows || count <= 0) return nullptr;
    if (board::current() != board::kWenlo) return slotIndex < count ? &rows[slotIndex] : nullptr;

    refreshWenloSlots({rows, static_cast<size_t>(count)});
    if (slotIndex >= count || slotIndex >= std::size(g_stIndexToSlot_Wenlo)) return nullptr;
    const uint8_t index = g_stIndexToSlot_Wenlo[slotIndex].cardIndex;
    return index != kNoIndex && index < count ? &rows[index] : nullptr;
}

// ---- The read

constexpr BoardId kUleyReaderBoards[] = {
    board::kUley0103,  board::kUley0303,  board::kUley1104,  board::kUley1304,
    board::kPinto3204, board::kPinto3404, board::kDunmore,   board::kZavok0101,
    board::kZavok0201, board::kQuorn3802, board::kQuorn3803,
};

struct FixedPorts {
    BoardId board;
    uint8_t count;
};
constexpr FixedPorts kFixedPorts[] = {
    {board::kMarlow, 2}, {board::kOban, 2},  {board::kNairn, 9},
    {board::kLarne, 1},  {board::kBirch, 8},
};
constexpr uint8_t kBackplanePorts = 4;

std::optional<uint8_t> askDiskService(const SensorCommonCfg& sensor) {
    uint8_t degrees = 0;
    const int result = sensor.uiSensorDataType == SensorDataTypeNvmeTempDesignate
                           ? GetTempSensorReadingOfNvmeDisk_Umbo(sensor.usSensorInstance, &degrees)
                           : GetTempSensorReadingOfNvmeDisk(sensor.szSensorInternalName, &degrees);
    if (result != 0) return std::nullopt;
    return degrees;
}

// 0 when the sensor's card or backplane is missing.
uint8_t countPorts(BoardId id, SensorCfg& sensor) {
    if (const auto* fixed = findBy(kFixedPorts, &FixedPorts::board, id)) return fixed->count;

    auto& area = privateArea<NvmeSsdSensor>(sensor);
    if (board::isOneOf(id, board::kVoskFamily)) {
        area.ucNvmePresent = 0;
        SIVO_CheckNvmeBp_Vosk(sensor.aucPriCfg, &sensor);
    } else {
        SIVO_CheckNvmeCardType(&sensor.pstDevCfg->stI2cCfg, sensor.aucPriCfg, &sensor);
    }
    return area.ucNvmePresent != 0 ? kBackplanePorts : 0;
}

// The drives sit on successive ports of the route's last multiplexer, from the route's own port on.
// Without a multiplexer there is one place for a drive.
nvme::Hottest walkPorts(Hal& request, const SensorCfg& sensor, I2cMsgHdr header, uint8_t ports) {
    const I2cCfg& route = sensor.pstDevCfg->stI2cCfg;
    const nvme::PortRule rule{
        .presenceSlave = privateArea<NvmeSsdDevice>(*sensor.pstDevCfg).ucNvmePresentSlave,
        .sensorSlave = route.ucDeviceSlave[0],
        .sensorRegister = sensor.stCommonCfg.ucI2cDeviceReg,
        .logsUnreadable = true};
    const int level = header.ucSwitchLevel;
    const int steps = level > 0 ? ports : 1;

    nvme::Hottest hottest;
    for (int step = 0; step < steps; ++step) {
        if (level > 0) header.PortVal[level - 1] = lowByte(route.PortVal[level - 1] + step);
        request.pucWriteBuf[0] = 0;
        hottest.add(nvme::readPort(request, header, rule));
    }
    return hottest;
}

}  // namespace

int SIVO_CheckNvmeRetimerBp(uint8_t* pucPriCfg, const SensorCfg* pstSensorCfg) {
    const auto fitted = hasNvmeBackplane(*pstSensorCfg, kRetimerBackplanes);
    if (!fitted) return -1;
    if (!*fitted) areaAt(pucPriCfg).ucNvmePresent = 0;
    return 0;
}

int SIVO_CheckNvmeBp_Vosk(uint8_t* pucPriCfg, const SensorCfg* pstSensorCfg) {
    const auto fitted = hasNvmeBackplane(*pstSensorCfg, kVoskBackplanes);
    if (!fitted) return -1;
    if (*fitted) areaAt(pucPriCfg).ucNvmePresent = 1;
    return 0;
}

int SIVO_CheckNvmeCardType(I2cCfg* pstI2cCfg, uint8_t* pucPriCfg, const SensorCfg* pstSensorCfg) {
    NvmeSsdSensor& area = areaAt(pucPriCfg);
    const PcieCardEntry* card = cardOf(area.ucPcieSlotIndex);
    if (!card) return 0;

    area.ucNvmeCardType = card->stPcieCardInfo.ucCardType;
    area.ucNvmePresent = card->bPresent;
    if (area.ucNvmePresent != 0 && nvme::isRetimerCard(*card)) {
        pstI2cCfg->PortVal[2] = 1;
        SIVO_CheckNvmeRetimerBp(pucPriCfg, pstSensorCfg);
    }
    return 0;
}

int SIVO_SenNvmeInit(Hal* pstHal) {
    SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;
    SIVO_CheckNvmeCardType(&sensor->pstDevCfg->stI2cCfg, sensor->aucPriCfg, sensor);
    return 0;
}

int SIVO_SenNVMERead(Hal* pstHal) {
    SensorCfg* sensor = sensorFor(pstHal, __func__);
    if (!sensor) return -1;

    pstHal->status_code = HalStatusCfgInvalid;
    if (const auto degrees = askDiskService(sensor->stCommonCfg)) {
        storeU16(pstHal->pword, *degrees);
        return report(*pstHal, HalStatusValid);
    }

    const I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    const auto header = routeHeader(route.ucBusNum, 0, route.ucSwitchLevel, route);
    if (!header) {
        pstHal->status_code = HalStatusReadFail;
        return -1;
    }

    const BoardId id = board::current();
    if (board::isOneOf(id, kUleyReaderBoards)) {
        NVMeTempRead_Uley(pstHal);
        return 0;
    }

    const uint8_t ports = countPorts(id, *sensor);
    if (ports == 0) return report(*pstHal, HalStatusNotAvail);

    const nvme::Hottest hottest = walkPorts(*pstHal, *sensor, *header, ports);
    storeU16(pstHal->pword, hottest.reported());
    return report(*pstHal, hottest.found() ? HalStatusValid : HalStatusNotAvail);
}
