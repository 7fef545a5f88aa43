// Every key of the general settings records, with its section, place, width, kind and default.
// Load and save share one description, so a misspelt key or a shifted field would survive any
// round trip; these lists are written out from the records' layouts instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "config/settings/settings.h"
#include "platform/ini.h"
#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;

// Selects the expected get and set call and the way values are written as text. It says nothing of
// the width: a kUInt field may take one, two or four bytes.
enum class Kind { kUInt, kSInt, kBool, kStr };

// `position` and `width` are bytes in the record. `fallback` is the default of a number and `text`
// that of a kStr field, so a field uses one of the two.
struct Field {
    std::string section, key;
    size_t position, width;
    Kind kind;
    uint32_t fallback;
    std::string text;          // the default of a text
    bool savedSigned = false;  // a signed byte that a save sign-extends
};

// A record's fields in key order; each names its own place.
class Fields {
public:
    explicit Fields(std::string section) : section_(std::move(section)) {}

    // Applies to the fields added afterwards; earlier ones hold their own copy of the section.
    // Returning the object lets one chain pass through several sections, and return to one, in the
    // order the record loads its keys.
    Fields& in(std::string section) {
        section_ = std::move(section);
        return *this;
    }
    Fields& u(const std::string& key, size_t at, size_t width, uint32_t fallback = 0) {
        return add({section_, key, at, width, Kind::kUInt, fallback, ""});
    }
    Fields& u8(const std::string& key, size_t at, uint32_t fallback = 0) {
        return u(key, at, 1, fallback);
    }
    // A boolean takes four bytes, so the field after IsValid at 0 starts at 4. One-byte flags are
    // described with u8 instead.
    Fields& boolean(const std::string& key, size_t at, uint32_t fallback = 0) {
        return add({section_, key, at, 4, Kind::kBool, fallback, ""});
    }
    // `savedSigned` decides how a byte from 0x80 up is expected in the file: 0xFF is "-1" when it
    // is sign-extended and "255" when it is not. Both cases go through IniSetSInt.
    Fields& signedByte(const std::string& key, size_t at, uint32_t fallback, bool savedSigned) {
        return add({section_, key, at, 1, Kind::kSInt, fallback, "", savedSigned});
    }
    // The width counts raw bytes. A default shorter than the field is padded with zeros, and a
    // text that fills the field has no terminator.
    Fields& text(const std::string& key, size_t at, size_t width,
                 const std::string& fallback = "") {
        return add({section_, key, at, width, Kind::kStr, 0, fallback});
    }

    // Public so that a chain can end in .list. A temporary Fields lives until the end of the full
    // expression, long enough for expectKeys to read its list by reference.
    std::vector<Field> list;

private:
    Fields& add(Field field) {
        list.push_back(std::move(field));
        return *this;
    }

    std::string section_;
};

// Calls nest for arrays of arrays: indexed(indexed("Algorithm", 2), 6) is "Algorithm/2/6".
std::string indexed(const std::string& stem, size_t i) { return stem + "/" + std::to_string(i); }

// Yields 1 to 255 and no zero, so a text made from it doesn't end early as a C string. 89 has no
// factor in common with 255, so 255 neighbouring positions all differ. The position / 255 term
// keeps the sequence from repeating after that: position 0 gives 1, position 1 gives 90 and
// position 255 gives 2. A field read from a slightly wrong place therefore shows other bytes.
uint8_t patternAt(size_t position) { return 1 + (position * 89 + position / 255) % 255; }

