#include "sensor/platform/gpu_cards.h"

#include <algorithm>
#include <bit>

#include "platform/customer_ids.hpp"
#include "platform/gpu_cards.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/pcie_card.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kNothingRead = 0xFF;  // as a status
constexpr uint8_t kMaxDegrees = 0x7F;

// One reading of a card, over all its points.
struct Gpu {
    Hal& request;
    const I2cCfg& route;
    const PcieCardInfo& info;
    Card card;
    uint8_t degrees = 0;
    uint8_t status = kNothingRead;
    uint32_t millidegrees = 0;  // the latest answer of the service that counts in them

    void succeed(uint8_t value) {
        degrees = value;
        status = HalStatusValid;
    }
    void fail() { status = HalStatusReadFail; }
    void failAt(uint8_t value) {
        degrees = value;
        fail();
    }

    I2cMsgHdr headerFor(uint8_t slave) const { return fullRouteHeader(route, slave); }
    I2cMsgHdr headerForPoint() const { return headerFor(request.ucSlaveAddr); }
};

// ---- Plain registers: the hottest good point counts

int32_t oneByte(const uint8_t* answer) { return answer[0]; }
int32_t singleFloat(const uint8_t* answer) {
    return saturate<int32_t>(std::bit_cast<float>(loadU32(answer)));
}

// A point that reads all ones has no value, and takes no part.
constexpr uint8_t kBlankByte = 0xFF;
constexpr uint16_t kBlankWord = 0xFFFF;

int32_t hottestOfFourBytes(const uint8_t* answer) {
    uint8_t hottest = 0;
    for (const uint8_t* point = answer + 1; point < answer + 5; ++point) {
        if (*point != kBlankByte) hottest = std::max(hottest, *point);
    }
    return hottest;
}
int32_t hundredths16(const uint8_t* answer) { return loadU16(answer) / 100; }
int32_t hundredths32(const uint8_t* answer) { return lowByte(loadU32(answer + 1) / 100); }
int32_t hottestOfFourWords(const uint8_t* answer) {
    uint8_t hottest = 0;
    for (int at = 0; at < 8; at += 2) {
        const uint16_t word = loadU16BigEndian(answer + at);
        if (word != kBlankWord) hottest = std::max(hottest, lowByte(word >> 6));
    }
    return hottest;
}

struct RegisterPath {
    enum Addressing : uint8_t {
        kOwnRegister,
        kAlsoSecondRegister,  // then that of the card's second point, at the same slave
        kFixedRegister,
        kTwoByteRegister,
    };
    // The bytes of the answer that are all 0xFF when the card has no value.
    struct Blank {
        uint8_t first;
        uint8_t count;
    };

    uint8_t model;
    uint8_t readLength;
    Blank blank;
    int32_t (*decode)(const uint8_t* answer);
    Addressing addressing = kOwnRegister;
};

constexpr RegisterPath kRegisterPaths[] = {
    {0x19, 4, {0, 4}, singleFloat},
    {0xA7, 4, {0, 4}, singleFloat},
    {0x8C, 4, {0, 4}, singleFloat, RegisterPath::kAlsoSecondRegister},
    {0x87, 6, {1, 4}, hottestOfFourBytes},
    {0x83, 2, {0, 2}, hundredths16, RegisterPath::kFixedRegister},
    {0x96, 8, {0, 8}, hottestOfFourWords, RegisterPath::kTwoByteRegister},
    {0xBD, 5, {0, 1}, hundredths32},
};
constexpr RegisterPath kOtherModels{0, 1, {0, 1}, oneByte};
constexpr uint8_t kRegFixedTemperature = 0x08;

bool isBlank(const uint8_t* answer, RegisterPath::Blank blank) {
    const uint8_t* first = answer + blank.first;
    return blank.count != 0 && std::count(first, first + blank.count, 0xFF) == blank.count;
}

void readRegister(Gpu& gpu, const RegisterPath& path) {
    Hal& request = gpu.request;
    request.uiReadLen = path.readLength;
    gpu.card.readAfresh();
    if (isBlank(request.pword, path.blank)) request.status_code = HalStatusReadFail;
    gpu.status = std::min(gpu.status, lowByte(request.status_code));
    if (request.status_code != HalStatusValid) return;

    const int32_t degrees = path.decode(request.pword);
    if (degrees > gpu.degrees) gpu.degrees = lowByte(degrees);
}

