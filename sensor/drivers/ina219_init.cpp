/*
 * Writes the configuration and calibration frames to the INA219 chips of the current board. The
 * table kBoards ties each board to the routes of its chips and to the frames they share.
 * SIVO_DevINA219Init first publishes the current step that the power reading multiplies by, then
 * finds the board's row and sends each chip its frames in table order. A chip whose path does not
 * open is passed over, so the others are still set up.
 */
#include "platform/board_ids.hpp"
#include "sensor/drivers/ina219.h"
#include "sensor/drivers/setup_writer.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

Ina219Frame g_astWenloINA219DataMap[] = {{0x00, 0x21, 0x9F}, {0x05, 0x83, 0x10}};
Ina219Frame g_astUleyINA219DataMap[] = {{0x00, 0x21, 0x9F}, {0x05, 0x83, 0x10}};
Ina219Frame g_astLomaLarneINA219DataMap[] = {{0x00, 0x01, 0x9F}, {0x05, 0xD5, 0x55}};
Ina219Frame g_astTovra_Cedar_AMDINA219DataMap[] = {{0x00, 0x06, 0x67}, {0x05, 0x39, 0x6C}};

// The size of a current step follows from the calibration written to the chip, so change this
// value together with the second frame of g_astLomaLarneINA219DataMap.
Ina219CurrentLsb g_stIna219CurrentLsb = {board::kLarne, 0.0003F};
float g_fIna219CurrentLsb = 255.0F;

namespace {

constexpr SetupWording kWording{"SIVO_DevINA219InitCfg", kMonitorWriteFailed};

// The fields are bus, slave, level, multiplexer addresses, ports and level flags. The level has to
// match the number of multiplexers listed, here one at 0xE0 with port 2.
constexpr I2cMsgHdr onUleyBackplane(uint8_t slave) { return {7, slave, 1, {0xE0}, {2}, {}}; }

// clang-format off
constexpr I2cMsgHdr kWenloChips[] = {
    {4, 0x88, 2, {0xE6, 0xE2}, {1, 3}, {}},
    {4, 0x88, 2, {0xE6, 0xE2}, {2, 3}, {}},
    {8, 0x88, 2, {0xE2, 0xE0}, {1, 1}, {}},
    {8, 0x88, 2, {0xE2, 0xE0}, {1, 2}, {}},
    {8, 0x88, 2, {0xE2, 0xE0}, {2, 1}, {}},
    {8, 0x88, 2, {0xE2, 0xE0}, {2, 2}, {}},
    {8, 0x8A, 2, {0xE2, 0xE0}, {1, 1}, {}},
    {8, 0x8A, 2, {0xE2, 0xE0}, {1, 2}, {}},
    {8, 0x8A, 2, {0xE2, 0xE0}, {2, 1}, {}},
    {8, 0x8A, 2, {0xE2, 0xE0}, {2, 2}, {}},
};
constexpr I2cMsgHdr kUley1304Chips[] = {
    onUleyBackplane(0x82), onUleyBackplane(0x88), onUleyBackplane(0x8A)};
// The same three addresses as for kUley1304, in another order; the chips are written in the order
// listed.
constexpr I2cMsgHdr kUley1104Chips[] = {
    onUleyBackplane(0x82), onUleyBackplane(0x8A), onUleyBackplane(0x88)};
constexpr I2cMsgHdr kOtherUleyChips[] = {
    onUleyBackplane(0x88), onUleyBackplane(0x8A), onUleyBackplane(0x82)};
// clang-format on
constexpr I2cMsgHdr kLarneChips[] = {{8, 0x80, 0, {}, {}, {}}};
constexpr I2cMsgHdr kCedarChips[] = {{4, 0x88, 1, {0xE0}, {1}, {}}};

struct BoardChips {
    // The spans own nothing. The frames are the global arrays above, which can be modified, so a
    // change to them counts from the next initialisation on.
    BoardId board;
    std::span<const I2cMsgHdr> chips;
    std::span<const Ina219Frame> frames;
};

constexpr BoardChips kBoards[] = {
    {board::kWenlo, kWenloChips, g_astWenloINA219DataMap},
    {board::kUley1304, kUley1304Chips, g_astUleyINA219DataMap},
    {board::kUley1104, kUley1104Chips, g_astUleyINA219DataMap},
    {board::kUley0303, kOtherUleyChips, g_astUleyINA219DataMap},
    {board::kUley0103, kOtherUleyChips, g_astUleyINA219DataMap},
    {board::kLarne, kLarneChips, g_astLomaLarneINA219DataMap},
    {board::kCedarAmd, kCedarChips, g_astTovra_Cedar_AMDINA219DataMap},
    {board::kCedarIntel1506, kCedarChips, g_astTovra_Cedar_AMDINA219DataMap},
    {board::kCedarIntel1507, kCedarChips, g_astTovra_Cedar_AMDINA219DataMap},
};

}  // namespace

int SIVO_DevINA219Init(Hal* pstHal) {
    if (!hasRequest(pstHal, {"%s pstHal is NULL\n", __func__})) return -1;

    const BoardId id = board::current();
    // Set before any bus traffic, so the step is in place even if a chip then fails to take its
    // calibration.
    if (id == g_stIna219CurrentLsb.uiBoardId) g_fIna219CurrentLsb = g_stIna219CurrentLsb.fAmperes;

    const BoardChips* row = findBy(kBoards, &BoardChips::board, id);
    // A board without a row is logged but returns 0, so it does not count as a failed
    // initialisation.
    if (!row) {
        SIVO_LOG(DiagCritical, "uiProductBoardID NOT FIND !!!\n");
        return 0;
    }
    if (!row->chips.data()) {
        SIVO_LOG(DiagCritical, " %s parameter is NULL !!!\n", kWording.name);
        return -1;
    }
    for (const I2cMsgHdr& chip : row->chips) {
        const SetupWriter writer(chip, kWording);
        // Without an open path the frames could not reach this chip, so none is sent.
        if (!writer.openPath()) continue;
        for (const Ina219Frame& frame : row->frames) writer.write(chip.ucSlaveAddr, frame.aucBytes);
    }
    return 0;
}
