/*
 * Reads two kinds of network card over SMBus. For the first, the temperature comes from a PECI
 * bridge behind the card's own multiplexer: a request is written to one slave, the answer is
 * fetched from another, and the margin in it is turned into degrees. Each such read first tries to
 * publish the card's MAC addresses, which are behind another port of the same multiplexer, until
 * that has worked once. The second kind gives its degrees in a single register. Answers go into
 * local buffers, so a failure changes the request's status but not its reading.
 */
#include "sensor/platform/smbus_nics.h"

#include "platform/inventory.h"
#include "platform/pcie_card_services.h"
#include "platform/text.h"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/pcie_card.hpp"
#include "sensor/platform/smbus_nics.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kCardMultiplexer = 0xE2;

namespace mac {
constexpr Hop kHop{kCardMultiplexer, 1};
constexpr uint8_t kSlave = 0xCC;
constexpr uint8_t kCommand[] = {0xC0};
constexpr size_t kStride = 8;  // six bytes of address, two unused
bool published = false;
}  // namespace mac

namespace bridge {
constexpr Hop kHop{kCardMultiplexer, 5};
constexpr uint8_t kRequestSlave = 0x98;
constexpr uint8_t kAnswerSlave = 0x96;
// The bridge's header, then a PECI GetTemp: client 0x30, one byte written, two read, command 1.
constexpr uint8_t kGetTemp[] = {0x62, 0x05, 0x00, 0x30, 0x01, 0x02, 0x01};
constexpr uint8_t kCmdAnswer[] = {0x40};
constexpr int kDegreesAtNoMargin = 100;
}  // namespace bridge

namespace n10g {
constexpr uint8_t kSlave = 0x92;
constexpr uint8_t kRegTemperature[] = {0x00};
constexpr uint8_t kMaxDegrees = 0x7E;
}  // namespace n10g

// The default argument is evaluated at the call, so the log shows the line of the failure and not
// this one.
void fail(Hal& request, const char* message, int line = __builtin_LINE()) {
    DiagLogOut(DiagWarning, line, kSourceName, "%s", message);
    request.status_code = HalStatusReadFail;
}

// The last two bytes are the margin below the processor's limit: negative, in 64ths of a degree.
void takeBridgeAnswer(Hal& request, const uint8_t (&answer)[5]) {
    // Bytes 1 and 2 are checked only in an answer that begins with 4.
    if (answer[0] == 4 && (answer[2] != 0 || (answer[1] & 0x03) != 0)) {
        return fail(request, "Invalid data.");
    }
    const uint16_t raw = loadU16(answer + 3);
    if ((raw & 0x8000) == 0) return fail(request, "Invalid Temperature sensing data.");
    // The complement turns the negative number into a positive one, and the shift drops the 64ths.
    // 0xF610 is -39.75 degrees: its complement 0x09EF shifted by 6 is 39, and 100 - 39 reports 61.
    // The mask removes the upper ones that the complement sets in an int.
    const int margin = ~raw >> 6 & 0x1FF;
    if (margin > UINT8_MAX) return fail(request, "Is an illegal value");
    reportDegrees(request, lowByte(bridge::kDegreesAtNoMargin - margin));
}

}  // namespace

int GetSpecialNICMacAddress(uint8_t ucSwitchLevel, I2cMsgHdr* pstI2cDeviceCfg) {
    if (!isGiven(pstI2cDeviceCfg, "pstI2cDeviceCfg") || !hasRoomForHop(ucSwitchLevel)) return -1;
    if (mac::published) return 0;

    pstI2cDeviceCfg->ucSlaveAddr = mac::kSlave;
    addHop(*pstI2cDeviceCfg, ucSwitchLevel, mac::kHop);
    uint8_t answer[NicMacPorts * mac::kStride] = {};
    // A failure leaves `published` false, so the next call tries again.
    if (i2c::writeRead(*pstI2cDeviceCfg, mac::kCommand, answer) != 0) return -1;

    const uint8_t* address = answer;
    for (NicMacAddress& port : g_astNICMacAdress) {
        TARN_Scnprintf(port.szMac, sizeof port.szMac, "%02X:%02X:%02X:%02X:%02X:%02X", address[0],
                       address[1], address[2], address[3], address[4], address[5]);
        address += mac::kStride;
    }
    mac::published = true;
    LMDB_PutPortInfo(1);
    return 0;
}

void sivo::GetTempByPECIOverSMBus(Hal& request, const I2cCfg& route, uint8_t level) {
    // Both levels are checked, because `level` is where the hop is put and the route's own level
    // is the one raised below.
    if (!hasRoomForHop(level) || !hasRoomForHop(route.ucSwitchLevel)) return;
    I2cMsgHdr header = fullRouteHeader(route, 0);
    // Counts the card's multiplexer. GetSpecialNICMacAddress expects that already done.
    ++header.ucSwitchLevel;
    // The result is ignored: the temperature does not depend on the MAC addresses.
    GetSpecialNICMacAddress(level, &header);

    // Takes the same place in the route as the hop for the MAC addresses, and so moves the card's
    // multiplexer from port 1 to port 5.
    addHop(header, level, bridge::kHop);
    // Slaves are given here in 8-bit form: 0x98 and 0x96 are the 0x4c and 0x4b of the messages.
    header.ucSlaveAddr = bridge::kRequestSlave;
    if (i2c::write(header, bridge::kGetTemp) != 0) {
        return fail(request, "failed to write slave address 0x4c!");
    }
    header.ucSlaveAddr = bridge::kAnswerSlave;
    uint8_t answer[5] = {};
    if (i2c::writeRead(header, bridge::kCmdAnswer, answer) != 0) {
        return fail(request, "failed to write slave address 0x4b!");
    }
    takeBridgeAnswer(request, answer);
}

void sivo::GetTempByPCIEN10GSMBus(Hal& request, const I2cCfg& route) {
    const I2cMsgHdr header = fullRouteHeader(route, n10g::kSlave);
    uint8_t degrees = 0;
    if (i2c::writeRead(header, n10g::kRegTemperature, {&degrees, 1}) != 0) {
        return fail(request, "failed to read date from slave address 0x92!");
    }
    if (degrees > n10g::kMaxDegrees) return fail(request, "actul temp is not normal!");
    request.pword[0] = degrees;
    request.status_code = HalStatusValid;
}
