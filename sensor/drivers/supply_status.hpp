// From the PMBus status registers of a supply or a hot-swap controller to an IPMI reading.
#pragma once

#include <optional>
#include <span>

#include "platform/supplies.h"
#include "sensor/framework/sivo.h"

namespace sivo::supply {

// Bits of the reading: the offsets of IPMI's Power Supply sensor type.
constexpr uint8_t kPresent = 0x01;
constexpr uint8_t kFailure = 0x02;
constexpr uint8_t kPredictiveFailure = 0x04;
constexpr uint8_t kInputLost = 0x08;
constexpr uint8_t kInputLostOrOutOfRange = 0x10;
constexpr uint8_t kInputOutOfRange = 0x20;
constexpr uint8_t kConfigurationError = 0x40;
constexpr uint8_t kInactive = 0x80;

// The bits of STATUS_WORD that point to each detail register.
constexpr uint16_t kVoutSummary = 0x8020;
constexpr uint16_t kIoutSummary = 0x4010;
constexpr uint16_t kInputSummary = 0x2008;
constexpr uint16_t kFansSummary = 0x0400;
constexpr uint16_t kTemperatureSummary = 0x0004;

struct Condition {
    PsuFault fault;
    uint8_t detailBits;  // any of them shows the condition
    uint8_t readingBits;
};

struct StatusGroup {
    uint16_t summaryBits;
    uint8_t command;
    std::span<const Condition> conditions;
    // Otherwise a condition stands logged until STATUS_WORD loses all the summary bits.
    bool endsWithItsDetailBits = false;
};

// The same for both kinds of chip.
extern const StatusGroup kTemperatureGroup;

bool isSupportedRevision(uint8_t revision);

// Builds one reading, group by group, and logs each condition once as it comes and once as it goes.
class StatusWalk {
public:
    StatusWalk(Hal& request, PsuFaultInfo& faults, uint8_t revision, uint16_t statusWord);

    // Gives the group's detail register; 0, unread, when STATUS_WORD does not point to it; nothing
    // when it could not be read.
    std::optional<uint8_t> visit(const StatusGroup& group);

    void set(uint8_t bits) { reading_ |= bits; }
    void clear(uint8_t bits) { reading_ &= static_cast<uint8_t>(~bits); }
    uint8_t reading() const { return reading_; }

private:
    void noteArisen(PsuFault fault, uint8_t detail);
    void noteGone(PsuFault fault);

    Hal& request_;
    PsuFaultInfo& faults_;
    uint16_t statusWord_;
    uint8_t reading_ = kPresent;
};

}  // namespace sivo::supply
