#include "sensor/platform/pcie_switch.h"

#include <algorithm>
#include <cmath>

#include "platform/board_ids.hpp"
#include "platform/customer_ids.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

// clang-format off
const uint8_t g_stEnableSwitch[SwitchProbeCount][SwitchLongFrame] = {
    {0x03, 0x00, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x80},
    {0x03, 0x04, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x80},
    {0x03, 0x08, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x80},
    {0x03, 0x0C, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x80},
    {0x03, 0x10, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x80},
    {0x03, 0x14, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x80},
};
const uint8_t g_stDisableSwitch[SwitchProbeCount][SwitchLongFrame] = {
    {0x03, 0x00, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x00},
    {0x03, 0x04, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x00},
    {0x03, 0x08, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x00},
    {0x03, 0x0C, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x00},
    {0x03, 0x10, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x00},
    {0x03, 0x14, 0x3E, 0xEB, 0x00, 0x00, 0x00, 0x00},
};
const uint8_t g_stData16GpuSwitch[SwitchShortFrame] = {0x04, 0x00, 0x3E, 0xEB};

const uint8_t g_stData8GpuSwitch_write[SwitchLongFrame] =
    {0x03, 0x00, 0x3C, 0xB3, 0x00, 0x3C, 0xB3, 0x81};
const uint8_t g_stData8GpuSwitch_write0x2cc[SwitchShortFrame] = {0x04, 0x00, 0x3C, 0xB3};
const uint8_t g_stData8GpuSwitch_write0x00040010[SwitchShortFrame] = {0x04, 0x40, 0x3C, 0x04};
const uint8_t g_stData8GpuSwitch_write0x00030010[SwitchShortFrame] = {0x03, 0x40, 0x3C, 0x04};
const uint8_t g_stData8GpuSwitch[4][SwitchLongFrame] = {
    {0x03, 0x00, 0x3C, 0xB3, 0x00, 0x3C, 0xB3, 0x87},
    {0x03, 0x58, 0x3C, 0x40, 0xFF, 0xE7, 0x85, 0x04},
    {0x03, 0x58, 0x3C, 0x42, 0x00, 0x00, 0x00, 0x01},
    {0x03, 0x58, 0x3C, 0x41, 0x20, 0x06, 0x53, 0xE8},
};
const uint8_t g_stData2_8GpuSwitch[2][SwitchLongFrame] = {
    {0x03, 0x58, 0x3C, 0x40, 0xFF, 0xE7, 0x85, 0x38},
    {0x03, 0x58, 0x3C, 0x42, 0x00, 0x00, 0x00, 0x02},
};
const uint8_t g_stData3_8GpuSwitch[SwitchShortFrame] = {0x04, 0x58, 0x3C, 0x41};
// clang-format on