uint32_t littleEndian(const Image& bytes) {
    uint32_t value = 0;
    // Runs from the last byte to the first, as the lowest byte comes first in the record. The
    // bytes 0x01, 0x5A give 0x5A01, or 23041. The test comes before the decrement, so index 0 is
    // included and an empty image gives 0. More than four bytes would not fit the result.
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

Image patternOf(const Field& field) {
    Image bytes(field.width);
    // Takes the pattern by place in the record, not from the start of the field, so two fields of
    // the same width get different values.
    for (size_t i = 0; i < field.width; ++i) bytes[i] = patternAt(field.position + i);
    return bytes;
}

// What a file holds for a field whose bytes are the pattern.
std::string patternValue(const Field& field) {
    const Image bytes = patternOf(field);
    if (field.kind == Kind::kStr) return {bytes.begin(), bytes.end()};
    const uint32_t value = littleEndian(bytes);
    // Narrowing to int8_t reproduces the sign extension. The first OPMA Offset is at position 2,
    // where the pattern is 179, so the file has to hold "-77". Without savedSigned the same byte
    // would be "179".
    if (field.savedSigned) return std::to_string(static_cast<int8_t>(value));
    return std::to_string(value);
}

// The names are compared with recorded calls, so using the wrong getter for a field fails even if
// the value comes out right. kUInt is handled by the default branch.
const char* getterOf(Kind kind) {
    switch (kind) {
        case Kind::kSInt: return "IniGetSInt";
        case Kind::kBool: return "IniGetBool";
        case Kind::kStr: return "IniGetStr";
        default: return "IniGetUInt";
    }
}

// Has to stay in step with getterOf: a field expected to load through IniGetBool is expected to
// save through IniSetBool.
const char* setterOf(Kind kind) {
    switch (kind) {
        case Kind::kSInt: return "IniSetSInt";
        case Kind::kBool: return "IniSetBool";
        case Kind::kStr: return "IniSetStr";
        default: return "IniSetUInt";
    }
}

// Matches the "section:key" form of the recorded calls, so expected lines can be built by joining
// strings.
std::string name(const Field& field) { return field.section + ":" + field.key; }

std::string defaultOf(const Field& field) {
    if (field.kind == Kind::kStr) return field.text;
    // A signed getter's default is recorded as a signed number, so the cast would turn a fallback
    // of 0xFFFFFFFF into "-1".
    if (field.kind == Kind::kSInt) return std::to_string(static_cast<int32_t>(field.fallback));
    return std::to_string(field.fallback);
}

Image defaultBytes(const Field& field) {
    Image bytes(field.width);
    if (field.kind == Kind::kStr) {
        // Copies no more than the field holds and leaves the rest zero: "ATH" in the nine bytes of
        // ModemHangup is three letters and six zeros.
        std::copy_n(field.text.begin(), std::min(field.width, field.text.size()), bytes.begin());
    } else {
        // Writes the lowest byte first: 10000 is 0x2710, so PwrLimitInWatts expects 0x10, 0x27.
        // The limit of 4 keeps the shift below the 32 bits of the fallback.
        for (size_t i = 0; i < field.width && i < 4; ++i) bytes[i] = field.fallback >> (8 * i);
    }
    return bytes;
}

// "IniGet" picks the getters of all kinds and "IniSet" all setters. Opening, saving, closing and
// board queries fall away, so a key list needs no knowledge of them.
Lines callsStartingWith(const std::string& prefix) {
    Lines lines;
    for (const std::string& line : RecordFile::calls()) {
        if (line.starts_with(prefix)) lines.push_back(line);
    }
    return lines;
}

// Texts of the patterned record hold every byte value; a failure shows them escaped.
std::string printable(const std::string& line) {
    std::string out;
    for (const char character : line) {
        // Where char is signed, a byte from 0x80 up would be negative, and so would its index into
        // the digits. As unsigned, 0x0A comes out as \x0A and 0xFF as \xFF.
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= ' ' && byte < 0x7F) {
            out += character;
        } else {
            constexpr char kDigits[] = "0123456789ABCDEF";
            out += {'\\', 'x', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return out;
}

void expectSameLines(const Lines& actual, const Lines& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    // One missing key shifts all later lines, so ten reports are enough to find the place. Lines
    // beyond the shorter list show up through the size check above.
    int reported = 0;
    for (size_t i = 0; i < std::min(actual.size(), expected.size()) && reported < 10; ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "call " << i << ": " << printable(actual[i]) << "\n  expected "
                          << printable(expected[i]);
            ++reported;
        }
    }
}

// The keys whose bytes differ from what `bytesOf` gives, and the bytes outside every field that
// changed from the filler.
Lines misplaced(const RecordFile& file, const std::vector<Field>& fields,
                Image (*bytesOf)(const Field&)) {
    Lines wrong;
    // Marks the bytes owned by some field. The others may belong to another record, as with tables
    // that start deep inside the image, or have no key at all.
    std::vector<bool> covered(file.bytes().size());
    for (const Field& field : fields) {
        if (file.image(field.position, field.width) != bytesOf(field)) wrong.push_back(name(field));
        for (size_t i = 0; i < field.width; ++i) covered[field.position + i] = true;
    }
    for (size_t i = 0; i < covered.size(); ++i) {
        // A load may not touch a byte that no field claims. Such bytes are reported by their
        // position, while wrong fields are reported by name.
        if (!covered[i] && file[i] != RecordFile::kFiller) wrong.push_back(std::to_string(i));
    }
    return wrong;
}

// Writes through the ini functions and not as plain text, because patterned texts can contain line
// breaks and other control bytes. Each value has the form that a save should give it, so the next
// load has to restore the pattern exactly.
void writeEveryKey(const std::string& path, const std::vector<Field>& fields) {
    void* ini = IniLoadFile(path.c_str());
    ASSERT_NE(ini, nullptr);
    for (const Field& field : fields) {
        const std::string value = patternValue(field);
        const char* section = field.section.c_str();
        const char* key = field.key.c_str();
        switch (field.kind) {
            // The C string carries the whole text because the pattern contains no zero byte.
            case Kind::kStr: IniSetStr(ini, section, key, value.c_str()); break;
            case Kind::kSInt: IniSetSInt(ini, section, key, std::stoi(value)); break;
            case Kind::kBool: IniSetBool(ini, section, key, std::stoul(value)); break;
            default: IniSetUInt(ini, section, key, std::stoul(value));
        }
    }
    // The setters change the opened file in memory; saving has to come before closing for the
    // following load to see the values.
    ASSERT_EQ(IniSaveFile(ini, path.c_str()), 0);
    IniCloseFile(ini);
}

// Loads an empty file and one that holds every key, and saves a patterned record.
void expectKeys(const RecordPair& pair, const std::vector<Field>& fields,
                bool savedInRecordOrder = false) {
    RecordFile file(pair);
    // Needed for the DCMI list: its thermal limits are loaded and saved just while this switch is
    // exactly 1.
    g_corefeatures[47] = 1;

    // Both lists are built in full before any operation runs: the gets carry the expected
    // defaults, the sets the pattern values.
    Lines gets, sets;
    for (const Field& field : fields) {
        gets.push_back(std::string(getterOf(field.kind)) + " " + name(field) + "=" +
                       defaultOf(field));
    }
    std::vector<Field> saveOrder = fields;
    // Loads follow the order of the list. For a record that saves by layout, the sets are sorted
    // by position, so one list describes both orders.
    if (savedInRecordOrder) std::ranges::stable_sort(saveOrder, {}, &Field::position);
    for (const Field& field : saveOrder) {
        sets.push_back(std::string(setterOf(field.kind)) + " " + name(field) + "=" +
                       patternValue(field));
    }

    // The file has no keys yet, so each getter returns the default it was given. The calls prove
    // names, order and defaults, and the image proves where the bytes end up.
    ASSERT_EQ(file.load(), 0);
    expectSameLines(callsStartingWith("IniGet"), gets);
    EXPECT_EQ(misplaced(file, fields, defaultBytes), Lines{}) << "defaults";

    writeEveryKey(file.path(), fields);
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(misplaced(file, fields, patternOf), Lines{}) << "values from the file";

    // Empties the file, so the save doesn't start from the keys that writeEveryKey stored. The
    // pattern then fills the whole image, including bytes without a key.
    file.write("");
    for (size_t i = 0; i < file.bytes().size(); ++i) file[i] = patternAt(i);
    ASSERT_EQ(file.save(), 0);
    expectSameLines(callsStartingWith("IniSet"), sets);
}

TEST(Keys, Watchdog) {
    // The declared size is held against a literal, and the literal also sizes the image. A
    // constant that drifted fails here and doesn't quietly change what the rest checks. The other
    // tests follow the same scheme.
    EXPECT_EQ(WDTConfigSize, 6);
    expectKeys({WDTConfig_LoadFile, WDTConfig_SaveFile, 6}, Fields("WatchdogCfg")
                                                                .u8("TmrUse", 0, 0x80)
                                                                .u8("TmrActions", 1)
                                                                .u8("PreTimeOutInterval", 2)
                                                                .u8("ExpirationFlag", 3)
                                                                .u("InitCountDown", 4, 2)
                                                                .list);
}

TEST(Keys, Dcmi) {
    EXPECT_EQ(DcmicfgSize, 1289);
    Fields fields("DCMIConfiguration");
    fields.boolean("IsValid", 0, 1)
        .u8("ActivePowerLimit", 4)
        .u8("ExceptionAction", 5, 0x11)
        .u("PwrLimitInWatts", 6, 2, 10000)
        .u("CorrectionTimeLimitInMsec", 8, 4, 1000)
        .u("MangSamplingTimeInSecs", 12, 2, 5);
    struct Thermal {
        uint32_t valid, action, limit, time;
    };
    // Defaults of the first three thermal limits; the remaining 252 entries are expected to be
    // zero.
    const Thermal thermals[] = {{1, 0x40, 14, 1500}, {1, 0x60, 18, 2000}, {1, 0x40, 20, 1800}};
    for (size_t i = 0; i < 255; ++i) {
        const Thermal t = i < 3 ? thermals[i] : Thermal{};
        // The six leading keys fill 14 bytes and each entry takes 5: flag, action, limit and a
        // two-byte time. Entry 254 starts at 1284 and ends at 1289, the record's size.
        const size_t at = 14 + 5 * i;
        fields.in(indexed("DCMIConfiguration/ThermalCfg", i))
            .u8("Valid", at, t.valid)
            .u8("ExceptionAction", at + 1, t.action)
            .u8("TemperatureLimit", at + 2, t.limit)
            .u("ExceptionTime", at + 3, 2, t.time);
    }
    // Six leading keys plus 255 entries of four keys. This guards the list itself: a loop bound
    // changed by mistake stops the test before any comparison.
    ASSERT_EQ(fields.list.size(), 6U + 1020U);
    expectKeys({Dcmicfg_LoadFile, Dcmicfg_SaveFile, 1289}, fields.list);
}

TEST(Keys, SystemInformationBridgeAndGeneric) {
    EXPECT_EQ(SystemInfoSize, 768);
    EXPECT_EQ(BridgeMgmtSHMSize, 33);
    EXPECT_EQ(GenericSize, 75);
    const std::string info = "SystemInfoConfigs/";
    // Three blocks of 256 bytes: encoding, length and a 254-byte text. The default length has to
    // equal that of the default text, 10, 9 and 13, so a changed text needs a changed number.
    expectKeys({SystemInfo_LoadFile, SystemInfo_SaveFile, 768},
               Fields(info + "SysFWVersion")
                   .u8("TypeOfEncoding", 0)
                   .u8("StringLength", 1, 10)
                   .text("SysFWVersionName", 2, 254, "Version1.0")
                   .in(info + "SysName")
                   .u8("TypeOfEncoding_Sys_Name", 256)
                   .u8("StringLength_Sys_Name", 257, 9)
                   .text("SystemName", 258, 254, "Velmarion")
                   .in(info + "PrimaryOSName")
                   .u8("TypeOfEncoding_PrimaryOSName", 512)
                   .u8("StringLength_PrimaryOSName", 513, 13)
                   .text("PrimaryOperatingSystemName", 514, 254, "SUSEServer1.0")
                   .list);

    const std::string bridge = "BridgeManagementConfiguration";
    Fields bridgeFields(bridge);
    // State is loaded through the signed getter, but a save is expected to write the byte without
    // extending its sign, hence the false.
    bridgeFields.signedByte("State", 0, 1, false)
        .u("ICMBAddr", 1, 2, 0x10)
        .u("ICMBProxyAddr", 3, 2, 0x10)
        .u8("IPMBProxyAddr", 5, 0x20)
        .u8("ProxyLUN", 6, 1)
        .in(bridge + "/ICMBStats0")
        .u("RuntCmd", 7, 2)
        .u("BadCmd", 9, 2)
        .u("SpuriousResp", 11, 2)
        .in(bridge + "/ICMBStats1");
    // Ten two-byte counters from 13 end at 33, the size of the record. The order of the names sets
    // both the key order and the positions.
    size_t at = 13;
    for (const char* key : {"Sent", "Received", "OtherAddr", "RuntPkt", "BadChecksum", "UnkType",
                            "NotStart", "Restart", "ArbWins", "ArbLosses"}) {
        bridgeFields.u(key, at, 2);
        at += 2;
    }
    expectKeys({BridgeMgmtSHM_LoadFile, BridgeMgmtSHM_SaveFile, 33}, bridgeFields.list);

    expectKeys({Generic_LoadFile, Generic_SaveFile, 75}, Fields("GenericConfig")
                                                             .u8("CurrentNoUser", 0)
                                                             .u("POHCounterReading", 1, 4)
                                                             .u("SELTimeUTCOffset", 5, 2)
                                                             .u("SDREraseTime", 7, 4)
                                                             .text("TimeZone", 11, 64, "GMT+8")
                                                             .list);
}

TEST(Keys, TriggerEventsAuditAndSmallSettings) {
    const std::pair<size_t, size_t> sizes[] = {
        {TriggerEvtConfigTableSize, 16},
        {SOLTriggerEvtConfigTableSize, 14},
        {LoginAuditConfigSize, 5},
        {ORVConfigSize, 2},
        {VersionConfigSize, 4},
        {SSIConfigSize, 13},
        {PEFRecordDetailsConfigSize, 11},
        {DualImageCfgSize, 1},
        {MiscConfigSize, 133},
        {BondConfigSize, 7},
    };
    for (const auto& [declared, size] : sizes) EXPECT_EQ(declared, size);

    // Both trigger tables start with the same ten one-byte flags and a four-byte Time at 10, which
    // makes 14 bytes. Just the first table has the two recording flags after them, for 16.
    const auto triggers = [](const std::string& section, bool withRecordingFlags) {
        Fields fields(section);
        size_t at = 0;
        for (const char* key : {"CriticalFlag", "NONCriticalFlag", "NONRecoverableFlag",
                                "FanTroubled", "WDTTimeExpire", "SysDConFlag", "SysDCoffFlag",
                                "SysResetFlag", "LPCResetFlag", "SpecDateTime"}) {
            fields.u8(key, at++);
        }
        fields.u("Time", 10, 4);
        if (withRecordingFlags) fields.u8("PreLPCRcdFlag", 14).u8("PreBSODRcdFlag", 15);
        return fields.list;
    };
    expectKeys({TriggerEvtConfigTable_LoadFile, TriggerEvtConfigTable_SaveFile, 16},
               triggers("TriggerEventConfiguration", true));
    expectKeys({SOLTriggerEvtConfigTable_LoadFile, SOLTriggerEvtConfigTable_SaveFile, 14},
               triggers("SOLTriggerEventConfiguration", false));

    expectKeys({LoginAuditConfig_LoadFile, LoginAuditConfig_SaveFile, 5},
               Fields("LoginAuditConfiguration")
                   .u8("WebEventMask", 0)
                   .u8("IPMIEventMask", 1)
                   .u8("TelnetEventMask", 2)
                   .u8("SSHEventMask", 3)
                   .u8("KVMEventMask", 4)
                   .list);
    expectKeys({ORVConfig_LoadFile, ORVConfig_SaveFile, 2},
               Fields("ORVCfg").u8("CircularSEL", 0, 1).u8("CircularSELFlag", 1).list);
    expectKeys({VersionConfig_LoadFile, VersionConfig_SaveFile, 4},
               Fields("VersionCfg").u("Version", 0, 4, 19).list);

    Fields ssi("SSICfg");
    ssi.u("CurrentState", 0, 4).u("CurrentConditions", 4, 4, 2).u8("CurrentPowerLevel", 8);
    // The four address bytes start at 9, right behind CurrentPowerLevel at 8, and fill the record
    // to 13.
    for (size_t j = 0; j < 4; ++j) ssi.u8(indexed("CMMIPAddr", j), 9 + j);
    expectKeys({SSIConfig_LoadFile, SSIConfig_SaveFile, 13}, ssi.list);

    expectKeys({PEFRecordDetailsConfig_LoadFile, PEFRecordDetailsConfig_SaveFile, 11},
               Fields("PEFRecordDetailsConfigurationInformation")
                   .u("LastBMCProcessedEventID", 0, 2, 0xFFFF)
                   .u("LastSWProcessedEventID", 2, 2, 0xFFFF)
                   .u("LastSELRecordID", 4, 2, 0xFFFF)
                   .u("LastProcessedTimestamp", 6, 4)
                   .u8("LastActionDone", 10)
                   .list);
    expectKeys({DualImageCfg_LoadFile, DualImageCfg_SaveFile, 1},
               Fields("DualImageCfg").u8("FwUploadSelector", 0).list);
    // The records are packed: SnmpPort is a two-byte number at the odd position 67, directly after
    // the one-byte SyslogEnable. Alignment padding would move it and the text at 69.
    expectKeys({MiscConfig_LoadFile, MiscConfig_SaveFile, 133},
               Fields("MISCCfg")
                   .text("SyslogHostname", 0, 64, "0.0.0.0")
                   .u("SyslogPort", 64, 2)
                   .u8("SyslogEnable", 66)
                   .u("SnmpPort", 67, 2)
                   .text("TimeZone", 69, 64, "America/New_York")
                   .list);
    expectKeys({BondConfig_LoadFile, BondConfig_SaveFile, 7}, Fields("BondConfig")
                                                                  .u8("Enable", 0)
                                                                  .u8("BondIndex", 1)
                                                                  .u8("BondMode", 2, 1)
                                                                  .u("MiiInterval", 3, 2, 100)
                                                                  .u8("Slaves", 5, 3)
                                                                  .u8("AutoConf", 6, 1)
                                                                  .list);
}

// Six filters of sensor type 1, nine that match anything and point at policies 7 to 15, and
// 25 empty ones.
void addEventFilter(Fields& fields, const std::string& main, uint32_t i) {
    // `offset` is relative to the start of a 20-byte filter entry. Nineteen keys cover it, because
    // EventData1OffsetMask at 9 takes two bytes.
    struct Key {
        const char* name;
        size_t offset, width;
    };
    const Key keys[] = {
        {"FilterConfig", 0, 1},         {"EvtFilterAction", 1, 1},    {"AlertPolicyNum", 2, 1},
        {"EventSeverity", 3, 1},        {"GenIDByte1", 4, 1},         {"GenIDByte2", 5, 1},
        {"SensorType", 6, 1},           {"SensorNum", 7, 1},          {"EventTrigger", 8, 1},
        {"EventData1OffsetMask", 9, 2}, {"EventData1ANDMask", 11, 1}, {"EventData1Cmp1", 12, 1},
        {"EventData1Cmp2", 13, 1},      {"EventData2ANDMask", 14, 1}, {"EventData2Cmp1", 15, 1},
        {"EventData2Cmp2", 16, 1},      {"EventData3ANDMask", 17, 1}, {"EventData3Cmp1", 18, 1},
        {"EventData3Cmp2", 19, 1},
    };
    const uint32_t sensors[] = {0, 1, 0x15, 0x13, 0x14, 0x16};
    // Runs parallel to `keys` and starts at zero. The lists below give the first ten values, up to
    // EventData1OffsetMask; the masks and compare values after it stay zero, as do all values from
    // entry 15 on.
    std::vector<uint32_t> defaults(std::size(keys));
    if (i < 6) {
        // `sensors` has six elements and is read just for entries 0 to 5. The value lands at index
        // 7, which is SensorNum.
        std::ranges::copy(
            std::initializer_list<uint32_t>{0x80, 3, 1, 0x20, 0x20, 0, 1, sensors[i], 0xFF, 0x0800},
            defaults.begin());
    } else if (i < 15) {
        // The policy number is i + 1, so entry 6 points at 7 and entry 14 at 15.
        std::ranges::copy(std::initializer_list<uint32_t>{0, 0x11, i + 1, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                                          0xFF, 0xFFFF},
                          defaults.begin());
    }
    fields.in(indexed(main + "/EvtFilterTblEntry", i));
    for (size_t k = 0; k < std::size(keys); ++k) {
        // Four control bytes come before the table. Entry 39 starts at 784 and ends at 804, where
        // the alert policies begin.
        fields.u(keys[k].name, 4 + 20 * i + keys[k].offset, keys[k].width, defaults[k]);
    }
}

TEST(Keys, PlatformEventFiltering) {
    EXPECT_EQ(PEFConfigSize, 3034);
    const std::string main = "PEFConfigurationInformation";
    Fields fields(main);
    fields.u8("PEFControl", 0, 3)
        .u8("PEFActionGblControl", 1, 0x1F)
        .u8("PEFStartupDly", 2)
        .u8("PEFAlertStartupDly", 3);

    for (uint32_t i = 0; i < 40; ++i) addEventFilter(fields, main, i);
    for (uint32_t i = 0; i < 60; ++i) {
        const size_t at = 804 + 3 * i;
        fields.in(indexed(main + "/AlertPolicyTblEntry", i))
            .u8("AlertNum", at, (i % 15 + 1) * 16)
            .u8("ChannelDestSel", at + 1, 0x10)
            .u8("AlertStingkey", at + 2);
    }
    fields.in(main);
    // Seventeen bytes, from 984 to 1000, so the alert strings start at the odd position 1001.
    for (size_t j = 0; j < 17; ++j) fields.u8(indexed("SystemGUID", j), 984 + j);
    for (size_t i = 0; i < 40; ++i) {
        // An entry is two selector bytes and three texts of 16, together 50. Forty of them end at
        // 3001, where OEMParams starts.
        const size_t at = 1001 + 50 * i;
        fields.in(indexed(main + "/AlertStringEntry", i))
            .u8("EventFilterSel", at)
            .u8("AlertStringSet", at + 1);
        for (size_t j = 0; j < 3; ++j) fields.text(indexed("AlertString", j), at + 2 + 16 * j, 16);
    }
    fields.in(main);
    for (size_t j = 0; j < 32; ++j) fields.u8(indexed("OEMParams", j), 3001 + j);
    fields.u8("NumAlertPolicyEntries", 3033, 4);

    // 4 + 40 * 19 + 60 * 3 + 17 + 40 * 5 + 32 + 1 = 1194 keys.
    ASSERT_EQ(fields.list.size(), 1194U);
    expectKeys({PEFConfig_LoadFile, PEFConfig_SaveFile, 3034}, fields.list);
}

TEST(Keys, Chassis) {
    EXPECT_EQ(ChassisConfigSize, 16);
    // The keys directly under this section are spread among those of its subsections, so the chain
    // returns to it several times. The list keeps load order and can't be grouped by section.
    const std::string main = "ChassisConfiguration";
    // The stand-in's board 0, which no rule names, and customer 0.
    expectKeys({ChassisConfig_LoadFile, ChassisConfig_SaveFile, 16},
               Fields(main)
                   .u8("SysRestartCause", 0)
                   .u8("PowerRestorePolicy", 1, 1)
                   .in(main + "/ChassisPowerState")
                   .u8("PowerState", 2, 0x21)
                   .u8("LastPowerEvent", 3)
                   .u8("MiscChassisState", 4)
                   .u8("FPBtnEnables", 5, 0xF0)
                   .in(main + "/ChassisCapabilities")
                   .u8("CapabilitiesFlags", 6, 4)
                   .u8("FRUInfoAddr", 7, 0x20)
                   .u8("SDRDeviceAddr", 8, 0x20)
                   .u8("SELDeviceAddr", 9, 0x20)
                   .u8("SMDeviceAddr", 10, 0x20)
                   .u8("ChassBridgeFn", 11, 0x20)
                   .in(main)
                   .u8("PowerCycleInterval", 12, 2)
                   .in(main + "/OemBootOpt")
                   .u8("Data1", 13)
                   .u8("Data2", 14)
                   .in(main)
                   .u8("SysPartitionScan", 15)
                   .list);
}

// Positions 0 to 422: the channel, the modem and the alert destinations.
void addSerialChannel(Fields& f, const std::string& main) {
    // Also sets the section for the five enable bytes below, which take positions 2 to 6.
    f.u8("SetInProgress", 0).u8("AuthTypeSupport", 1, 0x17).in(main + "/AuthTypeEnable");
    size_t at = 2;
    for (const char* key : {"Callback", "User", "Operator", "Admin", "oem"}) f.u8(key, at++, 0x11);
    f.in(main)
        .u8("ConnectionMode", 7, 0x85)
        .u8("SessionInactivity", 8, 2)
        .in(main + "/ChannelCallBackCtrl")
        .u8("CallBackEnable", 9, 1)
        .u8("CBCPnegopt", 10, 3)
        .u8("CallBackDes1", 11)
        .u8("CallBackDes2", 12)
        .u8("CallBackDes3", 13)
        .in(main)
        .u8("SessionTermination", 14, 3)
        .in(main + "/IpmiMsgCommSet")
        .u8("FlowCtrl", 15)
        .u8("BitRate", 16, 8)
        .in(main + "/MUXSwitchCtrl")
        .u8("Data1", 17, 0x77)
        .u8("Data2", 18, 8)
        .in(main + "/RingTime")
        .u8("RingDuration", 19)
        .u8("RingDeadTime", 20)
        .in(main);
    // Each text takes 16 bytes, so four of them run from 21 to 84 and ModemEscapeSeq follows at
    // 85.
    for (size_t j = 0; j < 4; ++j) f.text(indexed("ModemInitString", j), 21 + 16 * j, 16);
    f.text("ModemEscapeSeq", 85, 6)
        .text("ModemHangup", 91, 9, "ATH")
        .text("ModemDialCmd", 100, 9, "ATDT")
        .u8("PageBlockOut", 109)
        .text("CommunityString", 110, 19)
        .u8("TotalAlertDest", 129, 5);
    for (size_t i = 0; i < 5; ++i) {
        // Just the first destination has defaults of its own. The other four are zero, although
        // TotalAlertDest is 5 by default.
        const bool first = i == 0;
        f.in(indexed(main + "/DestinationInfo", i))
            .u8("DesType", 130 + 4 * i, first ? 3 : 0)
            .u8("AlertAckTimeout", 131 + 4 * i, first ? 5 : 0)
            .u8("Retries", 132 + 4 * i)
            .u8("DesTypeSpecific", 133 + 4 * i, first ? 0x10 : 0);
    }
    f.in(main).u8("CallRetryInterval", 150);
    for (size_t i = 0; i < 5; ++i) {
        // Two bytes for each destination, 151 to 160. Here too just entry 0 has a default other
        // than zero, its BitRate of 6.
        f.in(indexed(main + "/DestComSet", i))
            .u8("FlowControl", 151 + 2 * i)
            .u8("BitRate", 152 + 2 * i, i == 0 ? 6 : 0);
    }
    f.in(main).u8("TotalDialStr", 161, 5);
    for (size_t i = 0; i < 5; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            // Three pieces of 16 bytes make 48 for each destination. The last one, 4/2, starts at
            // 386 and ends at 402, where TotalDestIP sits.
            f.text(indexed(indexed("DestDialStrings", i), j), 162 + 48 * i + 16 * j, 16);
        }
    }
    f.u8("TotalDestIP", 402, 5);
    for (size_t i = 0; i < 5; ++i) {
        f.in(indexed(main + "/DestAddr", i));
        // Five addresses of four bytes run from 403 to 422, so the second half of the record
        // starts at 423.
        for (size_t j = 0; j < 4; ++j) f.u8(indexed("ip", j), 403 + 4 * i + j);
    }
}

// Positions 423 to 766: TAP paging, terminal mode, PPP and the bad-password policy.
void addSerialAccounts(Fields& f, const std::string& main) {
    // Selects the main section first, because addSerialChannel ends inside DestAddr/4. The two
    // helpers have to run in this order, since the list is also the expected key order.
    f.in(main).u8("TotalTAPAcc", 423, 5);
    for (size_t i = 0; i < 3; ++i) f.u8(indexed("TAPAccountSelector", i), 424 + i);
    for (size_t i = 0; i < 3; ++i) f.text(indexed("TAPPasswd", i), 427 + 8 * i, 8);
    for (size_t i = 0; i < 3; ++i) f.text(indexed("TAPPagerIDStrings", i), 451 + 14 * i, 14);
    for (size_t i = 0; i < 3; ++i) {
        // An entry takes 13 bytes, with the four-byte mask at an offset of 4. Three entries end at
        // 532, where Termconfig starts.
        const size_t entry = 493 + 13 * i;
        f.in(indexed(main + "/TAPServiceSettings", i))
            .u8("TAPConfirmation", entry)
            .text("TAPServiceTypeChars", entry + 1, 3)
            .u("TAPCtrlESCMask", entry + 4, 4, i == 0 ? 0xFFFF : 0)
            .u8("TimeOutParam1", entry + 8)
            .u8("TimeOutParam2", entry + 9)
            .u8("TimeOutParam3", entry + 10)
            .u8("RetryParam1", entry + 11)
            .u8("RetryParam2", entry + 12);
    }
    // ReceiveACCM occurs twice below, at 558 and 566. Its section alone tells the two apart, so
    // the section has to be switched between them.
    f.in(main + "/Termconfig")
        .u8("Data1", 532)
        .u8("Data2", 533, 1)
        .in(main + "/PPPProtocolOptions")
        .u8("SnoopControl", 534)
        .u8("NegControl", 535)
        .u8("NegConfig", 536)
        .in(main)
        .u("PPPPrimaryRMCPPort", 537, 2)
        .u("PPPSecondaryRMCPPort", 539, 2)
        .u8("PPPLinkAuth", 541)
        .text("CHAPName", 542, 16)
        .in(main + "/PPPACCM")
        .u("ReceiveACCM", 558, 4)
        .u("TransmitACCM", 562, 4)
        .in(main + "/PPPSnoopACCM")
        .u("ReceiveACCM", 566, 4)
        .in(main)
        .u8("TotalPPPAcc", 570, 3);
    for (size_t i = 0; i < 3; ++i) f.u8(indexed("PPPAccDialStrSel", i), 571 + i);
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 4; ++j) {
            // Account i takes four bytes from 574 + 4 * i, so the three end at 586, where the user
            // names begin.
            f.u8(indexed(indexed("PPPAccIPAddress", i), j), 574 + 4 * i + j);
        }
    }
    // The account data is stored by member and not by account: all three names, then all domains,
    // then all passwords. Each text has 17 bytes, so the groups start at 586, 637 and 688 and end
    // at 739.
    for (size_t i = 0; i < 3; ++i) f.text(indexed("PPPAccUserNames", i), 586 + 17 * i, 17);
    for (size_t i = 0; i < 3; ++i) f.text(indexed("PPPAccUserDomain", i), 637 + 17 * i, 17);
    for (size_t i = 0; i < 3; ++i) f.text(indexed("PPPAccUserPasswd", i), 688 + 17 * i, 17);
    for (size_t i = 0; i < 3; ++i) f.u8(indexed("PPPAccAuthSettings", i), 739 + i);
    for (size_t i = 0; i < 3; ++i) f.u8(indexed("PPPAccConnHoldTimes", i), 742 + i);
    f.in(main + "/PPPUDPProxyIPHeadData");
    for (size_t j = 0; j < 4; ++j) f.u8(indexed("SrcIPAddress", j), 745 + j);
    for (size_t j = 0; j < 4; ++j) f.u8(indexed("DestIPAddress", j), 749 + j);
    f.in(main).u("PPPUDPProxyTransmitBuffSize", 753, 2).u("PPPUDPProxyReceiveBuffSize", 755, 2);
    for (size_t j = 0; j < 4; ++j) f.u8(indexed("PPPRemoteConsoleIPAdd", j), 757 + j);
    // The two intervals are two-byte numbers at 763 and 765, so the record ends at 767.
    f.in(main + "/BadPasswd")
        .u8("GenEvent", 761, 1)
        .u8("ThreshNum", 762)
        .u("ResetInterval", 763, 2)
        .u("LockoutInterval", 765, 2);
}

