// The board's own redriver routes, register values and part codes go here. What is zero has not
// been supplied and is never sent: a made-up byte would reach a real chip.
#include "sensor/drivers/redriver_tables.h"

#include <cstddef>

#include "platform/board_ids.hpp"
#include "sensor/drivers/pcie_redriver.h"
#include "sensor/drivers/redriver.hpp"

using namespace sivo;

// Placeholders.
PartCode sivo::backplaneRedriverCardCode = "RDV1";
PartCode sivo::birchRedriverCardCode = "RDV2";

namespace {

template <size_t Count>
constexpr SasRedrvBoard boardRow(BoardId id, SasRedrvCfg (&records)[Count]) {
    return {id, Count, records};
}

template <size_t Count>
constexpr TarnRedrvBoard boardRow(BoardId id, TarnRedrvCfg (&records)[Count]) {
    return {id, Count, records};
}

}  // namespace

// clang-format off

// "SAS_DRIVER"

static SasRedrvWrite elginWrites[13] = {{0x06, 0x18}, {0x0F, 0x00}, {0x10, 0xAE}, {0x11, 0x00}};
static SasRedrvWrite obanFirstWrites[9];
static SasRedrvWrite obanSecondWrites[3];
static SasRedrvWrite voskFirstWrites[8] = {{0x0E, 0x0C, 0x02, 0xAE, 0x00, 0x00}};
static SasRedrvWrite voskOtherWrites[8];

SasRedrvCfg g_astWenloSASReDriCfgMap[26];
SasRedrvCfg g_astYarraSASReDriCfgMap[24];
SasRedrvCfg g_astVosk4pSlot1SASReDriCfgMap[6];
SasRedrvCfg g_astVosk4pSlot2SASReDriCfgMap[6];
SasRedrvCfg g_astUleySASReDriCfgMap[12];

// Bus, level, slave, multiplexers, ports, writes.
SasRedrvCfg g_astElginSASReDriCfgMap[] = {
    {7, 2, 0xB0, {0xE0, 0xE2}, {2, 3}, 13, elginWrites},
};

SasRedrvCfg g_astLOMAObanSASReDriCfgMap[] = {
    {5, 1, 0xB0, {0xE0}, {7}, 9, obanFirstWrites},
    {5, 1, 0xB0, {0xE0}, {7}, 3, obanSecondWrites},
};

