// Chassis state and capabilities, whose defaults follow the board and the customer.
#include "config/core/file.hpp"
#include "config/settings/settings.h"
#include "platform/board_ids.hpp"
#include "platform/customer_ids.hpp"

using namespace sivo;

// The flags of Get Chassis Capabilities: 1 intrusion sensor, 2 front panel lockout, 4 diagnostic
// interrupt.
// clang-format off
ProductChassisFlagsEntry g_astPRODUCT_CHASSIS_FLAGS[ProductChassisFlagsCount] = {
    {board::kQuorn3802, customer::k00, 5},
    {board::kQuorn3803, customer::k00, 5},
    {board::kUley0103, customer::k00, 5},
    {board::kUley0103, customer::k08, 5},
    {board::kUley0303, customer::k00, 5},
    {board::kUley0303, customer::k08, 5},
    {board::k60010202, customer::k00, 5},
    {board::kDunmore, customer::k00, 5},
    {board::kDunmore, customer::k03, 5},
    {board::kElgin, customer::k00, 5},
    {board::kUley1104, customer::k00, 5},
    {board::kUley1104, customer::k08, 5},
    {board::kUley1304, customer::k06, 5},
    {board::kUley1304, customer::k00, 5},
    {board::kUley1304, customer::k08, 5},
    {board::kZavok0101, customer::k00, 5},
    {board::kZavok0101, customer::k08, 5},
    {board::kZavok0201, customer::k00, 5},
    {board::kZavok0201, customer::k08, 5},
    {board::kBirch, customer::k00, 5},
    {board::kBirch, customer::k02, 5},
    {board::kYarra, customer::k00, 5},
    {board::kPinto3204, customer::k06, 5},
    {board::kPinto3204, customer::k00, 5},
    {board::kPinto3404, customer::k06, 5},
    {board::kPinto3404, customer::k00, 5},
    {board::kFennel, customer::k00, 5},
    {board::k01052301, customer::k00, 7},
    {board::kAlder1104, customer::k00, 7},
    {board::kAlder, customer::k00, 7},
    {board::kDunmoreTovra, customer::k00, 7},
    {board::kPintoTovra, customer::k00, 7},
    {board::kAshby, customer::k00, 6},
    {board::kActon, customer::k00, 6},
    {board::k60051505, customer::k00, 6},
    {board::k82050308, customer::k00, 6},
    {board::k82050409, customer::k00, 6},
    {board::kCedarAmd, customer::k00, 6},
    {board::kCedarIntel1506, customer::k00, 6},
    {board::kCedarIntel1507, customer::k00, 6},
    {board::k82050507, customer::k00, 6},
};
// clang-format on

namespace {

using config::Record;

constexpr uint8_t kUsualCapabilities = 4;
constexpr uint8_t kBmcAddress = 0x20;

struct PowerRestore {
    uint8_t policy;
    uint8_t powerState;  // as Get Chassis Status gives it, with the policy in bits 5 and 6
};

constexpr PowerRestore kStayOff{0, 0x01};
constexpr PowerRestore kRestorePrevious{1, 0x21};

// For customer 0x0C only.
constexpr BoardId kStayOffBoards[] = {
    board::kBirchTovra,
    board::kCedarIntel1506,
    board::kAshby,
    board::kCedarIntel1507,
};

constexpr BoardId kTenSecondCycleBoards[] = {
    board::kUley0103,  board::kUley0303,  board::kUley1104,    board::kUley1304,
    board::kWenlo,     board::kVosk,      board::kVosk4pSlot1, board::kVosk4pSlot2,
    board::kPinto3204, board::kPinto3404, board::kYarra,       board::kDunmore,
    board::kElgin,     board::kQuorn3802, board::kQuorn3803,   board::k02032001,
    board::kBirch,
};
constexpr BoardId kTwentySecondCycleBoards[] = {
    board::kAlder1104,    board::kAlder,          board::k01052301,    board::kPintoTovra,
    board::kAshby,        board::kActon,          board::k60051505,    board::k60050103,
    board::kDunmoreTovra, board::kJura,           board::kBirchRibble, board::kCedarIntel1506,
    board::kCedarAmd,     board::kCedarIntel1507, board::k82050409,    board::k82050507,
    board::kMarlow,       board::kOban,           board::kKelso,       board::kLarne,
    board::kNairn,        board::kBirchTovra,
};

PowerRestore powerRestoreOf(BoardId boardId, CustomerId customerId) {
    const bool staysOff = customerId == customer::k0C && board::isOneOf(boardId, kStayOffBoards);
    return staysOff ? kStayOff : kRestorePrevious;
}

uint8_t capabilitiesOf(BoardId boardId, CustomerId customerId) {
    for (const ProductChassisFlagsEntry& row : g_astPRODUCT_CHASSIS_FLAGS) {
        if (row.uiBoardId == boardId && row.ucCustomerId == customerId) return row.ucFlags;
    }
    return kUsualCapabilities;
}

uint8_t powerCycleSecondsOf(BoardId boardId) {
    if (board::isOneOf(boardId, kTenSecondCycleBoards)) return 10;
    if (board::isOneOf(boardId, kTwentySecondCycleBoards)) return 20;
    return 2;
}

void describeChassis(Record& r) {
    const BoardId boardId = r.ask(TARN_GetProductBoardID);
    const CustomerId customerId = r.ask(TARN_GetCustomerId);
    const PowerRestore restore = powerRestoreOf(boardId, customerId);

    r.section("ChassisConfiguration");
    r.u8("SysRestartCause");
    r.u8("PowerRestorePolicy", restore.policy);

    r.subsection("ChassisPowerState");
    r.u8("PowerState", restore.powerState);
    r.u8("LastPowerEvent");
    r.u8("MiscChassisState");
    r.u8("FPBtnEnables", 0xF0);

    r.subsection("ChassisCapabilities");
    r.u8("CapabilitiesFlags", capabilitiesOf(boardId, customerId));
    r.u8("FRUInfoAddr", kBmcAddress);
    r.u8("SDRDeviceAddr", kBmcAddress);
    r.u8("SELDeviceAddr", kBmcAddress);
    r.u8("SMDeviceAddr", kBmcAddress);
    r.u8("ChassBridgeFn", kBmcAddress);

    r.mainSection();
    r.u8("PowerCycleInterval", powerCycleSecondsOf(boardId));

    r.subsection("OemBootOpt");
    r.u8("Data1");
    r.u8("Data2");

    r.mainSection();
    r.u8("SysPartitionScan");
}

}  // namespace

SIVO_RECORD_PAIR(ChassisConfig_LoadFile, ChassisConfig_SaveFile, describeChassis)
