#include "sensor/drivers/pmbus_transfer.h"

#include <algorithm>

#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/pmbus_transfer.hpp"
#include "sensor/framework/guards.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/request.hpp"

namespace sivo {
namespace {

constexpr char kTransferName[] = "SIVO_DevPMBusRWI2c";
constexpr uint32_t kMaxDataBytes = 3;

// Sensor reads and device initialisations both come here.
const DevCfg* deviceServedBy(const Hal& request) {
    const std::span<SensorCfg> sensors = sensorRecords();
    if (request.uiTblIndex < sensors.size()) return sensors[request.uiTblIndex].pstDevCfg;
    return deviceAt(request, badIndexIn(kTransferName));
}

bool pecMatches(const Hal& request, uint32_t dataBytes) {
    return dataBytes <= kMaxDataBytes &&
           request.pword[dataBytes] == pmbus::pecOfRead(request.ucSlaveAddr, request.pucWriteBuf[0],
                                                        {request.pword, dataBytes});
}

PecRead::Outcome transferWithPec(Hal& request) {
    const DevCfg* device = deviceServedBy(request);
    if (!device) return PecRead::kFailed;
    const auto header = routeHeader(request, device->stI2cCfg);
    if (!header) return PecRead::kFailed;

    const uint32_t dataBytes = request.uiReadLen++;
    if (i2c::writeRead(*header, {request.pucWriteBuf, request.uiWriteLen},
                       {request.pword, request.uiReadLen}) != 0) {
        return PecRead::kFailed;
    }
    if (pecMatches(request, dataBytes)) return PecRead::kGood;

    request.status_code = HalStatusPecError;
    SIVO_LOG(DiagError, "SIVO_DevPMBusPecVerify error");
    return PecRead::kMismatch;
}

PecRead readCommand(Hal& request, uint8_t command, uint32_t dataBytes) {
    request.pucWriteBuf[0] = command;
    setReadLengths(request, dataBytes);
    const PecRead::Outcome outcome = transferWithPec(request);
    return {outcome, loadU16(request.pword)};
}

PecRead readCommandAside(Hal& request, uint8_t command, uint32_t dataBytes) {
    uint8_t received[kMaxDataBytes + 1] = {};
    const LentBuffer lent(request.pword, received);
    return readCommand(request, command, dataBytes);
}

}  // namespace

PecRead readByteWithPec(Hal& request, uint8_t command) {
    return readCommandAside(request, command, 1);
}

PecRead readWordWithPec(Hal& request, uint8_t command) {
    return readCommandAside(request, command, 2);
}

PecRead readWordIntoHostBuffer(Hal& request, uint8_t command) {
    return readCommand(request, command, 2);
}

std::optional<uint16_t> readWithoutPec(Hal& request, const I2cCfg& route, uint8_t command,
                                       uint32_t length) {
    uint8_t received[2] = {};
    const LentBuffer lent(request.pword, received);
    const Chip chip = Chip::asAimed(request, route, route.ucSwitchLevel);
    if (chip.readRegister(command, length).refused()) return std::nullopt;
    return loadU16(received);
}

bool sendBytes(Hal& request, const I2cMsgHdr& header, std::initializer_list<uint8_t> bytes,
               int line) {
    std::ranges::copy(bytes, request.pucWriteBuf);
    request.uiWriteLen = static_cast<uint32_t>(bytes.size());
    return i2c::write(header, {request.pucWriteBuf, request.uiWriteLen}, line) == 0;
}

bool clearFaults(Hal& request, const I2cCfg& route) {
    const auto header = routeHeader(request, route);
    const uint8_t pec = pmbus::pecOfWrite(request.ucSlaveAddr, {&pmbus::kClearFaults, 1});
    return header && sendBytes(request, *header, {pmbus::kClearFaults, pec});
}

}  // namespace sivo

using namespace sivo;

int SIVO_DevPMBusRWI2c(Hal* pstHal) {
    if (!hasRequest(pstHal, noRequestIn(kTransferName))) return -1;
    return transferWithPec(*pstHal) == PecRead::kGood ? 0 : -1;
}

int SIVO_DevPMBusCalcPec(Hal* pstHal) {
    pstHal->pucWriteBuf[1] = pmbus::pecOfWrite(pstHal->ucSlaveAddr, {pstHal->pucWriteBuf, 1});
    return 0;
}
