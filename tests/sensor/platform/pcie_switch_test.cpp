#include "sensor/platform/pcie_switch.h"

#include "standin/pcie_switch.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::identity;
using standin::PolledSwitch;
using standin::SixProbeSwitch;

DeviceXml switchSensor() {
    return device("SWITCH_BIRCH").bus(3).via(0xE0, 7).slave(0xB0).sensor().number(9);
}

SixProbeSwitch& fitProbed(uint8_t port) {
    return bus().add<SixProbeSwitch>({3, 0xB0, {{0xE0, port}}});
}

// Gives the same answers in turn, whatever it is asked.
class Scripted : public standin::RegisterMap {
public:
    explicit Scripted(std::deque<Bytes> answers) { setSeries(0, std::move(answers)); }
    bool write(std::span<const uint8_t>) override { return true; }
};

TEST(PcieSwitch, ConvertsACodeToDegrees) {
    const std::pair<uint16_t, int> cases[] = {{0, -53},   {200, 3},    {512, 67},  {938, 127},
                                              {939, 128}, {1000, 134}, {1023, 136}};
    for (const auto& [code, degrees] : cases) EXPECT_EQ(calSwitchtmp(code), degrees) << code;
}

TEST(PcieSwitch, SixteenGpusGiveTheWarmestProbeOfTwoSwitches) {
    Board board(boards::kBirch, {switchSensor().with("switch_index", 0), switchSensor()});
    identity.nodeBoardId = 2;
    fitProbed(1).codes = {200, std::nullopt, 200, 200, 200, 512};
    fitProbed(2).codes = {511, 0x7C00 | 200};  // only ten bits are the code
    fitProbed(3).codes = {512};
    fitProbed(4).codes[3] = 1000;

    EXPECT_EQ(board.read(0), valid(67));
    EXPECT_TRUE(logged(DiagCritical, "usSensorNum:9, bus:3, slave_addr:b0\n"));
    EXPECT_EQ(board.route(0).PortVal[0], 2);
    EXPECT_EQ(bus().transfers().size(), 48U);
    const Writes sent = bus().writes();
    for (int probe = 0; probe < 6; ++probe) {
        const uint8_t at = 4 * probe;
        EXPECT_EQ(sent.at(probe), (Bytes{0x03, at, 0x3E, 0xEB, 0, 0, 0, 0x80}));
        EXPECT_EQ(sent.at(6 + probe), (Bytes{0x04, at, 0x3E, 0xEB}));
        EXPECT_EQ(sent.at(12 + probe), (Bytes{0x03, at, 0x3E, 0xEB, 0, 0, 0, 0}));
    }

    EXPECT_EQ(board.read(1), valid(134));
    EXPECT_EQ(board.route(1).PortVal[0], 4);
}

TEST(PcieSwitch, SixteenGpusNeedAValidSampleAndBothSwitches) {
    Board board(boards::kBirchTovra, switchSensor());
    identity.nodeBoardId = 0;
    fitProbed(3);
    SixProbeSwitch& second = fitProbed(4);
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0xCB));
    EXPECT_EQ(board.read(0, HalStatusBpAbsent), failed(HalStatusBpAbsent, 0xCB));

    second.codes[0] = 0;
    EXPECT_EQ(board.read(), valid(0xCB));

    bus().remove({3, 0xB0, {{0xE0, 3}}});
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
}