namespace {

// A failed transfer ends no sequence: it leaves its status, and the next frame is sent. A route
// with too many levels shows at the first frame.

using Frame = std::span<const uint8_t>;
using LongFrames = std::span<const uint8_t[SwitchLongFrame]>;

constexpr uint32_t kAnswerLength = 4;

// False when the route is invalid.
bool send(const Chip& chip, Frame frame) {
    chip.request().uiReadLen = 0;
    return !chip.writeFrame(frame).refused();
}

bool sendAll(const Chip& chip, LongFrames frames) {
    return std::ranges::all_of(frames, [&](Frame frame) { return send(chip, frame); });
}

const uint8_t* ask(const Chip& chip, Frame question) {
    send(chip, question);
    chip.read(kAnswerLength);
    return chip.request().pword;
}

int leaveDegrees(Hal& request, int degrees, bool measured) {
    storeU32(request.pword, lowByte(degrees));
    if (!measured && request.status_code == HalStatusValid) request.status_code = HalStatusReadFail;
    return 0;
}

// ---- The 16-GPU board: the warmest probe of two switches

constexpr int kSwitchesPerSensor = 2;
constexpr int kProbeStride = 4;  // in byte 1 of a frame
constexpr uint16_t kCodeValid = 0x8000;
constexpr uint16_t kCodeMask = 0x03FF;

std::optional<uint16_t> readProbe(const Chip& chip, int probe) {
    uint8_t question[SwitchShortFrame];
    std::ranges::copy(g_stData16GpuSwitch, question);
    question[1] = lowByte(question[1] + kProbeStride * probe);

    const uint16_t answer = loadU16BigEndian(ask(chip, question));
    if ((answer & kCodeValid) == 0) return std::nullopt;
    return answer & kCodeMask;
}

int readSwitchPair(Hal& request, I2cCfg& route, bool secondPosition) {
    const Chip chip(request, route);
    const int firstPort = secondPosition ? 1 + kSwitchesPerSensor : 1;
    std::optional<uint16_t> highest;
    for (int port = firstPort; port < firstPort + kSwitchesPerSensor; ++port) {
        route.PortVal[0] = lowByte(port);
        if (!sendAll(chip, g_stEnableSwitch)) return report(request, HalStatusNotAvail);
        for (int probe = 0; probe < SwitchProbeCount; ++probe) {
            highest = std::max(highest, readProbe(chip, probe));
        }
        sendAll(chip, g_stDisableSwitch);
    }
    return leaveDegrees(request, calSwitchtmp(highest.value_or(0)), highest.has_value());
}

// ---- The other boards: one switch, polled for its result

constexpr uint8_t kOpenedMask = 0x1F;  // in answer byte 3
constexpr uint8_t kOpened = 0x01;
constexpr int kPolls = 3;
constexpr uint8_t kReady = 0x01;  // in answer byte 1
constexpr int kFractionBits = 7;

int readSingleSwitch(const Chip& chip, Frame secondCheck) {
    Hal& request = chip.request();
    if (!send(chip, g_stData8GpuSwitch_write)) return report(request, HalStatusNotAvail);
    if ((ask(chip, g_stData8GpuSwitch_write0x2cc)[3] & kOpenedMask) != kOpened) return -1;
    if (loadU32(ask(chip, secondCheck)) == 0) return -1;

    sendAll(chip, g_stData8GpuSwitch);
    for (int poll = 0; poll < kPolls; ++poll) {
        sendAll(chip, g_stData2_8GpuSwitch);
        const uint8_t* answer = ask(chip, g_stData3_8GpuSwitch);
        if (answer[1] & kReady) {
            return leaveDegrees(request, loadU16BigEndian(answer + 2) >> kFractionBits, true);
        }
    }
    return leaveDegrees(request, 0, false);
}

// ---- Which board has which

constexpr CustomerId kCustomersWithoutSingleSwitch[] = {customer::k00, customer::k0C};
constexpr uint8_t kSingleSwitchNode = 1;
constexpr uint8_t kFirstNodeSwitch = 0xBA;
constexpr uint8_t kSecondNodeSwitch = 0xBE;

int readOnBirch(Hal& request, const SensorCfg& sensor, CustomerId owner) {
    uint8_t node = 0;
    if (TARN_GetNodeBoardId(&node) != 0) return -1;

    I2cCfg& route = sensor.pstDevCfg->stI2cCfg;
    const bool secondPosition = privateArea<SwitchSensor>(sensor).switchIndex != 0;
    if (node != kSingleSwitchNode) return readSwitchPair(request, route, secondPosition);

    if (contains(kCustomersWithoutSingleSwitch, owner)) return -1;
    request.ucSlaveAddr = secondPosition ? kSecondNodeSwitch : kFirstNodeSwitch;
    return readSingleSwitch(Chip::asAimed(request, route, 0), g_stData8GpuSwitch_write0x00040010);
}

}  // namespace

int SIVO_SenSwitchRead(Hal* pstHal) {
    const BoardId id = board::current();
    const CustomerId owner = TARN_GetCustomerId();
    if (g_iAPMLMonitorFlag == 0) return -1;
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    const Chip chip(*pstHal, *sensor->pstDevCfg);
    pstHal->ucReg = sensor->stCommonCfg.ucI2cDeviceReg;
    SIVO_LOG(DiagCritical, "usSensorNum:%d, bus:%d, slave_addr:%x\n",
             sensor->stCommonCfg.usSensorNum, pstHal->ucBusNum, pstHal->ucSlaveAddr);

    switch (id) {
        case board::kBirch:
        case board::kBirchTovra: return readOnBirch(*pstHal, *sensor, owner);
        case board::kCedarAmd:
        case board::kCedarIntel1506:
            if (contains(kCustomersWithoutSingleSwitch, owner)) return -1;
            return readSingleSwitch(chip, g_stData8GpuSwitch_write0x00030010);
        case board::kCedarIntel1507: return -1;
        default: return 0;
    }
}

int calSwitchtmp(uint16_t code) {
    const double x = code;
    const double quartic = std::pow(x, 4) * -4.5636 * 1.0000000000000006e-11;
    const double cubic = std::pow(x, 3) * 1.4331 * 1.0000000000000004e-07;
    const double square = x * x * -2.3557 * 0.00010000000000000002;
    const double linear = x * 0.32597;
    return saturate<int32_t>(quartic + cubic + square + linear - 53.509);
}
