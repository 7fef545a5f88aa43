#include "sensor/platform/pcie_card.hpp"

namespace sivo {

bool Card::transfer(uint8_t operation, int line) const {
    return succeeded(chip_.transfer(operation, line));
}

bool Card::readAfresh(int line) const {
    request().status_code = HalStatusValid;
    return transfer(I2cOpWriteRead, line);
}

bool Card::readByte(std::initializer_list<uint8_t> command, int line) const {
    return succeeded(chip_.writeRead(command, 1, line));
}

bool hasCardArguments(const Hal* request, const I2cCfg* route, const PcieCardInfo* card,
                      const char* function, int line) {
    return isGiven(request, "pstHal", function, line) &&
           isGiven(route, "pstI2cCfg", function, line) &&
           isGiven(card, "pstPcieCardInfo", function, line);
}

bool isNotNull(const void* pointer, const char* name, int line) {
    if (!pointer) DiagLogOut(DiagCritical, line, kSourceName, "%s is null", name);
    return pointer != nullptr;
}

void reportNoDegrees(Hal& request) {
    request.status_code = HalStatusReadFail;
    request.pword[0] = 0;
}

}  // namespace sivo