void readByRegister(Gpu& gpu) {
    const RegisterPath* listed = findBy(kRegisterPaths, &RegisterPath::model, gpu.info.ucCardType);
    const RegisterPath& path = listed ? *listed : kOtherModels;
    Hal& request = gpu.request;
    if (path.addressing == RegisterPath::kFixedRegister) {
        request.pucWriteBuf[0] = kRegFixedTemperature;
        request.uiWriteLen = 1;
    }
    if (path.addressing == RegisterPath::kTwoByteRegister) {
        request.pucWriteBuf[1] = 0;
        request.uiWriteLen = 2;
    }
    readRegister(gpu, path);
    if (path.addressing == RegisterPath::kAlsoSecondRegister) {
        request.pucWriteBuf[0] = gpu.info.astTempReg[1].ucTempOffset;
        readRegister(gpu, path);
    }
}

void readFourChips(Gpu& gpu) {
    constexpr uint8_t kSlaves[] = {0x98, 0x9A, 0x9C, 0x9E};
    gpu.request.uiReadLen = 1;
    for (uint8_t slave : kSlaves) {
        gpu.request.ucSlaveAddr = slave;
        const bool answered = gpu.card.readAfresh();
        if (answered && gpu.request.pword[0] != kBlankByte) {
            gpu.succeed(std::max(gpu.degrees, gpu.request.pword[0]));
        }
    }
    if (gpu.status == kNothingRead) gpu.fail();
}

// ---- A sensor whose 11-bit code falls as the temperature rises

constexpr uint8_t kCodeSlave = 0xCC;
constexpr uint8_t kRegFirstCode = 0x20;
constexpr uint8_t kRegSecondCode = 0x22;
constexpr uint16_t kNoCode = 0xFFFF;

uint16_t readCode(const Gpu& gpu, const I2cMsgHdr& header, uint8_t reg) {
    uint8_t* answer = gpu.request.pword;
    return i2c::writeRead(header, {&reg, 1}, {answer, 2}) < 0 ? kNoCode : loadU16(answer);
}

uint8_t degreesOfCode(uint16_t code) {
    return lowByte(saturate<uint32_t>(366.812 - 0.245 * (code & 0x7FF)));
}

void takeCode(Gpu& gpu, uint16_t code) {
    if (code == kNoCode) return gpu.fail();
    gpu.succeed(degreesOfCode(code));
}

void readNonZeroCode(Gpu& gpu) {
    const uint16_t code = readCode(gpu, gpu.headerFor(kCodeSlave), kRegFirstCode);
    takeCode(gpu, code == 0 ? kNoCode : code);
}

void readCodeAtFirstLevel(Gpu& gpu) {
    I2cMsgHdr header{gpu.route.ucBusNum, kCodeSlave, 1, {}, {}, {}};
    addHop(header, 0, {gpu.route.ucSwitchSlave[0], gpu.route.PortVal[0]});
    takeCode(gpu, readCode(gpu, header, kRegFirstCode));
}

void readTwoCodes(Gpu& gpu) {
    gpu.failAt(0);
    for (uint8_t reg : {kRegFirstCode, kRegSecondCode}) {
        const uint16_t code = readCode(gpu, gpu.headerFor(kCodeSlave), reg);
        if (code == kNoCode) continue;
        gpu.succeed(std::max(gpu.degrees, std::min(degreesOfCode(code), kMaxDegrees)));
    }
}

// ---- Makers' protocols: the last point counts

void readReport(Gpu& gpu) {
    constexpr uint8_t kCmdReport[] = {0x03};
    uint8_t answer[4] = {};
    if (i2c::writeRead(gpu.headerForPoint(), kCmdReport, answer) != 0) return gpu.fail();
    if (answer[2] >= kMaxDegrees) return gpu.failAt(kMaxDegrees);
    gpu.succeed(answer[2]);
}

void publishForZevedi(const SensorInfo& sensor, uint16_t result) {
    constexpr int kFirstGpuInstance = 7;
    if (board::current() != board::kBirch || TARN_GetCustomerId() != customer::k06) return;
    const int index = sensor.EntityInstance - kFirstGpuInstance;
    if (index >= 0 && index < ZevediGpuCount) storeU16(g_astZevediGPUTemp[index], result);
}

void askHw(Gpu& gpu) {
    const I2cMsgHdr header = gpu.headerFor(0);
    uint16_t result = 0;
    const int outcome = GetHwGpuCardTemp(&header, gpu.info.ucCardType, &result);
    gpu.degrees = lowByte(result);
    gpu.status = lowByte(outcome);
    publishForZevedi(*gpu.request.pstSensorInfo, outcome == 0 ? result : 0);
}

