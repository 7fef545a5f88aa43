// What differs between the loads of the three LAN channels. A key in the file always wins over
// these defaults, so a saved file loads the same on every board.
#pragma once

#include <array>
#include <cstdint>

namespace sivo::config::lan {

using Ipv4Address = std::array<uint8_t, 4>;

enum AddressSource : uint8_t { kSourceStatic = 1, kSourceDhcp = 2 };
enum Addressing : uint8_t { kIpv4Only = 0, kIpv6Only = 1, kIpv4AndIpv6 = 2 };

struct HostAddress {
    Ipv4Address address{};
    AddressSource source = kSourceDhcp;
};

struct Families {
    bool ipv6Enable = false;
    bool ipv4Enable = false;
    Addressing addressing = kIpv4AndIpv6;
};

struct Product {
    int line = 0;
    int generation = 0;
};

struct Defaults {
    uint8_t authTypes = 0;
    HostAddress host{};
    Ipv4Address subnetMask{};
    Ipv4Address gateway{};
    uint16_t vlanId = 0;
    Families families{};

    bool vlanIdFirst = false;  // read before the IPv4 keys instead of with the other VLAN keys

    // Rules that ask the board services and change the defaults above, each at its own place
    // among the keys. Either may be null.
    void (*afterAuthentication)(Defaults&) = nullptr;
    void (*beforeIpv6)(Defaults&) = nullptr;
    Product product{};
};

Defaults channel1Defaults();
Defaults channel2Defaults();  // asks for the product
Defaults channel3Defaults();

}  // namespace sivo::config::lan