TEST(Keys, SerialModem) {
    EXPECT_EQ(SMConfigSize, 767);
    const std::string main = "SerialCfgParams";
    Fields f(main);
    addSerialChannel(f, main);
    addSerialAccounts(f, main);
    ASSERT_EQ(f.list.size(), 194U);
    // The projection counts fields by kind. The number guards against a text entered as a number
    // or the reverse: eight modem and community texts, 15 dial strings, nine for TAP, CHAPName and
    // nine for the PPP accounts.
    ASSERT_EQ(std::ranges::count(f.list, Kind::kStr, &Field::kind), 42);
    expectKeys({SMConfig_LoadFile, SMConfig_SaveFile, 767}, f.list);
}

TEST(Keys, CommandFirewall) {
    EXPECT_EQ(FFCmdConfigTablePosition, 19097);
    EXPECT_EQ(FFCmdConfigTableSize, 765);
    Fields fields("");
    for (size_t i = 0; i < 255; ++i) {
        // The table lies deep inside a larger image and has 255 entries of three bytes, 765 in
        // all.
        const size_t at = 19097 + 3 * i;
        fields.in(indexed("FWFirewallConfiguration/FFCmdConfigTbl", i))
            .u8("NetFn", at, 0xFF)
            .u8("Cmd", at + 1, 0xFF)
            .u8("Config", at + 2);
    }
    // The image runs from 0 to the end of the table, so the 19097 bytes before it are there too,
    // and a load that wrote into them would be reported.
    expectKeys({FFCmdConfigTable_LoadFile, FFCmdConfigTable_SaveFile, 19097 + 765}, fields.list);
}

