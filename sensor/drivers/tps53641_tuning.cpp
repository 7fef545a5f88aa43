// A board's regulator tuning goes here. The values end up in the regulators' non-volatile memory,
// so they must come from the board's power designer; an entry left empty is skipped.
#include "sensor/drivers/tps53641_tuning.h"

#include "platform/board_ids.hpp"
#include "sensor/drivers/pmbus.hpp"

using namespace sivo;
using namespace sivo::pmbus;

namespace {

template <uint32_t kLength>
constexpr TpsVrCfg listOf(const TpsIniCfg (&entries)[kLength]) {
    return {kLength, entries};
}

}  // namespace

constexpr uint8_t g_aucTpsIniCfg_UserData07[] = {0x06, 0x80, 0xFF, 0x09, 0x10, 0x53, 0xFF};

// ---- The lists, whose lengths are in the header.
// An entry is {slave offset, page, phase, command, length, value}. Phase 0x80 is all phases of the
// page; commands from 0xD0 on are the manufacturer's own.

// clang-format off
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_24D_CPU0[] = {
    {0, 0, 0xFF, 0xD0, 2, 0x243C},
    {0, 1, 0xFF, 0xDA, 2, 0x0014},
    {0, 1, 0x80, kIoutCalGain, 2, 0xD140},
    {0, 1, 0, kIoutCalOffset, 2, 0xE805},
    // Entries 4 to 41
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {12, 0, 0xFF, kUserData07, 7, 0xFFFF},
};

constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Larne_CPU0[] = {
    {4, 0xFF, 0xFF, 0xD5, 1, 0x01},
};

constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Kelso_CPU0[] = {
    // Entries 0 to 17
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {0, 0, 0xFF, kOtFaultLimit, 2, 0x007D},
    {0, 1, 0xFF, kOtFaultLimit, 2, 0x007D},
    {4, 0, 0xFF, kOtFaultLimit, 2, 0x007D},
    {4, 1, 0xFF, kOtFaultLimit, 2, 0x007D},
    {8, 0, 0xFF, kOtFaultLimit, 2, 0x007D},
    {8, 1, 0xFF, kOtFaultLimit, 2, 0x007D},
    {12, 0, 0xFF, kOtFaultLimit, 2, 0x007D},
    {12, 1, 0xFF, kOtFaultLimit, 2, 0x007D},
};

constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Kelso_CPU1[] = {
    // Entries 0 to 17
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {0, 0, 0xFF, kOtFaultLimit, 2, 0x007D},
    {0, 1, 0xFF, kOtFaultLimit, 2, 0x007D},
    {4, 0, 0xFF, kOtFaultLimit, 2, 0x007D},
    {4, 1, 0xFF, kOtFaultLimit, 2, 0x007D},
    {8, 0, 0xFF, kOtFaultLimit, 2, 0x007D},
    {8, 1, 0xFF, kOtFaultLimit, 2, 0x007D},
    {12, 0, 0xFF, kOtFaultLimit, 2, 0x007D},
    {12, 1, 0xFF, kOtFaultLimit, 2, 0x007D},
};

constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Alder_Spe_CPU[] = {
    {0, 0, 0x80, kIoutCalGain, 2, 0xD150},
    {0, 0, 0x80, kIoutCalOffset, 2, 0xEFE2},
};

constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Alder_Spe_CPU_Origin[] = {
    {0, 0, 0x80, kIoutCalGain, 2, 0xD134},
    {0, 0, 0x80, kIoutCalOffset, 2, 0xEFF8},
};
// clang-format on

constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_16D_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_16D_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Quorn_16D_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Quorn_16D_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_24D_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Wenlo_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Wenlo_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Vosk_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Vosk_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Birch_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Birch_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Birch_GPU[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Pinto_24D_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Pinto_24D_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Yarra_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Yarra_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Yarra_CPU2[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Yarra_CPU3[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Elgin_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_Saxe_Elgin_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Marlow_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Marlow_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Oban_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Oban_CPU1[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Oban_CPU2[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Oban_CPU3[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Nairn_CPU0[] = {};
constexpr TpsIniCfg g_astTpsIniCfgTbl_LOMA_Nairn_CPU1[] = {};

// ---- The list of each CPU

constexpr TpsVrCfg g_astVrCfg_Saxe_16D_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_Saxe_16D_CPU0),
    listOf(g_astTpsIniCfgTbl_Saxe_16D_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_Quorn_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_Saxe_Quorn_16D_CPU0),
    listOf(g_astTpsIniCfgTbl_Saxe_Quorn_16D_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_24D_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_Saxe_24D_CPU0),
    listOf(g_astTpsIniCfgTbl_Saxe_24D_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_Wenlo_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_Wenlo_CPU0),
    listOf(g_astTpsIniCfgTbl_Wenlo_CPU1),
    listOf(g_astTpsIniCfgTbl_Wenlo_CPU0),
    listOf(g_astTpsIniCfgTbl_Wenlo_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_Vosk_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_Vosk_CPU0), listOf(g_astTpsIniCfgTbl_Vosk_CPU1),
    listOf(g_astTpsIniCfgTbl_Vosk_CPU0), listOf(g_astTpsIniCfgTbl_Vosk_CPU1),
    listOf(g_astTpsIniCfgTbl_Vosk_CPU0), listOf(g_astTpsIniCfgTbl_Vosk_CPU1),
    listOf(g_astTpsIniCfgTbl_Vosk_CPU0), listOf(g_astTpsIniCfgTbl_Vosk_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_Ilex_Tbl_4p_Mode[] = {
    listOf(g_astTpsIniCfgTbl_Vosk_CPU0),
    listOf(g_astTpsIniCfgTbl_Vosk_CPU1),
    listOf(g_astTpsIniCfgTbl_Vosk_CPU0),
    listOf(g_astTpsIniCfgTbl_Vosk_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_Birch_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_Saxe_Birch_CPU0),
    listOf(g_astTpsIniCfgTbl_Saxe_Birch_CPU1),
    listOf(g_astTpsIniCfgTbl_Saxe_Birch_GPU),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_Pinto_24D_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_Saxe_Pinto_24D_CPU0),
    listOf(g_astTpsIniCfgTbl_Saxe_Pinto_24D_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_Yarra_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_Yarra_CPU0),
    listOf(g_astTpsIniCfgTbl_Yarra_CPU1),
    listOf(g_astTpsIniCfgTbl_Yarra_CPU2),
    listOf(g_astTpsIniCfgTbl_Yarra_CPU3),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_Elgin_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_Saxe_Elgin_CPU0),
    listOf(g_astTpsIniCfgTbl_Saxe_Elgin_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_LOMA_Larne_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_LOMA_Larne_CPU0),
};

constexpr TpsVrCfg g_astVrCfg_LOMA_Marlow_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_LOMA_Marlow_CPU0),
    listOf(g_astTpsIniCfgTbl_LOMA_Marlow_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_LOMA_Oban_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_LOMA_Oban_CPU0),
    listOf(g_astTpsIniCfgTbl_LOMA_Oban_CPU1),
    listOf(g_astTpsIniCfgTbl_LOMA_Oban_CPU2),
    listOf(g_astTpsIniCfgTbl_LOMA_Oban_CPU3),
};

constexpr TpsVrCfg g_astVrCfg_LOMA_Nairn_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_LOMA_Nairn_CPU0),
    listOf(g_astTpsIniCfgTbl_LOMA_Nairn_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_LOMA_Kelso_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_LOMA_Kelso_CPU0),
    listOf(g_astTpsIniCfgTbl_LOMA_Kelso_CPU1),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_Alder_Spe_Tbl[] = {
    listOf(g_astTpsIniCfgTbl_Saxe_Alder_Spe_CPU),
    listOf(g_astTpsIniCfgTbl_Saxe_Alder_Spe_CPU),
};

constexpr TpsVrCfg g_astVrCfg_Saxe_Alder_Spe_Tbl_Origin[] = {
    listOf(g_astTpsIniCfgTbl_Saxe_Alder_Spe_CPU_Origin),
    listOf(g_astTpsIniCfgTbl_Saxe_Alder_Spe_CPU_Origin),
};

// ---- The boards

constexpr ProductTpsVrCfg g_astProductTpsVrCfg_Tbl[] = {
    {board::kUley0103, 2, 2, g_astVrCfg_Saxe_16D_Tbl},
    {board::kUley0303, 2, 2, g_astVrCfg_Saxe_16D_Tbl},
    {board::kQuorn3802, 2, 2, g_astVrCfg_Saxe_Quorn_Tbl},
    {board::kUley1104, 2, 2, g_astVrCfg_Saxe_24D_Tbl},
    {board::kUley1304, 2, 2, g_astVrCfg_Saxe_24D_Tbl},
    {board::kWenlo, 4, 4, g_astVrCfg_Saxe_Wenlo_Tbl},
    {board::kVosk, 8, 8, g_astVrCfg_Saxe_Vosk_Tbl},
    {board::kVosk4pSlot1, 4, 4, g_astVrCfg_Saxe_Ilex_Tbl_4p_Mode},
    {board::kVosk4pSlot2, 4, 4, g_astVrCfg_Saxe_Ilex_Tbl_4p_Mode},
    {board::kBirch, 3, 3, g_astVrCfg_Saxe_Birch_Tbl},
    {board::kPinto3204, 2, 2, g_astVrCfg_Saxe_Pinto_24D_Tbl},
    {board::kPinto3404, 2, 2, g_astVrCfg_Saxe_Pinto_24D_Tbl},
    {board::kDunmore, 2, 2, g_astVrCfg_Saxe_Pinto_24D_Tbl},
    {board::kYarra, 4, 4, g_astVrCfg_Saxe_Yarra_Tbl},
    {board::kElgin, 2, 2, g_astVrCfg_Saxe_Elgin_Tbl},
    {board::kLarne, 1, 1, g_astVrCfg_LOMA_Larne_Tbl},
    {board::kMarlow, 2, 2, g_astVrCfg_LOMA_Marlow_Tbl},
    {board::kOban, 4, 4, g_astVrCfg_LOMA_Oban_Tbl},
    {board::kNairn, 2, 2, g_astVrCfg_LOMA_Nairn_Tbl},
    {board::kKelso, 2, 2, g_astVrCfg_LOMA_Kelso_Tbl},
    {board::kQuorn3803, 2, 2, g_astVrCfg_Saxe_Quorn_Tbl},
};
