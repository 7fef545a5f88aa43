#include <unistd.h>

#include "platform/board_ids.hpp"
#include "sensor/drivers/hot_swap.h"
#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/pmbus_transfer.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

namespace {

// The controller's own commands.
constexpr uint8_t kMfrD4 = 0xD4;
constexpr uint8_t kMfrD5 = 0xD5;
constexpr uint8_t kMfrD6 = 0xD6;
constexpr uint8_t kNonVolatileWriteProtect = 0xEF;
constexpr uint8_t kProtectionLifted = 1;
constexpr uint8_t kProtectionRestored = 0;

constexpr int kTries = 3;
constexpr useconds_t kStoreMicroseconds = 100'000;

struct Setting {
    uint8_t command;
    uint16_t value;
};

constexpr Setting kMarlowFirstPcb[] = {
    {pmbus::kIoutCalGain, 0x30D4},     {pmbus::kIoutOcFaultLimit, 0x1D4C},
    {pmbus::kIoutOcWarnLimit, 0x1A2C}, {pmbus::kPoutOpFaultLimit, 0x109A},
    {pmbus::kPoutOpWarnLimit, 0x0EA6},
};
constexpr Setting kMarlowLaterPcbs[] = {
    {pmbus::kIoutOcWarnLimit, 0x0D77}, {kMfrD4, 0x071E}, {kMfrD5, 0x0400}, {kMfrD6, 0x0400}};
constexpr Setting kObanSecondPcb[] = {
    {pmbus::kIoutOcWarnLimit, 0x0F53}, {kMfrD4, 0x071E}, {kMfrD5, 0x0400}, {kMfrD6, 0x0400}};
constexpr Setting kWithoutLimits[] = {{kMfrD4, 0x071E}};

constexpr uint32_t kAnyPcb = UINT32_MAX;

struct BoardSettings {
    BoardId board;
    uint32_t pcbVersion;
    std::span<const Setting> settings;
    bool stored = false;  // in the controller's non-volatile memory, which is write-protected
};

constexpr BoardSettings kBoardSettings[] = {
    {board::kMarlow, 0, kMarlowFirstPcb, true}, {board::kMarlow, 1, kMarlowLaterPcbs},
    {board::kMarlow, 2, kMarlowLaterPcbs},      {board::kOban, 0, kWithoutLimits},
    {board::kOban, 1, kObanSecondPcb},          {board::kNairn, kAnyPcb, kWithoutLimits},
    {board::kKelso, kAnyPcb, kWithoutLimits},
};

const BoardSettings* SIVO_DevHscInitCfgTblSelect() {
    const BoardId id = board::current();
    const uint32_t pcbVersion = TARN_GetPCBVer(id);
    const BoardSettings* found = findIf(kBoardSettings, [&](const BoardSettings& row) {
        return row.board == id && (row.pcbVersion == kAnyPcb || row.pcbVersion == pcbVersion);
    });
    if (!found) SIVO_LOG(DiagCritical, "%s BoardId is error :%d\n", __func__, id);
    return found;
}

bool holds(Hal& request, const Setting& setting, const char* failureText) {
    request.ucReg = setting.command;
    const PecRead read = readWordIntoHostBuffer(request, setting.command);
    if (!read) SIVO_LOG(DiagCritical, failureText, setting.command);
    return read && read.word == setting.value;
}

// The first two failure messages have "read" and "write" the wrong way round.
bool tryToSet(Hal& request, const I2cMsgHdr& header, const Setting& setting) {
    const auto [command, value] = setting;
    if (holds(request, setting, "SIVO_DevPMBusRWI2c write reg 0x%02x faild ")) {
        SIVO_LOG(DiagInfo, "HSC slave 0x%02x reg 0x%02x already exsited, neednt write again.\n",
                 request.ucSlaveAddr, command);
        return true;
    }
    if (!sendBytes(request, header, {command, lowByte(value), highByte(value)})) {
        SIVO_LOG(DiagCritical, "SIVO_DevPMBusRWI2c read reg 0x%02x faild, trycnt %d ", command,
                 kTries);
        return false;
    }
    if (!holds(request, setting, "SIVO_DevPMBusRWI2c read reg 0x%02x faild ")) return false;
    SIVO_LOG(DiagInfo, "Reg 0x%02x Write success", command);
    return true;
}

void apply(Hal& request, const I2cMsgHdr& header, std::span<const Setting> settings) {
    for (const Setting& setting : settings) {
        for (int tried = 0; tried < kTries; ++tried) {
            if (tryToSet(request, header, setting)) break;
        }
    }
}

int applyAndStore(Hal& request, const I2cMsgHdr& header, std::span<const Setting> settings) {
    if (!sendBytes(request, header, {kNonVolatileWriteProtect, kProtectionLifted})) {
        SIVO_LOG(DiagCritical,
                 "SIVO_DevPMBusRWI2c read reg 0x%02x to unlock NON_VOLATILE_WRITE_PROTECT faild ",
                 kNonVolatileWriteProtect);
        return -1;
    }

    apply(request, header, settings);
    if (sendBytes(request, header, {pmbus::kStoreUserAll})) {
        usleep(kStoreMicroseconds);
    } else {
        SIVO_LOG(DiagCritical, "SIVO_DevPMBusRWI2c write reg 0x%02x faild ", pmbus::kStoreUserAll);
    }

    if (!sendBytes(request, header, {kNonVolatileWriteProtect, kProtectionRestored})) {
        SIVO_LOG(DiagCritical,
                 "SIVO_DevPMBusRWI2c write reg 0x%02x to add NON_VOLATILE_WRITE_PROTECT faild ",
                 kNonVolatileWriteProtect);
        return -1;
    }
    return 0;
}

}  // namespace

int SIVO_DevADM127XInit(Hal* pstHal) {
    if (!hasRequest(pstHal, noRequestIn(__func__))) return -1;
    const BoardSettings* wanted = SIVO_DevHscInitCfgTblSelect();
    if (!wanted) {
        SIVO_LOG(DiagInfo, "[%s-%d]  Need not init HSC cfg", __func__, __LINE__);
        return 0;
    }

    const DevCfg* device = deviceAt(*pstHal);
    if (!device) return -1;
    const I2cCfg& route = device->stI2cCfg;
    aimAt(*pstHal, route);
    const auto header = routeHeader(*pstHal, route);
    if (!header) return -1;

    if (wanted->stored) return applyAndStore(*pstHal, *header, wanted->settings);
    apply(*pstHal, *header, wanted->settings);
    return 0;
}