TEST(Keys, RmcpPlus) {
    EXPECT_EQ(RMCPPlusConfigurationSize, 138);
    // The last value is the one default in which the copies differ: 3 for the first two and 2 for
    // the third.
    const std::tuple<RecordPair, std::string, uint32_t> copies[] = {
        {{RMCPlus1_LoadFile, RMCPlus1_SaveFile, 138}, "RMCPPlus1Configuration", 3},
        {{RMCPlus2_LoadFile, RMCPlus2_SaveFile, 138}, "RMCPPlus2Configuration", 3},
        {{RMCPlus3_LoadFile, RMCPlus3_SaveFile, 138}, "RMCPPlus3Configuration", 2},
    };
    for (const auto& [pair, main, confidentiality] : copies) {
        SCOPED_TRACE(main);
        Fields f(main);
        // Two four-byte booleans fill 0 to 7. The two arrays of 20 bytes after them end at 48,
        // where the algorithm table begins.
        f.boolean("LockKey/0", 0).boolean("LockKey/1", 4);
        for (size_t i = 0; i < 20; ++i) f.u8(indexed("KGHashKey", i), 8 + i);
        for (size_t i = 0; i < 20; ++i) f.u8(indexed("PseudoGenKey", i), 28 + i);
        // Rows match the first index of Algorithm and columns the second. Columns 0, 5 and 6 are
        // zero in each row; in the last row three columns take the copy's own value.
        const uint32_t permitted[3][7] = {
            {0, 14, 14, 14, 14, 0, 0},
            {0, 31, 31, 31, 31, 0, 0},
            {0, 3, confidentiality, confidentiality, confidentiality, 0, 0}};
        for (size_t r = 0; r < 3; ++r) {
            for (size_t c = 0; c < 7; ++c) {
                // Stored row by row: Algorithm/2/6 is at 48 + 14 + 6 = 68, the last byte before
                // PayloadSupport.
                f.u8(indexed(indexed("Algorithm", r), c), 48 + 7 * r + c, permitted[r][c]);
            }
        }
        f.in(main + "/PayloadSupport")
            .u8("StandPldtype1", 69, 3)
            .u8("StandPldtype2", 70)
            .u8("SessStpPldtype1", 71)
            .u8("SessStpPldtype2", 72)
            .u8("OemPldtype1", 73)
            .u8("OemPldtype2", 74);
        // Default types of the nine payload entries. They aren't consecutive, so they can't be
        // derived from the index. Seven bytes for each entry from 75 end at 138.
        const uint32_t types[] = {0, 1, 2, 16, 17, 18, 19, 20, 21};
        for (size_t i = 0; i < 9; ++i) {
            const size_t at = 75 + 7 * i;
            f.in(indexed(main + "/PayloadInfo", i))
                .u8("Type", at, types[i])
                .u8("OemPldIANA/0", at + 1)
                .u8("OemPldIANA/1", at + 2)
                .u8("OemPldIANA/2", at + 3)
                .u8("OemPldID/0", at + 4)
                .u8("OemPldID/1", at + 5)
                .u8("Version", at + 6, 16);
        }
        ASSERT_EQ(f.list.size(), 132U);
        expectKeys(pair, f.list);
    }
}

