#include "sensor/platform/cruxo.h"

#include "sensor/framework/hops.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

namespace {

constexpr uint32_t kPolynomial = 0x04C11DB7;

consteval Crc32Table makeCrcTable() {
    Crc32Table table{};
    for (uint32_t byte = 0; byte < std::size(table.auiEntry); ++byte) {
        uint32_t crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc >> 31 ? kPolynomial : 0);
        table.auiEntry[byte] = crc;
    }
    return table;
}

constexpr uint8_t kSlave = 0xE8;
constexpr uint8_t kCmdTemperature = 3;
constexpr uint8_t kAnswerLength = 2;
constexpr uint32_t kHeaderSize = 12;
constexpr uint32_t kCrcSize = 4;

// CRC-32/POSIX. It follows the bytes that it covers, low byte first.
uint32_t frameCrc(const uint8_t* frame, uint32_t length) {
    return CheckCruxoCard_Crc32(frame, length, 0, 0, 1);
}

}  // namespace

constinit Crc32Table g_CrcLookUpTable_Cruxo = makeCrcTable();

uint32_t CheckCruxoCard_Crc32(const uint8_t* pData, uint32_t uiLength, uint32_t uiCrc,
                              uint32_t uiStart, uint8_t ucFinal) {
    if (!isGiven(pData, "pData")) return UINT32_MAX;
    uint32_t crc = uiStart == 1 ? UINT32_MAX : uiCrc;
    for (uint8_t byte : std::span(pData, uiLength)) {
        crc = g_CrcLookUpTable_Cruxo.auiEntry[crc >> 24 ^ byte] ^ crc << 8;
    }
    return ucFinal ? ~crc : crc;
}

int GetTempCruxoCard(const I2cCfg* pstI2cCfg, Hal* pstHal) {
    if (!isGiven(pstI2cCfg, "pstI2cCfg") || !isGiven(pstHal, "pstHal")) return -1;

    uint8_t request[kHeaderSize + kCrcSize] = {0, 0, kCmdTemperature, 0, 0, 0, 0, 0, kAnswerLength};
    storeU32(request + kHeaderSize, frameCrc(request, kHeaderSize));

    constexpr uint32_t kCovered = kHeaderSize + kAnswerLength;
    uint8_t response[kCovered + kCrcSize] = {};
    const int result = i2c::writeRead(fullRouteHeader(*pstI2cCfg, kSlave), request, response);
    if (result != 0) {
        SIVO_LOG(DiagWarning, "i2c_master_write_read is error, error number is : %#x.", result);
        return reject(*pstHal, HalStatusReadFail);
    }
    if (frameCrc(response, kCovered) != loadU32(response + kCovered)) {
        SIVO_LOG(DiagWarning, "Cruxo Crc32 is error, error number is : %#x.", result);
        return reject(*pstHal, HalStatusReadFail);
    }
    pstHal->pword[0] = response[kHeaderSize];
    return report(*pstHal, HalStatusValid);
}
