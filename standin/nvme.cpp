/*
 * Fits simulated NVMe drives to the bus and answers the firmware's queries about them. A drive is
 * an EEPROM plus either a management endpoint or a plain sensor, added as separate devices on the
 * same path. smbusHook turns a bus name and address into the header that the simulated bus
 * handles.
 */
#include "standin/nvme.hpp"

#include <algorithm>
#include <cstdio>

#include "standin/reset.hpp"

NvmeBusConf g_stPcieNvmeConf[PcieNvmeConfRows];
NvmeBusConf g_stPcieNvmeConfPinto[PcieNvmeConfPintoRows];
I2cMsgHdr g_astYarra_NVME_I2C_Device_Cfg[standin::kYarraRoutes];

namespace standin {

NvmeServices nvmeServices;

namespace {

constexpr uint8_t kSlaveEeprom = 0xA6;
constexpr uint8_t kSlaveManagement = 0xD4;
constexpr uint8_t kSlaveSensor = 0x36;
constexpr size_t kStatusLength = 8;

const OnReset onReset([] {
    nvmeServices = {};
    std::ranges::fill(g_stPcieNvmeConf, NvmeBusConf{});
    std::ranges::fill(g_stPcieNvmeConfPinto, NvmeBusConf{});
    std::ranges::fill(g_astYarra_NVME_I2C_Device_Cfg, I2cMsgHdr{});
});

}  // namespace

void fitManagedDrive(uint8_t busNumber, const Path& path, int composite) {
    bus().add({busNumber, kSlaveEeprom, path});
    // Command 0 gives the length, the status flags, the health warnings and the temperature.
    bus()
        .add({busNumber, kSlaveManagement, path})
        .set(0x00, {6, 0xBF, 0xFF, static_cast<uint8_t>(composite)});
}

void fitSensorDrive(uint8_t busNumber, const Path& path, int degrees, uint8_t reg) {
    bus().add({busNumber, kSlaveEeprom, path});
    // Sixteenths of a degree in 13 bits, high byte first: 25 degrees is 400, sent as 0x01 0x90.
    // The mask keeps negative values in two's complement, so -1 becomes 0x1FF0.
    const int sixteenths = degrees * 16 & 0x1FFF;
    bus()
        .add({busNumber, kSlaveSensor, path})
        .set(reg, {static_cast<uint8_t>(sixteenths >> 8), static_cast<uint8_t>(sixteenths)});
}

int smbusHook(const char* busName, uint8_t address, uint8_t* command, uint8_t* status, int, int,
              int, int) {
    I2cMsgHdr header{};
    if (std::sscanf(busName, "/dev/i2c%hhu", &header.ucBusNum) != 1) return -1;
    // The caller's address lacks the read/write bit, which the bus's addresses include: 0x1B
    // becomes 0x36.
    header.ucSlaveAddr = static_cast<uint8_t>(address << 1);
    // The name tells only the bus, so the multiplexer hops come from the path that was last
    // opened. ucSwitchLevel starts at 0, serves as the index and ends as the number of hops.
    for (const Hop& hop : bus().openPath(header.ucBusNum)) {
        header.ucSwitchSlave[header.ucSwitchLevel] = hop.multiplexer;
        header.PortVal[header.ucSwitchLevel++] = hop.port;
    }
    return bus().handle(header, I2cOpWriteRead, {command, 1}, {status, kStatusLength});
}

}  // namespace standin

using standin::nvmeServices;

int TARN_GetDBPresent() { return nvmeServices.daughterBoard; }

int GetTempSensorReadingOfNvmeDisk_Umbo(uint16_t sensorInstance, uint8_t* temperature) {
    // For an unlisted sensor the caller's byte stays as it was.
    const auto found = nvmeServices.temperatures.find(sensorInstance);
    if (found == nvmeServices.temperatures.end()) return -1;
    *temperature = found->second;
    return 0;
}
