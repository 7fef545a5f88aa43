// RMCP+ keys, algorithms and payloads of the three LAN channels.
#include <iterator>

#include "config/core/file.hpp"
#include "config/settings/settings.h"

namespace {

using sivo::config::Name;
using sivo::config::Record;

constexpr size_t kKeyLocks = 2;
constexpr size_t kKeyLength = 20;

// Bit n of a byte permits algorithm n of its row.
constexpr size_t kAlgorithmColumns = 7;
using AlgorithmRow = uint8_t[kAlgorithmColumns];
constexpr AlgorithmRow kAuthentication = {0, 0x0E, 0x0E, 0x0E, 0x0E, 0, 0};
constexpr AlgorithmRow kIntegrity = {0, 0x1F, 0x1F, 0x1F, 0x1F, 0, 0};
constexpr AlgorithmRow kConfidentiality = {0, 3, 3, 3, 3, 0, 0};
constexpr AlgorithmRow kChannel3Confidentiality = {0, 3, 2, 2, 2, 0, 0};

// IPMI message, serial over LAN, OEM explicit, open session request and response, RAKP 1 to 4.
constexpr uint8_t kPayloadTypes[] = {0x00, 0x01, 0x02, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15};

void describePayloads(Record& r) {
    r.subsection("PayloadSupport");
    r.u8("StandPldtype1", 3);
    r.u8("StandPldtype2");
    r.u8("SessStpPldtype1");
    r.u8("SessStpPldtype2");
    r.u8("OemPldtype1");
    r.u8("OemPldtype2");

    for (size_t i = 0; i < std::size(kPayloadTypes); ++i) {
        r.subsection("PayloadInfo", i);
        r.u8("Type", kPayloadTypes[i]);
        r.bytes("OemPldIANA", 3);
        r.bytes("OemPldID", 2);
        r.u8("Version", 0x10);
    }
}

void describeRmcpPlus(Record& r, const char* section, const AlgorithmRow& confidentiality) {
    r.section(section);
    for (size_t i = 0; i < kKeyLocks; ++i) r.boolean(Name("LockKey").index(i));
    r.bytes("KGHashKey", kKeyLength);
    r.bytes("PseudoGenKey", kKeyLength);
    r.bytes("Algorithm/0", kAlgorithmColumns, kAuthentication);
    r.bytes("Algorithm/1", kAlgorithmColumns, kIntegrity);
    r.bytes("Algorithm/2", kAlgorithmColumns, confidentiality);
    describePayloads(r);
}

}  // namespace

SIVO_RECORD_PAIR(RMCPlus1_LoadFile, RMCPlus1_SaveFile, describeRmcpPlus, "RMCPPlus1Configuration",
                 kConfidentiality)
SIVO_RECORD_PAIR(RMCPlus2_LoadFile, RMCPlus2_SaveFile, describeRmcpPlus, "RMCPPlus2Configuration",
                 kConfidentiality)
SIVO_RECORD_PAIR(RMCPlus3_LoadFile, RMCPlus3_SaveFile, describeRmcpPlus, "RMCPPlus3Configuration",
                 kChannel3Confidentiality)
