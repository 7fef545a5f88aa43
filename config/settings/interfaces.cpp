// The table of network interfaces, inside the service's large configuration structure, and bonding.
#include <array>
#include <iterator>

#include "config/core/file.hpp"
#include "config/settings/settings.h"
#include "platform/board.h"
#include "platform/customer_ids.hpp"

namespace {

using namespace sivo;
using config::Record;

// An entry is its name and then these bytes.
constexpr size_t kNameWidth = 16;
enum Field : uint8_t { kType, kEnabled, kChannel, kEthIndex, kUp, kFieldCount };
constexpr const char* kKeys[kFieldCount] = {"Chtype", "Enabled", "Chnum", "Ethindex", "Up_Status"};
constexpr size_t kEntrySize = kNameWidth + kFieldCount;

using KeyOrder = std::array<Field, kFieldCount>;
constexpr KeyOrder kRecordOrder = {kType, kEnabled, kChannel, kEthIndex, kUp};

struct Interface {
    const char* name;
    uint8_t defaults[kFieldCount];
    KeyOrder loadOrder;  // a save goes in record order
};

constexpr Interface kInterfaces[] = {
    {"eth0", {1, 0, 1, 0, 0}, {kEnabled, kChannel, kType, kEthIndex, kUp}},
    {"eth1", {2, 0, 8, 1, 0}, {kEnabled, kEthIndex, kUp, kChannel, kType}},
    {"bond0", {1, 0, 1, 1, 0}, kRecordOrder},
    {"wifi0", {3, 0, 1, 3, 0}, kRecordOrder},
};
constexpr size_t kEthernetInterfaces = 2;

// On these products the two Ethernet interfaces trade their default channel number and type.
bool channelsAreSwapped(const Record& r, CustomerId customerId) {
    constexpr int kSwappedGeneration = 5;
    return r.ask(TARN_GetProductGenerationId) == kSwappedGeneration || customerId == customer::k0A;
}

void describeInterface(Record& r, size_t index, CustomerId customerId) {
    const Interface& interface = kInterfaces[index];
    const size_t start = LanIfcConfigPosition + index * kEntrySize;
    r.subsection("LanIfcConfig", index);
    r.at(start);
    r.text("ifname", kNameWidth, interface.name);

    const Interface* channelSource = &interface;
    for (const Field field : r.loading() ? interface.loadOrder : kRecordOrder) {
        if (field == kChannel && index < kEthernetInterfaces && channelsAreSwapped(r, customerId)) {
            channelSource = &kInterfaces[1 - index];
        }
        const bool ofChannel = field == kChannel || field == kType;
        r.at(start + kNameWidth + field);
        r.u8(kKeys[field], (ofChannel ? *channelSource : interface).defaults[field]);
    }
}

void describeInterfaces(Record& r) {
    const CustomerId customerId = r.ask(TARN_GetCustomerId);
    r.section("LANIfcConfig");
    for (size_t i = 0; i < std::size(kInterfaces); ++i) describeInterface(r, i, customerId);
}

void describeBond(Record& r) {
    r.section("BondConfig");
    r.u8("Enable");
    r.u8("BondIndex");
    r.u8("BondMode", 1);
    r.u16("MiiInterval", 100);
    r.u8("Slaves", 3);
    r.u8("AutoConf", 1);
}

}  // namespace

SIVO_RECORD_PAIR(LANIfcConfig_LoadFile, LANIfcConfig_SaveFile, describeInterfaces)
SIVO_RECORD_PAIR(BondConfig_LoadFile, BondConfig_SaveFile, describeBond)