TEST(Keys, SerialOverLan) {
    EXPECT_EQ(SOLConfigurationSize, 11);
    // The three copies share layout and defaults and differ in their section. Checking each one
    // shows a load or save function tied to the wrong section.
    const std::pair<RecordPair, std::string> copies[] = {
        {{SOL1Config_LoadFile, SOL1Config_SaveFile, 11}, "SOL1Configuration"},
        {{SOL2Config_LoadFile, SOL2Config_SaveFile, 11}, "SOL2Configuration"},
        {{SOL3Config_LoadFile, SOL3Config_SaveFile, 11}, "SOL3Configuration"},
    };
    for (const auto& [pair, section] : copies) {
        SCOPED_TRACE(section);
        expectKeys(pair, Fields(section)
                             .u8("SOLEnable", 0, 1)
                             .u8("SOLAuth", 1, 2)
                             .u("CharAccThresh", 2, 2, 0x600C)
                             .u8("SOLRetryCount", 4, 7)
                             .u8("SOLRetryInterval", 5, 50)
                             .u8("NVBitRate", 6, 10)
                             .u8("VBitRate", 7, 8)
                             .u8("PayldChannel", 8, 1)
                             .u("PayldPortNum", 9, 2, 623)
                             .list);
    }
}

TEST(Keys, Opma) {
    EXPECT_EQ(OPMAConfigurationSize, 1060);
    const std::string main = "OPMAConfiguration";
    Fields f(main);
    // Entries are four bytes apart but have just three one-byte keys. The byte at 4 * i + 3 has
    // none, so a load has to leave it at the filler. Offset is the field that a save sign-extends.
    for (size_t i = 0; i < 256; ++i) {
        f.in(indexed(main + "/SensorOffsetInfo", i))
            .u8("SensorLUN", 4 * i)
            .u8("SensorNo", 4 * i + 1)
            .signedByte("Offset", 4 * i + 2, 0, true);
    }
    f.in(main).u8("SupportedSysCount", 1024);
    // Each pair is two two-byte numbers. Seven of them from 1025 end at 1053, where
    // SystemIdentifier repeats the same two keys under its own section.
    for (size_t j = 0; j < 7; ++j) {
        f.in(indexed(main + "/OPMA_IdPairs", j))
            .u("OemId", 1025 + 4 * j, 2)
            .u("ImplementationId", 1027 + 4 * j, 2);
    }
    f.in(main + "/SystemIdentifier")
        .u("OemId", 1053, 2)
        .u("ImplementationId", 1055, 2)
        .in(main)
        .u8("SysLocalAccessLockout", 1057)
        .u("OPMASpecComplaince", 1058, 2);
    // 256 * 3 for the sensors, one count, 14 for the pairs, two identifiers and two closing keys
    // make 787.
    ASSERT_EQ(f.list.size(), 787U);
    expectKeys({OPMAConfig_LoadFile, OPMAConfig_SaveFile, 1060}, f.list);
}

