// NVMe drives on the simulated buses, and the firmware's knowledge of them.
// The tables of platform/nvme.h start zeroed; set their fields directly.
#pragma once

#include <map>

#include "platform/nvme.h"
#include "standin/i2c_bus.hpp"

namespace standin {

constexpr int kYarraRoutes = 16;  // of g_astYarra_NVME_I2C_Device_Cfg

struct NvmeServices {
    bool daughterBoard = false;
    std::map<uint16_t, uint8_t> temperatures;  // by sensor instance
};

extern NvmeServices nvmeServices;

// A drive with its EEPROM at 0xA6 that reports this composite temperature over NVMe-MI at 0xD4.
void fitManagedDrive(uint8_t busNumber, const Path& path, int composite);

// A drive with its EEPROM at 0xA6 and, in place of NVMe-MI, a sensor at 0x36 that holds these
// degrees in one register.
void fitSensorDrive(uint8_t busNumber, const Path& path, int degrees, uint8_t reg = 0x05);

// For g_HALSMBHandle. Reads from whatever answers on the path that the bus was last opened to.
int smbusHook(const char* busName, uint8_t address, uint8_t* command, uint8_t* status, int, int,
              int, int);

}  // namespace standin