void askIluvatar(Gpu& gpu) {
    constexpr uint8_t kRequest[] = {0x32, 0x02, 0x04, 0x1E};
    const I2cMsgHdr header = gpu.headerForPoint();
    uint8_t answer[5] = {};
    if (GPU_Iluvatar_GetInfoBySMBus(&header, kRequest, sizeof kRequest, sizeof answer, answer) !=
        0) {
        SIVO_LOG(DiagWarning, "[%s]::get temperature failed", "GetGPUTemp");
        return gpu.fail();
    }
    gpu.succeed(answer[3]);
}

void askLynxi(Gpu& gpu) {
    const I2cMsgHdr header = gpu.headerForPoint();
    if (GPU_GetLynxiSenTemp(&header, gpu.info.ucCardType, &gpu.degrees) != 0) return gpu.failAt(0);
    gpu.status = HalStatusValid;
}

void askHygon(Gpu& gpu) {
    // Byte 7 is the opcode; bytes 9 and 8 are its arguments.
    static constexpr uint8_t kRequest[HygonRequestSize] = {
        0x0E, 0x00, 0x00, 0x00, 0x78, 0x38, 0x30, 0x20, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00};
    const I2cMsgHdr header = gpu.headerFor(0);
    gpu.status = HalStatusValid;
    if (const int outcome = GetHYGONGpuInfoBySmb(&header, kRequest, &gpu.millidegrees)) {
        SIVO_LOG(DiagWarning, "Get Z100 GPU Temp Failed! Opcode[%x] Arg[%x, %x], iRet[%d]",
                 kRequest[7], kRequest[9], kRequest[8], outcome);
        gpu.fail();
    }
    const uint8_t degrees = lowByte(gpu.millidegrees / 1000);
    if (degrees == 0 || degrees >= kMaxDegrees) {
        SIVO_LOG(DiagWarning, "Z100 GPU Temp[%d] exceeds normal range!", degrees);
        return gpu.fail();
    }
    gpu.degrees = degrees;
}

void askBiren(Gpu& gpu) {
    const I2cMsgHdr header = gpu.headerForPoint();
    uint32_t result = 0;
    if (GPU_BIREN_GetTemperatureInfo(&header, 0, &result) != 0) {
        SIVO_LOG(DiagWarning, "get index Temperature failed.");
        return gpu.failAt(0);
    }
    const uint16_t degrees = lowWord(result);
    if (degrees > kMaxDegrees) {
        SIVO_LOG(DiagWarning, "GPU Temp[%d] is over the limit.", degrees);
        return gpu.fail();
    }
    gpu.succeed(lowByte(degrees));
}

// The models that are not read by a plain register.
struct Protocol {
    uint8_t model;
    void (*readPoint)(Gpu& gpu);
};

// clang-format off
constexpr Protocol kProtocols[] = {
    {0x48, readFourChips},
    {0x39, readNonZeroCode}, {0xBC, readNonZeroCode}, {0xBE, readNonZeroCode},
    {0x84, readCodeAtFirstLevel},
    {0x9A, readTwoCodes},
    {0xD0, readReport},
    {0x32, askHw}, {0x33, askHw}, {0x9B, askHw}, {0xA8, askHw}, {0xCF, askHw},
    {0x40, askIluvatar},
    {0x98, askLynxi}, {0x99, askLynxi},
    {0x9C, askHygon},
    {0x9F, askBiren}, {0xA6, askBiren},
};
// clang-format on

}  // namespace

int GetGPUTemp(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg,
               const PcieCardInfo* pstPcieCardInfo) {
    if (!isNotNull(pstHal, "pstHal") || !isNotNull(pstI2cCfg, "pstI2cCfg") ||
        !isNotNull(pstPcieCardInfo, "pstPcieCardInfo")) {
        return -1;
    }
    const PcieCardInfo& info = *pstPcieCardInfo;
    const Protocol* protocol = findBy(kProtocols, &Protocol::model, info.ucCardType);
    const auto readPoint = protocol ? protocol->readPoint : readByRegister;

    Gpu gpu{*pstHal, *pstI2cCfg, info, Card(*pstHal, *pstI2cCfg, ucSwitchLevel)};
    for (const PcieTempReg& point : readingPoints(info)) {
        gpu.card.aimAt(point);
        pstHal->ucReg = 0;
        pstHal->uiWriteLen = info.ucWriteLen;
        readPoint(gpu);
    }
    pstHal->status_code = gpu.status;
    return leaveByte(*pstHal, gpu.degrees);
}