TEST(Keys, Smtp) {
    EXPECT_EQ(SMTPLANConfigurationSize, 2381);
    const std::pair<RecordPair, std::string> copies[] = {
        {{SMTPConfig1_LoadFile, SMTPConfig1_SaveFile, 2381}, "SMTPLAN1Configuration"},
        {{SMTPConfig2_LoadFile, SMTPConfig2_SaveFile, 2381}, "SMTPLAN2Configuration"},
        {{SMTPConfig3_LoadFile, SMTPConfig3_SaveFile, 2381}, "SMTPLAN3Configuration"},
    };
    for (const auto& [pair, section] : copies) {
        SCOPED_TRACE(section);
        Fields f(section);
        f.u8("EnableDisableSMTP", 0, 1).u8("EnableDisableSmtpAuth", 1);
        for (size_t i = 0; i < 4; ++i) f.u8(indexed("ServerAddr", i), 2 + i);
        for (size_t i = 0; i < 16; ++i) f.u8(indexed("IP6_ServerAddr", i), 6 + i);
        f.text("UserName", 22, 65).text("Passwd", 87, 65).u8("NoofDestinations", 152, 15);
        // Sixteen subjects of 32 bytes end at 665 and sixteen messages of 64 bytes at 1689. The
        // arrays have 16 places, while the default of NoofDestinations is 15.
        for (size_t i = 0; i < 16; ++i) f.text(indexed("Subject", i), 153 + 32 * i, 32);
        for (size_t i = 0; i < 16; ++i) f.text(indexed("Msg", i), 665 + 64 * i, 64);
        f.text("SenderAddr", 1689, 64)
            .text("Servername", 1753, 64)
            .u("SmtpPort", 1817, 2, 25)
            .u("SmtpSecurePort", 1819, 2, 465);
        for (size_t i = 0; i < 16; ++i) f.u8(indexed("UserID", i), 1821 + i);
        // The second server has its own keys from 1837 on. Its addresses and texts follow in the
        // order used for the first, but subjects, messages and user IDs are not repeated.
        f.u8("EnableDisableSMTP2", 1837).u8("EnableDisableSmtp2Auth", 1838);
        for (size_t i = 0; i < 4; ++i) f.u8(indexed("Server2Addr", i), 1839 + i);
        for (size_t i = 0; i < 16; ++i) f.u8(indexed("IP6_Server2Addr", i), 1843 + i);
        f.text("UserName2", 1859, 65)
            .text("Passwd2", 1924, 65)
            .text("Sender2Addr", 1989, 64)
            .text("Server2name", 2053, 64)
            .u("Smtp2Port", 2117, 2, 25)
            .u("Smtp2SecurePort", 2119, 2, 465)
            .text("EncryptedHexPswd", 2121, 130)
            .text("EncryptedHexPswd2", 2251, 130);
        // A failure here leaves the whole test, so the remaining copies are not checked.
        ASSERT_EQ(f.list.size(), 107U);
        expectKeys(pair, f.list);
    }
}

