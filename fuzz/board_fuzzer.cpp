// Starts the library on an arbitrary board description, on an arbitrary board, with a bus on which
// every address answers arbitrary bytes, then initialises and reads everything and releases it.
//
// Input: board id (4 bytes, little-endian), customer id (1), description length (2, little-endian),
// the description, and then the bytes that the bus answers with, over and over.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fuzz/pauses.hpp"
#include "sensor/framework/sivo.h"
#include "standin/board.hpp"
#include "standin/i2c_bus.hpp"
#include "standin/reset.hpp"

namespace {

// Answers each read with the next bytes of a fixed series, and takes every write.
class ArbitraryChip : public standin::Device {
public:
    explicit ArbitraryChip(std::vector<uint8_t> answers) : answers_(std::move(answers)) {}

    bool write(std::span<const uint8_t>) override { return true; }
    bool read(std::span<uint8_t> bytes) override {
        if (answers_.empty()) return true;
        for (uint8_t& byte : bytes) byte = answers_[next_++ % answers_.size()];
        return true;
    }

private:
    std::vector<uint8_t> answers_;
    size_t next_ = 0;
};

std::string folder() {
    static const std::string made = [] {
        char name[] = "/tmp/sivo-board-fuzzer-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        return std::string(name);
    }();
    return made;
}

uint32_t takeLittleEndian(std::span<const uint8_t>& input, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size && !input.empty(); ++i, input = input.subspan(1)) {
        value |= uint32_t{input[0]} << (8 * i);
    }
    return value;
}

// Every operation of every entry, each with a request record of the host's size.
void serve(TblEntry& entry, uint32_t tableIndex) {
    std::vector<uint8_t> readBuffer(HalBufferSize), writeBuffer(HalBufferSize);
    SensorInfo info{};
    info.M_LSB = 1;
    Hal request{};
    request.pword = readBuffer.data();
    request.pucWriteBuf = writeBuffer.data();
    request.pstSensorInfo = &info;
    request.uiTblIndex = tableIndex;
    entry.pfInit(&request);
    entry.pfRead(&request);
    entry.pfWrite(&request);
    if (request.pword != readBuffer.data() || request.pucWriteBuf != writeBuffer.data())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> input(data, size);
    standin::reset();
    standin::identity.boardId = takeLittleEndian(input, 4);
    standin::identity.customerId = takeLittleEndian(input, 1);
    const size_t length = std::min<size_t>(takeLittleEndian(input, 2), input.size());
    {
        std::FILE* file = std::fopen((folder() + "/sensor_cfg.xml").c_str(), "w");
        std::fwrite(input.data(), 1, length, file);
        std::fclose(file);
    }
    input = input.subspan(length);
    standin::identity.customerFolder = folder();
    standin::bus().answerEverywhere(
        std::make_shared<ArbitraryChip>(std::vector<uint8_t>(input.begin(), input.end())));

    if (SIVO_Init(0) == 0) {
        const int sensors = SIVO_GetTotalSensors();
        for (int j = 0; j < SIVO_GetTotalDevices(); ++j) {
            serve(*SIVO_GetDevicesTblEntry(j), static_cast<uint32_t>(sensors + j));
        }
        for (int i = 0; i < sensors; ++i) serve(*SIVO_GetSensorsTblEntry(i), i);
    }
    SIVO_Exit();
    return 0;
}