TEST(PcieSwitch, ASingleSwitchIsOpenedCheckedAndPolled) {
    const struct {
        BoardId id;
        int switchIndex;
        standin::Address address;
        uint8_t secondCheck;
    } cases[] = {
        {boards::kBirch, 0, {3, 0xBA}, 0x04},
        {boards::kBirchTovra, 1, {3, 0xBE}, 0x04},
        {boards::kCedarAmd, 0, {3, 0xB0, {{0xE0, 7}}}, 0x03},
        {boards::kCedarIntel1506, 1, {3, 0xB0, {{0xE0, 7}}}, 0x03},
    };
    for (const auto& c : cases) {
        Board board(c.id, switchSensor().with("switch_index", c.switchIndex));
        identity.customerId = 1;
        bus().add<PolledSwitch>(c.address).temperature = 0x1A80;
        EXPECT_EQ(board.read(), valid(53));
        EXPECT_EQ(board.request().readBuffer[2] | board.request().readBuffer[3], 0);
        EXPECT_EQ(bus().writes(), (Writes{{0x03, 0x00, 0x3C, 0xB3, 0x00, 0x3C, 0xB3, 0x81},
                                          {0x04, 0x00, 0x3C, 0xB3},
                                          {c.secondCheck, 0x40, 0x3C, 0x04},
                                          {0x03, 0x00, 0x3C, 0xB3, 0x00, 0x3C, 0xB3, 0x87},
                                          {0x03, 0x58, 0x3C, 0x40, 0xFF, 0xE7, 0x85, 0x04},
                                          {0x03, 0x58, 0x3C, 0x42, 0x00, 0x00, 0x00, 0x01},
                                          {0x03, 0x58, 0x3C, 0x41, 0x20, 0x06, 0x53, 0xE8},
                                          {0x03, 0x58, 0x3C, 0x40, 0xFF, 0xE7, 0x85, 0x38},
                                          {0x03, 0x58, 0x3C, 0x42, 0x00, 0x00, 0x00, 0x02},
                                          {0x04, 0x58, 0x3C, 0x41}}));
    }
}

TEST(PcieSwitch, ASingleSwitchGetsThreePolls) {
    Board board(boards::kCedarAmd, switchSensor());
    identity.customerId = 1;
    auto& chip = board.chip<PolledSwitch>();
    chip.temperature = 0x1A80;
    chip.busyPolls = 2;
    EXPECT_EQ(board.read(), valid(53));
    chip.busyPolls = 3;
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0));

    bus().failTransfer(5);
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail, 53));
}

TEST(PcieSwitch, ASingleSwitchMustPassBothChecks) {
    const struct {
        uint8_t opened;
        Bytes second;
        Reading expected;
        size_t transfers;
    } cases[] = {
        {0xE1, {0, 0, 0x10, 0}, valid(53), 13},
        {0x11, {0, 0, 0x10, 0}, rejected(), 3},
        {0x01, {0, 0, 0, 0}, rejected(), 5},
    };
    for (const auto& c : cases) {
        Board board(boards::kCedarAmd, switchSensor());
        identity.customerId = 1;
        bus().add<Scripted>(board.address(),
                            std::deque<Bytes>{{0, 0, 0, c.opened}, c.second, {0, 1, 0x1A, 0x80}});
        EXPECT_EQ(board.read(), c.expected);
        EXPECT_EQ(bus().transfers().size(), c.transfers);
    }
}

TEST(PcieSwitch, EndsWithoutATransfer) {
    const struct {
        BoardId id;
        std::optional<uint8_t> node;
        uint32_t customer;
        int level;
        Reading expected;
    } cases[] = {
        {boards::kBirch, std::nullopt, 1, 1, rejected()},
        {boards::kBirch, 1, 0x00, 1, rejected()},
        {boards::kCedarAmd, 1, 0x0C, 1, rejected()},
        {boards::kCedarIntel1507, 1, 1, 1, rejected()},
        {boards::kBirchRibble, 1, 1, 1, validByte(kStale)},
        {boards::kBirch, 2, 1, 4, failed(HalStatusNotAvail, kStale)},
        {boards::kCedarAmd, 1, 1, 4, failed(HalStatusNotAvail, kStale)},
    };
    for (const auto& c : cases) {
        Board board(c.id, switchSensor().level(c.level));
        identity.nodeBoardId = c.node;
        identity.customerId = c.customer;
        EXPECT_EQ(board.read(), c.expected) << &c - cases;
        EXPECT_TRUE(bus().transfers().empty());
    }
}

TEST(PcieSwitch, TheMonitorFlagComesBeforeEveryCheck) {
    Board board(boards::kUley0103, switchSensor());
    standin::clearLog();
    g_iAPMLMonitorFlag = 0;
    EXPECT_EQ(board.read(), rejected());
    EXPECT_EQ(SIVO_SenSwitchRead(nullptr), -1);
    EXPECT_TRUE(standin::logLines().empty());
}

}  // namespace
