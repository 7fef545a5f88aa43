// The POWER reading of a power supply: a moving average for each input and output, and the total.
#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/customer_ids.hpp"
#include "platform/supplies.h"
#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/pmbus_transfer.hpp"
#include "sensor/drivers/psu.h"
#include "sensor/drivers/psu.hpp"
#include "sensor/framework/log.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/scaling.hpp"

using namespace sivo;

namespace {

// Channel 2k is the input of supply k, and channel 2k + 1 its output.
constexpr int kSupplies = 6;
constexpr int kChannels = 2 * kSupplies;
constexpr int kSamples = 20;
constexpr uint16_t kFailuresToDropOut = 5;

// In watts. They last as long as the library is loaded.
uint16_t g_ausPsuPowerSample[kChannels][kSamples];
uint32_t g_ausPsuPowerSum[kChannels];
uint8_t g_aucPsuPowerPos[kChannels];
uint16_t g_ausPsuLastInPower[kSupplies];
uint16_t g_ausPsuInPowerKeep[kSupplies];  // failed reads until the last input power is dropped

using ChannelName = char[sizeof "PSU1_OUT_Power"];
constexpr ChannelName kChannelNames[kChannels] = {
    "PSU1_IN_Power", "PSU1_OUT_Power", "PSU2_IN_Power", "PSU2_OUT_Power",
    "PSU3_IN_Power", "PSU3_OUT_Power", "PSU4_IN_Power", "PSU4_OUT_Power",
    "PSU5_IN_Power", "PSU5_OUT_Power", "PSU6_IN_Power", "PSU6_OUT_Power",
};
// These count the supplies from 0.
constexpr ChannelName kShortChannelNames[] = {
    "PSU0_PIN", "PSU0_POUT", "PSU1_PIN", "PSU1_POUT",
    "PSU2_PIN", "PSU2_POUT", "PSU3_PIN", "PSU3_POUT",
};

bool knowsShortNames(BoardId id) {
    constexpr uint8_t kSeriesWithShortNames = 5;
    return id == board::kFennel || lowByte(id >> 16) == kSeriesWithShortNames;
}

std::optional<int> channelNamed(const char* name, BoardId id) {
    const auto channel = positionOfName(kChannelNames, name);
    return channel || !knowsShortNames(id) ? channel : positionOfName(kShortChannelNames, name);
}

uint16_t wattsOf(uint16_t word, BoardId id) {
    constexpr uint16_t kLeastWatts = 6;
    const uint16_t watts = id == board::k82050507 ? lowWord(word * 18'984U / 100'000U)
                                                  : truncatedWord(pmbus::linear11Unsigned(word));
    return watts == 0 ? 0 : std::max(watts, kLeastWatts);
}

void replaceSample(int channel, int position, uint16_t watts) {
    uint16_t& sample = g_ausPsuPowerSample[channel][position];
    g_ausPsuPowerSum[channel] = g_ausPsuPowerSum[channel] - sample + watts;
    sample = watts;
}

void forgetSamplesIfAsked() {
    if (GetPowerOffFlag() != 1) return;
    std::memset(g_ausPsuPowerSample, 0, sizeof g_ausPsuPowerSample);
    std::memset(g_ausPsuPowerSum, 0, sizeof g_ausPsuPowerSum);
    SetPowerOffFlag(0);
}

bool isHostOff() {
    uint8_t state = 0;
    if (TARN_GetPowerSta(&state) == 0) return state == 0;
    SIVO_LOG(DiagWarning, "Error getting power status.\n");
    return false;
}

// Always over all the samples, so a channel climbs to its true value in its first twenty readings.
uint16_t addToAverage(int channel, uint16_t watts) {
    forgetSamplesIfAsked();
    const bool isInput = CheckIsPsuPowerInSensor(channel) != 0;
    uint8_t& position = g_aucPsuPowerPos[channel];
    // While the host is off, the readings of the input let the output's average sink to 0.
    if (isHostOff() && isInput) replaceSample(channel + 1, position, 0);

    replaceSample(channel, position, watts);
    position = position + 1 < kSamples ? lowByte(position + 1) : 0;

    const uint16_t average = lowWord(g_ausPsuPowerSum[channel] / kSamples);
    if (isInput) {
        g_ausPsuLastInPower[channel / 2] = average;
        g_ausPsuInPowerKeep[channel / 2] = kFailuresToDropOut;
    }
    return average;
}

// A short bus failure must not make the total drop.
void noteFailedRead(int channel) {
    if (CheckIsPsuPowerInSensor(channel) == 0) return;
    uint16_t& keep = g_ausPsuInPowerKeep[channel / 2];
    if (keep > 1) {
        --keep;
    } else {
        g_ausPsuLastInPower[channel / 2] = 0;
        keep = kFailuresToDropOut;
    }
}

}  // namespace

uint16_t psu::totalInputWatts() {
    const int count = std::min<int>(g_ucPSUSenNum, kSupplies);
    return lowWord(std::accumulate(g_ausPsuLastInPower, g_ausPsuLastInPower + count, 0));
}

int psu::readPower(Hal& request, const char* sensorName, BoardId id) {
    if (equals(sensorName, "Total_Power")) return Read_AMD_TotalPower(&request);

    // A sensor of any other name has no channel, and is not averaged.
    const std::optional<int> channel = channelNamed(sensorName, id);
    const PecRead read = readWordWithPec(request, request.ucReg);
    if (!read) {
        if (channel) noteFailedRead(*channel);
        return -1;
    }
    uint16_t watts = wattsOf(read.word, id);
    if (channel) watts = addToAverage(*channel, watts);

    const uint8_t m = request.pstSensorInfo->M_LSB;
    if (m == 0) {
        SIVO_LOG(DiagWarning, "M value in xml is equal to zero!");
        return -1;
    }
    return leaveWord(request, watts / m);
}

int Read_AMD_TotalPower(Hal* pstHal) {
    constexpr CustomerId kCustomerWhoRounds = customer::k09;
    constexpr uint8_t kLargestRoundedM = 15;
    if (!hasFactorM(*pstHal, psu::kReaderName)) return -1;

    const uint8_t m = pstHal->pstSensorInfo->M_LSB;
    const uint16_t watts = psu::totalInputWatts();
    const bool rounds = TARN_GetCustomerId() == kCustomerWhoRounds && m <= kLargestRoundedM;
    const bool roundsUp = rounds && watts % m > m / 2;  // a tie goes down
    return leaveWord(*pstHal, watts / m + (roundsUp ? 1 : 0));
}

int CheckIsPsuPowerInSensor(int iChannel) {
    return iChannel >= 0 && iChannel < kChannels && iChannel % 2 == 0 ? 1 : 0;
}
