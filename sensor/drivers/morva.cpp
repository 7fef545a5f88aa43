#include "sensor/drivers/morva.h"

#include "sensor/drivers/emc.hpp"
#include "sensor/drivers/morva.hpp"
#include "sensor/framework/guards.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

MorvaTempReg g_stMorvaTempReg = {
    {0x00, 0x01},
    {{0x00, 0x00, 0x05, 0x00}, {0x00, 0x00, 0x00, 0x01}, {0x00, 0x00, 0x00, 0x01}},
};

namespace {

constexpr uint32_t kAnswerLength = 15;

// Where the temperature stands in the answer to each command.
struct AnswerField {
    uint8_t offset;
    bool mayBeAbsent;
};
constexpr AnswerField kAnswerFields[] = {{10, false}, {12, true}, {14, true}};

int readByCommand(const Chip& chip, size_t command) {
    Hal& request = chip.request();
    uint8_t& reading = request.pword[0];
    uint8_t answer[kAnswerLength + 1] = {};

    const LentBuffer lentCommand(request.pucWriteBuf, g_stMorvaTempReg.aucCommand[command]);
    const LentBuffer lentAnswer(request.pword, answer);
    request.uiWriteLen = sizeof g_stMorvaTempReg.aucCommand[command];
    request.uiReadLen = kAnswerLength;
    const Outcome outcome = chip.transfer(I2cOpWriteRead);

    const AnswerField& field = kAnswerFields[command];
    reading = answer[field.offset];
    if (field.mayBeAbsent && reading == emc::kNoTemperature)
        request.status_code = HalStatusNotAvail;
    return outcome.result();
}

}  // namespace

int SIVO_SenEmcMorvaRead(Hal* pstHal) {
    if (!hasRequest(pstHal, {"%s pstHal is NULL ", __func__})) return -1;
    const SensorCfg* sensor = sensorAt(*pstHal);
    if (!sensor) return -1;

    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    const uint8_t selector = sensor->stCommonCfg.ucI2cDeviceReg;
    const Chip chip = emc::beginReading(*pstHal, *sensor);
    pstHal->ucReg = selector;

    if (!aimAtMorvaCard(*pstHal, route)) return -1;

    const std::span<const uint8_t> registers = g_stMorvaTempReg.aucReg;
    if (selector < registers.size()) return chip.readRegister(registers[selector]).result();
    const size_t command = selector - registers.size();
    if (command < std::size(kAnswerFields)) return readByCommand(chip, command);
    return reject(*pstHal, HalStatusNotAvail);
}
