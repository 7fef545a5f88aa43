// What the NVMe readers share: the drives' addresses, the ways to a reading, and its maximum.
#pragma once

#include <algorithm>
#include <optional>

#include "platform/pcie_cards.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/platform/nvme_drive.h"

namespace sivo::nvme {

constexpr uint8_t kSlaveEeprom = 0xA6;      // vital product data
constexpr uint8_t kSlaveManagement = 0xD4;  // NVMe-MI
constexpr uint8_t kSlaveSensor = 0x36;

// The multiplexer that fans out to the drives. Its ports count from 1.
struct DrivePorts {
    uint8_t multiplexer;
    uint8_t count;
};
constexpr DrivePorts kEightPortsAtE2{0xE2, 8};
constexpr DrivePorts kFourPortsAtE4{0xE4, 4};
constexpr DrivePorts kFourPortsAtE8{0xE8, 4};

// The values of ucCardType that are NVMe cards. A retimer card has four ports.
inline constexpr uint8_t kRetimerCards[] = {1, 3};
constexpr uint8_t kEightPortCard = 2;

constexpr bool isRetimerCard(const PcieCardEntry& card) {
    return contains(kRetimerCards, card.stPcieCardInfo.ucCardType);
}
constexpr bool isNvmeCard(const PcieCardEntry& card) {
    return card.bPresent == 1 &&
           (isRetimerCard(card) || card.stPcieCardInfo.ucCardType == kEightPortCard);
}

using Degrees = std::optional<int16_t>;  // empty when the drive gave no reading

class Hottest {
public:
    void add(Degrees reading) {
        if (!reading) return;
        found_ = true;
        degrees_ = std::max(degrees_, *reading);
    }

    bool found() const { return found_; }
    int16_t degrees() const { return degrees_; }
    // Sensors report a maximum below zero, and no maximum, as 0.
    uint8_t reported() const { return degrees_ > 0 ? static_cast<uint8_t>(degrees_) : 0; }

private:
    bool found_ = false;
    int16_t degrees_ = -128;
};

// Over NVMe-MI, from the drive to which the bus's multiplexers are open.
Degrees readManagement(uint8_t bus);

// From the drive's sensor, less 10 degrees and no lower than -60.
Degrees readSensorCorrected(I2cMsgHdr& header);

// The line with which a reader reports a drive that answers but gives no reading.
void logUnreadable(uint8_t bus, bool lineEnd, int line = __builtin_LINE());

// ---- Drives that are found by address probes

// Logs a failure.
bool openRoute(const I2cMsgHdr& header);
bool driveAnswers(I2cMsgHdr& header);
// Over NVMe-MI if that address answers, else from the sensor, corrected.
Degrees readProbedDrive(I2cMsgHdr& header);

// ---- Drives that are found by one-byte reads through the request's buffers

struct PortRule {
    uint8_t presenceSlave;
    uint8_t sensorSlave;  // for a drive without NVMe-MI; its reading is not corrected
    uint8_t sensorRegister;
    bool logsUnreadable;
};

// The one-byte reads send whatever the first byte of the write buffer holds.
Degrees readPort(Hal& request, I2cMsgHdr header, const PortRule& rule);

}  // namespace sivo::nvme
