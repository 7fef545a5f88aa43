#include "sensor/platform/peci_client.hpp"

#include "sensor/platform/long_source.hpp"

namespace sivo::peci {
namespace {

constexpr int kDevice = 0;
constexpr uint32_t kGetTempLength = 2;
constexpr uint8_t kPackageConfigLength = 4;
constexpr int kFractionBits = 6;
constexpr uint16_t kSignBit = 0x8000;
constexpr int kTjmaxByte = 2;

}  // namespace

bool Client::ping() const { return peci_cmd_ping(kDevice, address_) == 0; }

std::optional<uint16_t> Client::readOffset() {
    uint32_t length = kGetTempLength;
    if (peci_cmd_read_temp(kDevice, address_, 0, 0, 0, &length, response_) != 0) {
        return std::nullopt;
    }
    const uint16_t raw = loadU16(response_);
    const int margin = lowWord(-raw) >> kFractionBits;
    return lowWord((raw & kSignBit) != 0 ? -margin : margin);
}

std::optional<PackageConfig> Client::readPackageConfig(uint8_t index, uint16_t parameter) {
    uint32_t length = kPackageConfigLength;
    uint8_t request[PeciPkgConfigRequestSize] = {kPackageConfigLength, 0, index, lowByte(parameter),
                                                 highByte(parameter)};
    if (peci_cmd_rdpkgconfig(kDevice, address_, 0, 0, 0, &length, request, response_) != 0) {
        return std::nullopt;
    }
    return PackageConfig{response_[0], {response_[1], response_[2], response_[3], response_[4]}};
}

std::optional<uint8_t> Client::readTjmax(uint8_t index, uint8_t parameter) {
    const std::optional<PackageConfig> answer = readPackageConfig(index, parameter);
    if (!answer || !answer->succeeded()) return std::nullopt;
    return answer->data[kTjmaxByte];
}

bool beginReading(Hal& request, const SensorCfg& sensor, bool configured, const Client& client) {
    if (!configured) {
        request.status_code = HalStatusReadFail;
        SIVO_LOG_LONG(DiagCritical, "sensor num %d is not valid !!!\n",
                      sensor.stCommonCfg.usSensorNum);
    }
    const bool answers = client.ping();
    SIVO_LOG_LONG(DiagCritical, answers ? "Ping Success\n" : "\tERR : Ping Command failed\n");
    return answers;
}

int leaveReading(Hal& request, uint16_t reading) {
    storeU16(request.pword, lowByte(reading));
    storeU16(request.pword + 2, highByte(reading));
    return 0;
}

}  // namespace sivo::peci
