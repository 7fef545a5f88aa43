#include "sensor/drivers/setup_writer.hpp"

#include "sensor/framework/i2c.hpp"
#include "sensor/framework/log.hpp"

namespace sivo {

bool SetupWriter::openPath() const { return isOpen(i2c::openPath(header_)); }

bool SetupWriter::openPathWith(std::span<const uint8_t> frame) const {
    return isOpen(i2c::write(header_, frame));
}

bool SetupWriter::write(uint8_t slave, std::span<const uint8_t> frame) const {
    const int result = i2c::write(headerFor(slave), frame);
    if (result == 0) return true;
    SIVO_LOG(DiagCritical, wording_.writeFailed, wording_.name, header_.ucBusNum, slave, result);
    return false;
}

I2cMsgHdr SetupWriter::headerFor(uint8_t slave) const {
    I2cMsgHdr header = header_;
    header.ucSlaveAddr = slave;
    return header;
}

bool SetupWriter::isOpen(int result) const {
    if (result >= 0) return true;
    SIVO_LOG(DiagCritical, wording_.pathFailed, wording_.pathName, header_.ucBusNum,
             header_.ucSwitchSlave[0], header_.ucSwitchSlave[1], header_.PortVal[0],
             header_.PortVal[1]);
    return false;
}

}  // namespace sivo
