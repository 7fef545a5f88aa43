#include "sensor/drivers/tmp112.h"

#include "platform/board_ids.hpp"
#include "sensor/drivers/emc.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kRegTemperature = 0x00;
constexpr uint8_t kRegConfiguration = 0x01;
constexpr uint8_t kShutdown = 0x01;

// These bytes go to this address on the device's bus, whatever the rest of its route says.
constexpr uint8_t kWakeSlave = 0x90;
constexpr uint8_t kWakeMessage[] = {kRegConfiguration, 0x04, 0x60, 0xA0};
constexpr int kWakeAttempts = 3;

constexpr BoardId kWakingBoards[] = {
    board::kPinto3404,      board::kDunmore,    board::kYarra,        board::kQuorn3802,
    board::kAlder1104,      board::kAlder,      board::kDunmoreTovra, board::k01052301,
    board::k82050308,       board::kAshby,      board::kActon,        board::k60051505,
    board::k82050409,       board::kQuorn3803,  board::kCedarAmd,     board::kCedarIntel1506,
    board::kCedarIntel1507, board::kBirchTovra, board::kBirchRibble,  board::k82050507,
    board::kPintoTovra,
};

void wake(uint8_t bus) {
    const I2cMsgHdr header{bus, kWakeSlave, 0, {}, {}, {}};
    for (int attempt = 0; attempt < kWakeAttempts; ++attempt) {
        if (i2c::write(header, kWakeMessage) == 0) return;
    }
    SIVO_LOG(DiagCritical, "write TPM Config error \n");
}

}  // namespace

int SIVO_SenTMP112Init(Hal* pstHal) {
    const BoardId id = board::current();
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    const Chip chip(*pstHal, *sensor->pstDevCfg);
    pstHal->ucReg = 0;
    setReadLengths(*pstHal, 1);
    if (!board::isOneOf(id, kWakingBoards)) return 0;

    // A configuration that was not read says nothing about shutdown: the chip is left alone.
    if (chip.readRegister(kRegConfiguration) && (pstHal->pword[0] & kShutdown)) {
        wake(pstHal->ucBusNum);
    }
    return 0;
}

int SIVO_SenTMP112Read(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal);
    if (!sensor) return -1;

    const Chip chip = emc::beginReading(*pstHal, *sensor);
    pstHal->pword[1] = 0;
    // After a failed read the byte is an old one, whose sign tells nothing; the status says so.
    if (!emc::readByte(chip, kRegTemperature)) return 0;

    const int degrees = signExtend(pstHal->pword[0], 8);
    if (degrees >= 0) return 0;
    if (board::current() == board::kQuorn3803) {
        storeU16(pstHal->pword, lowWord(degrees));
        pstHal->pstSensorInfo->ucSignedReading = 1;
    } else {
        pstHal->pword[0] = 0;
    }
    return 0;
}