SasRedrvCfg g_astVoskSASReDriCfgMap[] = {
    {4, 2, 0xB8, {0xE6, 0xE2}, {1, 7}, 8, voskFirstWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
    {0, 0, 0, {}, {}, 8, voskOtherWrites},
};

SasRedrvCfg g_astVoskRiser2SASReDriCfgMap[] = {
    {5, 2, 0xB0, {0xE2, 0xE0}, {2, 7}, 0, nullptr},
    {5, 2, 0xB2, {0xE2, 0xE0}, {2, 7}, 0, nullptr},
    {5, 2, 0xB4, {0xE2, 0xE0}, {2, 7}, 0, nullptr},
    {5, 2, 0xB6, {0xE2, 0xE0}, {2, 7}, 0, nullptr},
    {5, 2, 0xB8, {0xE2, 0xE0}, {2, 7}, 0, nullptr},
    {5, 2, 0xBA, {0xE2, 0xE0}, {2, 7}, 0, nullptr},
    {5, 2, 0xBC, {0xE2, 0xE0}, {2, 7}, 0, nullptr},
    {5, 2, 0xBE, {0xE2, 0xE0}, {2, 7}, 0, nullptr},
    {5, 2, 0xC0, {0xE2, 0xE0}, {2, 7}, 0, nullptr},
    {5, 2, 0xC2, {0xE2, 0xE0}, {2, 7}, 0, nullptr},
};

SasRedrvCfg g_astVoskMultihostSASReDriCfgMap[] = {
    {5, 2, 0xB0, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xB2, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xB4, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xB6, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xB8, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xBA, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xBC, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xBE, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xC0, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xC2, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xC4, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xC6, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
    {5, 2, 0xC8, {0xE2, 0xE0}, {2, 5}, 0, nullptr},
};

constinit SasRedrvBoard g_astSASProductRedriverCfgMap[] = {
    boardRow(board::kWenlo, g_astWenloSASReDriCfgMap),
    boardRow(board::kElgin, g_astElginSASReDriCfgMap),
    boardRow(board::kOban, g_astLOMAObanSASReDriCfgMap),
    boardRow(board::kYarra, g_astYarraSASReDriCfgMap),
    boardRow(board::kVosk, g_astVoskSASReDriCfgMap),
    boardRow(board::kVosk4pSlot1, g_astVosk4pSlot1SASReDriCfgMap),
    boardRow(board::kVosk4pSlot2, g_astVosk4pSlot2SASReDriCfgMap),
    boardRow(board::kUley1304, g_astUleySASReDriCfgMap),
    boardRow(board::kUley0303, g_astUleySASReDriCfgMap),
};

// The SAS redrivers of the Cedar boards

static constexpr RedrvItem item(uint8_t slave, uint8_t reg, uint8_t value) {
    return {slave, reg, value, {}, 0, {}};
}

constinit RedrvItem g_astCedar_BPAdp_SasCfgMap1[] = {
    item(0xA2, 0x3C, 0x10),
    item(0x10, 0x05, 0x10),
    item(0x10, 0x01, 0x9F), item(0x10, 0x02, 0x9F), item(0x10, 0x03, 0x9F), item(0x10, 0x04, 0x9F),
    item(0x12, 0x05, 0x10),
    item(0x12, 0x01, 0x9F), item(0x12, 0x02, 0x9F), item(0x12, 0x03, 0x9F), item(0x12, 0x04, 0x9F),
};

constinit RedrvItem g_astCedar_BPAdp_SasCfgMap2[] = {
    item(0xA2, 0x3C, 0x10),
    item(0x10, 0x05, 0x10),
    item(0x10, 0x01, 0x4F), item(0x10, 0x02, 0x4F), item(0x10, 0x03, 0x4F), item(0x10, 0x04, 0x4F),
    item(0x12, 0x05, 0x10),
    item(0x12, 0x01, 0x4F), item(0x12, 0x02, 0x4F), item(0x12, 0x03, 0x4F), item(0x12, 0x04, 0x4F),
};

constinit RedrvItem g_astCedarIntel_BPAdp_SasCfgMap2[] = {
    item(0xA2, 0x3C, 0x14),
    item(0x14, 0x05, 0x10),
    item(0x14, 0x01, 0x3F), item(0x14, 0x02, 0x3F), item(0x14, 0x03, 0x3F), item(0x14, 0x04, 0x3F),
    item(0x16, 0x05, 0x10),
    item(0x16, 0x01, 0x3F), item(0x16, 0x02, 0x3F), item(0x16, 0x03, 0x3F), item(0x16, 0x04, 0x3F),
};

constinit RedrvItem g_astCedar_BPAdp_SasCfgMap1_new[34] = {
    item(0xB0, 0x06, 0x18), item(0xB0, 0x08, 0x08), item(0xB0, 0x0E, 0x0C),
    item(0xB0, 0x0F, 0x03), item(0xB0, 0x10, 0xAD), item(0xB0, 0x11, 0x00),
};

constinit RedrvItem g_astCedarIntel_BPAdp_SasCfgMap2_new[34] = {
    item(0xB0, 0x06, 0x18), item(0xB0, 0x08, 0x08), item(0xB0, 0x0E, 0x0C),
    item(0xB0, 0x0F, 0x03), item(0xB0, 0x10, 0xAE), item(0xB0, 0x11, 0x00),
};

// Bus, level, multiplexers, ports, items.
TarnSasRedrvCfg g_astCedarSASReDriCfgMap[] = {
    {10, 2, {0xE0, 0xE2}, {1, 1}, 11, g_astCedar_BPAdp_SasCfgMap1},
    {10, 2, {0xE0, 0xE2}, {1, 2}, 11, g_astCedar_BPAdp_SasCfgMap2},
};

TarnSasRedrvCfg g_astCedarIntelSASReDriCfgMap[] = {
    {10, 2, {0xE0, 0xE2}, {1, 1}, 11, g_astCedar_BPAdp_SasCfgMap1},
    {10, 2, {0xE0, 0xE2}, {1, 2}, 11, g_astCedarIntel_BPAdp_SasCfgMap2},
};

TarnSasRedrvCfg g_astCedarSASReDriCfgMapNew[] = {
    {10, 2, {0xE0, 0xE2}, {1, 1}, 34, g_astCedar_BPAdp_SasCfgMap1_new},
    {10, 2, {0xE0, 0xE2}, {1, 2}, 34, g_astCedarIntel_BPAdp_SasCfgMap2_new},
};

constinit TarnRedrvBoard g_astTarnSASProductRedriverCfgMap[] = {
    boardRow(board::kCedarAmd, g_astCedarSASReDriCfgMap),
    boardRow(board::kCedarIntel1506, g_astCedarIntelSASReDriCfgMap),
    boardRow(board::kCedarIntel1507, g_astCedarIntelSASReDriCfgMap),
};

constinit TarnRedrvBoard g_astTarnSASProductRedriverCfgMapNew[] = {
    boardRow(board::kCedarAmd, g_astCedarSASReDriCfgMapNew),
    boardRow(board::kCedarIntel1506, g_astCedarSASReDriCfgMapNew),
    boardRow(board::kCedarIntel1507, g_astCedarSASReDriCfgMapNew),
};

// The PCIe redrivers

// Replace each with a route and a list of the board's own.
static RedrvItem noItems[1];
static constexpr TarnPcieRedrvCfg kUnset = {0, 0, {}, {}, 1, noItems};

constinit TarnPcieRedrvCfg g_astCedarPcieReDriCfgMap[] = {kUnset, kUnset};
constinit TarnPcieRedrvCfg g_astCedarIntelPcieReDriCfgMap[] = {kUnset, kUnset};
constinit TarnPcieRedrvCfg g_astPcieReDriCfgMap_BirchRibble[] = {kUnset};
constinit TarnPcieRedrvCfg g_astTovraPintoPcieReDriCfgMap[] = {
    kUnset, kUnset, kUnset, kUnset, kUnset,
};
constinit TarnPcieRedrvCfg g_astPcieReDriCfgMap_BirchTovra[] = {
    kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset,
};
constinit TarnPcieRedrvCfg g_astPcieReDriCfgMap_BirchTovra_4GPU[] = {
    kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset,
};
constinit TarnPcieRedrvCfg g_astTovraActonPcieReDriCfgMap[] = {
    kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset,
};
constinit TarnPcieRedrvCfg g_astTovraAshbyPcieReDriCfgMap[] = {
    kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset,
};

RedrvItem g_astTovraAlder_PcieReDriCfgMap1[88];
RedrvItem g_astTovraAlder_PcieReDriCfgMap2[88];
RedrvItem g_astTovraAlder_PcieReDriCfgMap3[88];
RedrvItem g_astTovraAlder_PcieReDriCfgMap4[88];

// Which record takes which list is the board's data too; this is a placeholder.
TarnPcieRedrvCfg g_astTovraAlderPcieReDriCfgMap[] = {
    {0, 0, {}, {}, 88, g_astTovraAlder_PcieReDriCfgMap1},
    {0, 0, {}, {}, 88, g_astTovraAlder_PcieReDriCfgMap1},
    {0, 0, {}, {}, 88, g_astTovraAlder_PcieReDriCfgMap1},
    {0, 0, {}, {}, 88, g_astTovraAlder_PcieReDriCfgMap1},
    {0, 0, {}, {}, 88, g_astTovraAlder_PcieReDriCfgMap1},
    {0, 0, {}, {}, 88, g_astTovraAlder_PcieReDriCfgMap2},
    {0, 0, {}, {}, 88, g_astTovraAlder_PcieReDriCfgMap2},
    {0, 0, {}, {}, 88, g_astTovraAlder_PcieReDriCfgMap4},
    {0, 0, {}, {}, 88, g_astTovraAlder_PcieReDriCfgMap4},
};

constinit TarnRedrvBoard g_astTarnPcieProductRedriverCfgMap[] = {
    boardRow(board::kCedarAmd, g_astCedarPcieReDriCfgMap),
    boardRow(board::kPintoTovra, g_astTovraPintoPcieReDriCfgMap),
    boardRow(board::kBirchTovra, g_astPcieReDriCfgMap_BirchTovra),
    boardRow(board::kBirchRibble, g_astPcieReDriCfgMap_BirchRibble),
    boardRow(board::kAlder, g_astTovraAlderPcieReDriCfgMap),
    boardRow(board::kDunmoreTovra, g_astTovraAlderPcieReDriCfgMap),
    boardRow(board::kCedarIntel1506, g_astCedarIntelPcieReDriCfgMap),
    boardRow(board::kCedarIntel1507, g_astCedarIntelPcieReDriCfgMap),
    boardRow(board::kAlder1104, g_astTovraAlderPcieReDriCfgMap),
    boardRow(board::kActon, g_astTovraActonPcieReDriCfgMap),
    boardRow(board::kAshby, g_astTovraAshbyPcieReDriCfgMap),
};

// Equaliser settings by what is fitted

I2cMsgHdr g_astRedriverPCA9548_TovraAlder_tbl[] = {
    {8, 0x60, 2, {0xE0, 0xE2}, {2, 4}, {}},
    {8, 0x60, 2, {0xE0, 0xE2}, {5, 4}, {}},
    {8, 0x60, 2, {0xE0, 0xE2}, {8, 4}, {}},
};

RedrvBoxRoutes g_astRedriverAssignI2cCfgTbl[] = {
    {board::kAlder, g_astRedriverPCA9548_TovraAlder_tbl, 3},
    {board::kAlder1104, g_astRedriverPCA9548_TovraAlder_tbl, 3},
};

// Board, card code, box, redriver type, set 2, set 1.
RedrvRiserCtle g_astRedriverAssignCfgTbl[] = {
    {board::kAlder, 0x8E, 0, 1, {5, 5}, {3, 2}, SetRedriverParamCTLE},
    {board::kAlder, 0x8E, 1, 1, {5, 5}, {3, 2}, SetRedriverParamCTLE},
    {board::kAlder, 0x8E, 2, 1, {5, 5}, {3, 2}, SetRedriverParamCTLE},
    {board::kAlder, 0x89, 5, 0, {4, 4}, {0, 0}, SetRedriverParamCTLE},
    {board::kAlder, 0xFA, 0, 0, {5, 5}, {3, 3}, SetRedriverParamCTLE},
};

// Board, backplane code, unused, card type, set 2, set 1.
RedrvBackplaneCtle g_astPcieRedriverAssignCfgTb[] = {
    {board::kAlder,     0xFA, 0, 2, {4, 5, 4, 3}, {8, 5, 4, 5}, SetPiceRedriverParamCTLE},
    {board::kAlder,     0xFA, 0, 2, {6, 3, 3, 4}, {5, 5, 5, 5}, SetPiceRedriverParamCTLE},
    {board::kAlder,     0x8E, 0, 2, {5, 5, 3, 3}, {8, 8, 5, 8}, SetPiceRedriverParamCTLE},
    {board::kAlder,     0x89, 0, 2, {4, 5, 7, 4}, {6, 6, 6, 6}, SetPiceRedriverParamCTLE},
    {board::kAlder1104, 0xFD, 0, 2, {5, 7, 6, 3}, {6, 6, 6, 3}, SetPiceRedriverParamCTLE},
};

// clang-format on
