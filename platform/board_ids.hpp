// The product board ids that the library tells apart.
#pragma once

#include <cstdint>
#include <span>

#include "platform/board.h"

namespace sivo {

using BoardId = uint32_t;
using BoardSet = std::span<const BoardId>;

namespace board {

// Named after the family, with the end of the id where a family has several boards.
constexpr BoardId kUley0103 = 0x01030103;
constexpr BoardId kUley0303 = 0x01030303;
constexpr BoardId kUley1104 = 0x01031104;
constexpr BoardId kUley1304 = 0x01031304;
constexpr BoardId kWenlo = 0x01032303;
constexpr BoardId kVosk = 0x01033304;
constexpr BoardId kVosk4pSlot1 = 0x01033305;
constexpr BoardId kVosk4pSlot2 = 0x01033306;
constexpr BoardId kYarra = 0x01034301;
constexpr BoardId kAlder1104 = 0x01051104;
constexpr BoardId kAlder = 0x01051304;
constexpr BoardId kDunmore = 0x02033404;
constexpr BoardId kDunmoreTovra = 0x02053404;
constexpr BoardId kBirch = 0x03033505;
constexpr BoardId kElgin = 0x06010381;
constexpr BoardId kPinto3204 = 0x30033204;
constexpr BoardId kPinto3404 = 0x30033404;
constexpr BoardId kPintoTovra = 0x30055004;
constexpr BoardId kZavok0101 = 0x60010101;
constexpr BoardId kZavok0201 = 0x60010201;
constexpr BoardId kAshby = 0x60050102;
constexpr BoardId kActon = 0x60051303;
constexpr BoardId kFennel = 0x61010101;
constexpr BoardId kQuorn3802 = 0x62033802;
constexpr BoardId kQuorn3803 = 0x62033803;
constexpr BoardId kMarlow = 0x80010101;
constexpr BoardId kNairn = 0x80010102;
constexpr BoardId kKelso = 0x80010281;
constexpr BoardId kLarne = 0x80011008;
constexpr BoardId kOban = 0x80011010;
constexpr BoardId kJura = 0x80050401;
constexpr BoardId kBirchTovra = 0x81050306;
constexpr BoardId kBirchRibble = 0x81050307;
constexpr BoardId kCedarAmd = 0x81050504;
constexpr BoardId kCedarIntel1506 = 0x81051506;
constexpr BoardId kCedarIntel1507 = 0x81051507;

// Boards whose family has no known name.
constexpr BoardId k01052301 = 0x01052301;
constexpr BoardId k02032001 = 0x02032001;
constexpr BoardId k60010202 = 0x60010202;
constexpr BoardId k60050103 = 0x60050103;
constexpr BoardId k60051505 = 0x60051505;
constexpr BoardId k82050308 = 0x82050308;
constexpr BoardId k82050409 = 0x82050409;
constexpr BoardId k82050507 = 0x82050507;

// Every board named above, for whatever must hold on each of them.
inline constexpr BoardId kNamedBoards[] = {
    kUley0103,     kUley0303,    kUley1104,    kUley1304,  kWenlo,          kVosk,
    kVosk4pSlot1,  kVosk4pSlot2, kYarra,       kAlder1104, kAlder,          kDunmore,
    kDunmoreTovra, kBirch,       kElgin,       kPinto3204, kPinto3404,      kPintoTovra,
    kZavok0101,    kZavok0201,   kAshby,       kActon,     kFennel,         kQuorn3802,
    kQuorn3803,    kMarlow,      kNairn,       kKelso,     kLarne,          kOban,
    kJura,         kBirchTovra,  kBirchRibble, kCedarAmd,  kCedarIntel1506, kCedarIntel1507,
    k01052301,     k02032001,    k60010202,    k60050103,  k60051505,       k82050308,
    k82050409,     k82050507,
};

// Whole families. A set that exists for one rule stands beside that rule.
inline constexpr BoardId kUleyFamily[] = {kUley0103, kUley0303, kUley1104, kUley1304};
inline constexpr BoardId kVoskFamily[] = {kVosk, kVosk4pSlot1, kVosk4pSlot2};
inline constexpr BoardId kPintoFamily[] = {kPinto3204, kPinto3404, kDunmore};
inline constexpr BoardId kZavokFamily[] = {kZavok0101, kZavok0201};
inline constexpr BoardId kQuornFamily[] = {kQuorn3802, kQuorn3803};
inline constexpr BoardId kCedarFamily[] = {kCedarAmd, kCedarIntel1506, kCedarIntel1507};
inline constexpr BoardId k8205Family[] = {k82050308, k82050409, k82050507};

// AMD boards whose processor temperatures and regulators wait for g_iAPMLMonitorFlag.
inline constexpr BoardId kApmlBoards[] = {kAshby, kCedarAmd, kActon, k60051505, k82050507};

inline BoardId current() { return TARN_GetProductBoardID(); }

constexpr bool isOneOf(BoardId id, BoardSet boards) {
    for (BoardId member : boards) {
        if (member == id) return true;
    }
    return false;
}

// Whether this is one of the boards, and the firmware's APML monitoring is off.
inline bool waitsForApml(BoardId id, BoardSet boards = kApmlBoards) {
    return isOneOf(id, boards) && g_iAPMLMonitorFlag == 0;
}

}  // namespace board
}  // namespace sivo
