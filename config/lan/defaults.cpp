#include "config/lan/defaults.hpp"

#include <optional>

#include "platform/board.h"
#include "platform/board_ids.hpp"
#include "platform/customer_ids.hpp"

namespace sivo::config::lan {
namespace {

constexpr uint8_t kAuthMd2 = 1 << 1;
constexpr uint8_t kAuthMd5 = 1 << 2;
constexpr uint8_t kAuthPassword = 1 << 4;
constexpr uint8_t kAuthOem = 1 << 5;

constexpr uint16_t kVlanEnabled = 0x8000;

constexpr Families kBothFamilies{true, true, kIpv4AndIpv6};

void chooseChannel1Vlan(Defaults& defaults) {
    if (TARN_GetCustomerId() == customer::k02) defaults.vlanId = kVlanEnabled | 401;
}

void chooseChannel1Families(Defaults& defaults) {
    const CustomerId id = TARN_GetCustomerId();
    if (board::current() == board::k02032001 || id == customer::k09 || id == customer::k0A) {
        defaults.families = {false, false, kIpv4Only};
    } else if (id == customer::k08) {
        defaults.families = {false, false, kIpv6Only};
    }
}

constexpr int kLine01 = 0x01;
constexpr int kLine80 = 0x80;
constexpr int kLine82 = 0x82;
constexpr int kGeneration5 = 5;
constexpr std::nullopt_t kAny = std::nullopt;

constexpr HostAddress kByDhcp{{0, 0, 0, 0}, kSourceDhcp};
constexpr HostAddress kUsualAddress{{192, 168, 1, 2}, kSourceStatic};

struct AddressRule {
    std::optional<CustomerId> customer;
    std::optional<int> line;
    std::optional<int> generation;
    std::optional<BoardId> board;
    HostAddress host;

    // The board id comes last: it is asked for only when all else matches.
    bool matches(CustomerId id, Product product) const {
        return (!customer || *customer == id) && (!line || *line == product.line) &&
               (!generation || *generation == product.generation) &&
               (!board || *board == board::current());
    }
};

// The first row that matches holds; kUsualAddress if none does.
// clang-format off
constexpr AddressRule kChannel2Addresses[] = {
    // customer     line     generation    board
    {customer::k0A, kAny,    kAny,         kAny,            kByDhcp},
    {customer::k02, kAny,    kAny,         kAny,            kByDhcp},
    {kAny,          kLine80, kAny,         kAny,            kByDhcp},
    {customer::k09, kAny,    kAny,         kAny,            kByDhcp},
    {customer::k01, kAny,    kGeneration5, kAny,            kByDhcp},
    {customer::k03, kAny,    kAny,         board::kDunmore, kByDhcp},
    {customer::k03, kLine01, kAny,         kAny,            kByDhcp},
    {customer::k03, kLine82, kAny,         kAny,            kByDhcp},
    {customer::k03, kAny,    kGeneration5, kAny,            kByDhcp},
    {customer::k03, kAny,    kAny,         kAny,            kUsualAddress},
    {customer::k0C, kAny,    kAny,         kAny,            kByDhcp},
    {customer::k08, kAny,    kAny,         kAny,            kByDhcp},
    {customer::k11, kAny,    kAny,         kAny,            kByDhcp},
    {customer::k04, kAny,    kAny,         kAny,            {{192, 168, 0, 120}, kSourceStatic}},
    {customer::k0F, kAny,    kAny,         kAny,            {{192, 168, 1, 1}, kSourceStatic}},
};
// clang-format on

HostAddress channel2Address(CustomerId id, Product product) {
    for (const AddressRule& rule : kChannel2Addresses) {
        if (rule.matches(id, product)) return rule.host;
    }
    return kUsualAddress;
}

void chooseChannel2Network(Defaults& defaults) {
    const CustomerId id = TARN_GetCustomerId();
    defaults.host = channel2Address(id, defaults.product);

    // These hold whichever row gave the address.
    if (id == customer::k04) {
        defaults.subnetMask = {255, 255, 0, 0};
        defaults.gateway = {192, 168, 0, 254};
    }
    if (id == customer::k0A) defaults.families = {false, true, kIpv4Only};
}

}  // namespace

Defaults channel1Defaults() {
    return {
        .authTypes = kAuthMd5,
        .families = kBothFamilies,
        .vlanIdFirst = true,
        .afterAuthentication = chooseChannel1Vlan,
        .beforeIpv6 = chooseChannel1Families,
    };
}

Defaults channel2Defaults() {
    return {
        .authTypes = kAuthMd5,
        .subnetMask = {255, 255, 255, 0},
        .families = kBothFamilies,
        .afterAuthentication = chooseChannel2Network,
        .product = {TARN_GetProductLine(), TARN_GetProductGenerationId()},
    };
}

Defaults channel3Defaults() {
    return {.authTypes = kAuthMd2 | kAuthMd5 | kAuthPassword | kAuthOem};
}

}  // namespace sivo::config::lan
