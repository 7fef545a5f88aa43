// What each driver keeps in a record's aucPriCfg. The parsers fill these from the board
// description. The host can see the bytes, so the positions are fixed, gaps included.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "sensor/framework/card_lookup.h"
#include "sensor/framework/pmc_scan_state.h"
#include "sensor/framework/sivo.h"

namespace sivo {

static_assert(std::endian::native == std::endian::little, "the areas hold little-endian numbers");

// A device's or a sensor's private area as the structure that its driver keeps there.
template <typename Area, typename Record>
auto& privateArea(Record& record) {
    static_assert(std::is_trivial_v<Area> && sizeof(Area) <= sizeof record.aucPriCfg);
    static_assert(offsetof(Record, aucPriCfg) % alignof(Area) == 0);
    using Seen = std::conditional_t<std::is_const_v<Record>, const Area, Area>;
    return *reinterpret_cast<Seen*>(record.aucPriCfg);
}

// ---- Devices

struct EmcDevice {
    uint8_t criticalLimit;  // whole degrees
    uint8_t unused[2];
    uint8_t pcieSlot;
};

struct TachDevice {
    uint8_t fanCount;
};

struct PsuDevice {
    uint8_t slotIndex;
};

struct Tps53641Device {
    uint8_t cpuIndex;
};

struct Ina3221Device {
    struct Limits {
        uint16_t critical;
        uint16_t warning;
    };
    uint16_t configuration;
    Limits channels[3];
};

struct NvmeSsdDevice {
    uint8_t ucNvmePresentSlave;  // what answers behind a port that has a drive
};

using RiserDevice = RiserTypeRec;

// ---- Sensors

struct FanSensor {
    uint8_t fanNumber;
    uint8_t tachNumber;
};

// Of a power supply or a hot-swap controller.
struct PowerSensor {
    enum Direction : uint32_t { kUnspecified = 0, kInput = 1, kOutput = 2 };
    uint32_t direction;
};

struct NodeManagerSensor {
    uint16_t sensorId;
    uint16_t sensorType;
    uint16_t netFnLun;
    uint16_t command;
    uint16_t responseParameter;
    char fillHandlerName[64];
    char parseHandlerName[64];
    uint8_t ucPeciClientAddr;
    uint8_t ucPeciIndex;
    uint8_t ucPeciParameter;
    uint8_t ucNmPeciValid;
};

// Of both regulator drivers: only TPS53641_PXE has reValue, only TPS53641 has vrIndex.
struct Tps53641Sensor {
    uint8_t page;
    uint8_t registerOffset;
    uint8_t vrState;
    uint8_t unused;
    uint8_t mValue;
    uint8_t reValue;
    uint8_t vrIndex;
};

// Of the SoC's ADC or a MAX6696.
struct ChannelSensor {
    uint8_t channel;
};

struct Ina3221Sensor {
    uint8_t mValue;
    uint8_t resistorMilliohms;
    uint16_t reValueConverted;
};

// A PMC_RAID sensor keeps a PmcScanState, which the host may pass to the PMC disk readers.
static_assert(sizeof(PmcScanState) == 9);

struct NvmeSsdSensor {
    uint8_t ucNvmeCardType;
    uint8_t ucNvmePresent;
    uint8_t ucPcieSlotIndex;
};

struct PeciDimmSensor {
    uint8_t ucPeciClientAddr;
    uint8_t ucPeciIndex;
    uint8_t ucPeciParameter;
    uint8_t ucPeciCfgValid;
};

struct PeciCpuSensor {
    uint8_t ucPeciClientAddr;
    uint8_t ucPeciIndex;
    uint8_t ucPeciParameter;
    uint8_t ucPeciDts;  // 1: the margin below Tjmax; 0: the absolute temperature
    uint8_t ucPeciCfgValid;
};

struct PeciMsrSensor {
    uint8_t ucPeciClientAddr;
};

// Of a PCIe card or a port expander: what sits in a numbered slot or backplane position.
struct SlotSensor {
    uint8_t type;
    uint8_t index;
    uint8_t present;
};

struct NvmeYarraSensor {
    uint8_t ucLocation;
};

struct Ads7828Sensor {
    uint8_t mValue;
    uint8_t unused;
    uint16_t reValueConverted;  // the input divider's ratio, in thousandths
};

struct SwitchSensor {
    uint8_t switchIndex;
};

struct RiserZoneSensor {
    uint8_t ucZoneValid;  // 1 once the zone is found on the riser
    uint8_t slave;        // of the zone's chip
};

struct WrennaSensor {
    uint8_t slot;
};

struct DeltaSensor {
    uint8_t index;
    uint8_t type;
};

struct Mp2949Sensor {
    uint8_t page;
};

}  // namespace sivo