TEST(Keys, NetworkInterfacesAreSavedInRecordOrder) {
    EXPECT_EQ(LanIfcConfigPosition, 37081);
    EXPECT_EQ(LanIfcConfigSize, 84);
    // The stand-in's generation 0 and customer 0: the Ethernet channels are not swapped.
    const auto entry = [](size_t i) { return indexed("LANIfcConfig/LanIfcConfig", i); };
    // Fields are listed as a load asks for them, not by position: Chtype at 37097 comes after
    // Chnum at 37099. The second entry has yet another order, with Chnum and Chtype last.
    Fields f(entry(0));
    f.text("ifname", 37081, 16, "eth0")
        .u8("Enabled", 37098)
        .u8("Chnum", 37099, 1)
        .u8("Chtype", 37097, 1)
        .u8("Ethindex", 37100, 0)
        .u8("Up_Status", 37101)
        .in(entry(1))
        .text("ifname", 37102, 16, "eth1")
        .u8("Enabled", 37119)
        .u8("Ethindex", 37121, 1)
        .u8("Up_Status", 37122)
        .u8("Chnum", 37120, 8)
        .u8("Chtype", 37118, 2);
    const std::tuple<const char*, uint32_t, uint32_t, uint32_t> others[] = {{"bond0", 1, 1, 1},
                                                                            {"wifi0", 3, 1, 3}};
    size_t at = 37123;
    for (const auto& [ifname, type, channel, ethernet] : others) {
        // `at` is 37123 in the first turn, which selects entry 2; after the step of 21 it is 37144
        // and selects entry 3.
        f.in(entry(at == 37123 ? 2 : 3))
            .text("ifname", at, 16, ifname)
            .u8("Chtype", at + 16, type)
            .u8("Enabled", at + 17)
            .u8("Chnum", at + 18, channel)
            .u8("Ethindex", at + 19, ethernet)
            .u8("Up_Status", at + 20);
        at += 21;
    }
    // The true makes expectKeys sort the expected sets by position, since a save of this table
    // goes through the record in order while a load doesn't.
    expectKeys({LANIfcConfig_LoadFile, LANIfcConfig_SaveFile, 37081 + 84}, f.list, true);
}

}  // namespace
