#include "sensor/drivers/expander.h"

#include "standin/cards.hpp"
#include "standin/sensor_services.hpp"
#include "standin/zones.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::fitBackplanes;
using standin::fitted;
using standin::setCurrentCards;
using States = std::vector<uint32_t>;

DeviceXml expander(const char* type) {
    return device(type).via(0xE0, 1).slave(0x98).sensor().reg(0x2A).with("BP_INDEX", 0);
}

States announcedStates() {
    States states;
    for (auto [group, member, state] : standin::sensorServices.presence) {
        if (group == 10 && member == 5) states.push_back(state);
    }
    return states;
}

TEST(ExpanderZone, TheInventorySaysWhetherAndWhereThereIsOne) {
    const Reading absent{-1, HalStatusNotAvail, 0xFF, 0xFF};
    const Reading described = validByte(50), otherSlave = validByte(51), otherPort = validByte(52);
    const struct {
        BoardId id;
        void (*fit)();
        Reading reading;
        States announced;
    } cases[] = {
        {0x02033404, [] { fitBackplanes({fitted(0x20)}); }, absent, {1}},
        {0, [] { fitBackplanes({fitted(0x43)}); }, described, {0}},
        {0,
         [] {
             fitBackplanes({fitted(0x51), {}, fitted(0x83)});
         },
         described,
         {0, 0}},
        {0x01031304,
         [] {
             fitBackplanes({{}, {}, fitted(0x83)});
         },
         otherPort,
         {0}},
        {0, [] { g_stExpanderInfo = fitted('N'); }, otherSlave, {0}},
        {0, [] { g_stExpanderInfo = standin::notFitted('N'); }, absent, {1}},
        {0x01034301,
         [] {
             setCurrentCards({{}, fitted(0x92)});
         },
         described,
         {}},
        {0x01034301, [] { setCurrentCards({fitted(0x92)}); }, absent, {1}},
        {0x01034301,
         [] {
             setCurrentCards({}, {{}, {0, 0x53}});
         },
         absent,
         {1}},
        {0x60051505,
         [] {
             setCurrentCards({}, {{}, {0, 0x53}});
         },
         described,
         {}},
        {0x60051505,
         [] {
             setCurrentCards({{}, fitted(0x92)});
         },
         absent,
         {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(c.id, expander("EXPANDER"));
        board.chip().set(0x2A, {50});
        bus().add({0, 0xD8, {{0xE0, 1}}}).set(0x2A, {51});
        bus().add({0, 0x98, {{0xE0, 4}}}).set(0x2A, {52});
        c.fit();
        EXPECT_EQ(board.read(), c.reading);
        EXPECT_EQ(announcedStates(), c.announced);
        EXPECT_EQ(g_stExpanderInfo.ucPresent, c.reading.result == 0);
    }
    EXPECT_EQ(SIVO_SenExpanderRead(nullptr), -1);
    EXPECT_EQ(announcedStates(), States{3});
}

TEST(Expander, EachReaderJudgesItsRegistersInItsOwnWay) {
    const struct {
        const char* type;
        BoardCard backplane;
        std::map<uint8_t, uint8_t> registers;  // the others do not answer
        Reading reading;
    } cases[] = {
        {"EXPANDER", fitted(0x43), {{0x2A, 0x7E}}, validByte(0x7E)},
        {"EXPANDER", fitted(0x43), {{0x2A, 0x7F}}, failed(HalStatusReadFail, 0)},
        {"EXPANDER", fitted(0x0A), {{0x01, 0x35}, {0x23, 0x30}}, validByte(0x35)},
        {"EXPANDER", fitted(0xEA), {{0x01, 0x35}, {0x23, 0x36}}, validByte(0x36)},
        {"EXPANDER", fitted(0x0A), {{0x01, 0x80}, {0x23, 0x30}}, failed(HalStatusReadFail, 0)},
        {"EXPANDER", fitted(0x0A), {{0x01, 0x35}}, failed(HalStatusReadFail, 0x35)},

        {"EXPANDER_TEMP", fitted(0x42), {{0x2A, 0x90}}, validByte(0x90)},
        {"EXPANDER_TEMP", fitted(0x42), {}, failed(HalStatusWriteFail)},
        {"EXPANDER_TEMP", fitted(0x07), {{0x01, 0x35}, {0x23, 0x30}}, validByte(0x35)},
        {"EXPANDER_TEMP", fitted(0xD9), {{0x01, 0x35}}, validByte(0x35)},
        {"EXPANDER_TEMP", fitted(0xD9), {{0x23, 0x30}}, validByte(0x30)},
        {"EXPANDER_TEMP", fitted(0xD9), {}, failed(HalStatusWriteFail, 0)},
        {"EXPANDER_TEMP", fitted(0xD9), {{0x01, 0x28}, {0x23, 0xFF}}, validByte(0x28)},
        {"EXPANDER_TEMP", fitted(0xD9), {{0x01, 0xFF}, {0x23, 0x28}}, validByte(0x28)},
        {"EXPANDER_TEMP", fitted(0xD9), {{0x01, 0xFF}, {0x23, 0xFF}}, validByte(0xFF)},
        {"EXPANDER_TEMP", fitted(0x0A), {}, failed(HalStatusNotAvail)},
        {"EXPANDER_TEMP", standin::notFitted(0x42), {}, failed(HalStatusNotAvail)},
    };
    for (const auto& c : cases) {
        Board board(expander(c.type));
        fitBackplanes({c.backplane});
        for (uint8_t reg : {0x01, 0x23, 0x2A}) {
            c.registers.contains(reg) ? board.chip().set(reg, {c.registers.at(reg)})
                                      : board.chip().refuse(reg);
        }
        EXPECT_EQ(board.read(0, HalStatusCfgInvalid), c.reading) << "case " << &c - cases;
    }
}

TEST(ExpanderTemperature, AnUnknownBackplaneLeavesTheRequestAlone) {
    Board board(expander("EXPANDER_TEMP"));
    EXPECT_EQ(board.read(0, HalStatusCfgInvalid), rejected(HalStatusCfgInvalid));
}

}  // namespace
