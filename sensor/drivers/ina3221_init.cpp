// Whether an INA3221 is fitted, and its start-up configuration.
#include "platform/backplanes.h"
#include "platform/raid_card.h"
#include "sensor/drivers/ina3221.h"
#include "sensor/drivers/ina3221.hpp"
#include "sensor/framework/element.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

uint8_t g_aucRiserCard_Id[RiserPositions];
uint8_t IsUnStdRaidInaInit;

namespace {

constexpr uint8_t kRegConfiguration = 0x00;
constexpr uint8_t kRegFirstLimit = 0x07;  // then critical and warning limit, channel by channel

constexpr uint8_t kUnknown = 0xFF;  // a device code, board type or card type
constexpr uint16_t kNotGiven = 0xFFFF;

// g_astXmlBoardType lists the RAID cards first, then the backplanes.
constexpr size_t kRaidRows = 5;
constexpr size_t kOnBoardRaidRow = 3;
constexpr uint8_t kLastRaidType = 9;

// The board types from `first` to `last` are backplanes at one position.
struct BackplanePlace {
    uint8_t first;
    uint8_t last;
    uint8_t position;
    BoardId onlyOn = 0;
};

// The first row that fits holds.
constexpr BackplanePlace kBackplanePlaces[] = {
    {10, 20, 0},
    {21, 21, 2},
    {22, 22, 1},
    {23, 23, 2},
    {25, 25, 3},
    {26, 26, 2},
    {27, 27, 1},
    {28, 28, 3, board::kDunmore},
    {29, 29, 3, board::kYarra},
    {29, 29, 3, board::kElgin},
    {28, 29, 2},
    {30, 30, 0},
    {31, 31, 2},
};

// Devices of this type take the first three positions in the order of their initialisation.
constexpr uint8_t kRepeatedBackplaneType = 24;
constexpr uint32_t kRepeatedBackplanes = 3;
uint32_t g_uiIna3221BPQueryIdx;

bool isOnFittedRiser(const DevCfg& device) {
    TARN_GetRiserID(g_aucRiserCard_Id);
    const uint8_t position = device.stI2cCfg.PortVal[0];
    return position >= 1 && position <= RiserPositions &&
           g_aucRiserCard_Id[position - 1] == device.ucDeviceCode;
}

bool listsCard(std::span<const XmlBoardType> rows, uint8_t boardType, uint8_t cardType) {
    return anyOf(rows, [&](const XmlBoardType& row) {
        return row.uiValue == boardType && row.uiCardType == cardType;
    });
}

bool isRaidCardFitted(uint8_t boardType) {
    const HbaRaidCardInfo& card = g_stHBARaidCardInfo;
    if (card.ucState == HbaRaidNotFetched) Get_OnBoardRaidCardType();
    if (card.ucState == HbaRaidTypeKnown) {
        return listsCard(std::span(g_astXmlBoardType).first(kRaidRows), boardType, card.ucType);
    }
    uint8_t id = kUnknown;
    return TARN_GetOnBoardRaidID(&id) == 0 && id == g_astXmlBoardType[kOnBoardRaidRow].uiValue &&
           id == boardType && card.ucPresent == 1;
}

bool claimRaidCard(uint8_t boardType) {
    if (IsUnStdRaidInaInit == 1 || !isRaidCardFitted(boardType)) return false;
    IsUnStdRaidInaInit = 1;
    return true;
}

std::optional<uint32_t> positionToQuery(uint8_t boardType) {
    if (boardType == kRepeatedBackplaneType && g_uiIna3221BPQueryIdx < kRepeatedBackplanes) {
        return g_uiIna3221BPQueryIdx++;
    }
    const BoardId id = board::current();
    const BackplanePlace* place = findIf(kBackplanePlaces, [&](const BackplanePlace& row) {
        return boardType >= row.first && boardType <= row.last &&
               (row.onlyOn == 0 || row.onlyOn == id);
    });
    if (!place) return std::nullopt;
    return place->position;
}

// A backplane that the firmware cannot describe counts as fitted.
bool isOnFittedBackplane(uint8_t boardType) {
    SaxeBackPlaneInfo backplane{.aucUnused = {}, .ucType = kUnknown};
    const std::optional<uint32_t> position = positionToQuery(boardType);
    if (position && GetSaxeBackPlaneInfo(*position, &backplane) != 0) return true;

    const std::span<const XmlBoardType> rows = xmlBoardTypes();
    return rows.size() > kRaidRows &&
           listsCard(rows.subspan(kRaidRows), boardType, backplane.ucType);
}

bool isFitted(const DevCfg& device) {
    if (device.ucDeviceCode != kUnknown && !isOnFittedRiser(device)) return false;
    const uint8_t type = device.ucBoardType;
    if (type == kUnknown) return true;
    return type <= kLastRaidType ? claimRaidCard(type) : isOnFittedBackplane(type);
}

// Low byte first, against the chip's order: board files hold values made for it.
void writeIfGiven(const Chip& chip, uint8_t reg, uint16_t value) {
    if (value == kNotGiven) return;
    const uint8_t frame[] = {reg, lowByte(value), highByte(value)};
    chip.writeFrame(frame);
}

}  // namespace

int SIVO_DevIna3221Init(Hal* pstHal) {
    const DevCfg* device = deviceFor(pstHal, __func__);
    if (!device) return -1;
    logDeviceInit(*pstHal, __func__);
    if (!isFitted(*device)) return -1;

    const Chip chip(*pstHal, *device);
    const auto& settings = privateArea<Ina3221Device>(*device);
    writeIfGiven(chip, kRegConfiguration, settings.configuration);
    uint8_t reg = kRegFirstLimit;
    for (const Ina3221Device::Limits& limits : settings.channels) {
        writeIfGiven(chip, reg++, limits.critical);
        writeIfGiven(chip, reg++, limits.warning);
    }
    return 0;
}
