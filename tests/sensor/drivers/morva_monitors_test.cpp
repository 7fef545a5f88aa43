#include "sensor/drivers/morva_monitors.h"

#include "standin/morva.hpp"
#include "standin/shared_data.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

constexpr uint8_t kRegister = 0x21;

// The description's bus and port are not the card's.
struct CardBoard : Board {
    CardBoard(const std::string& type, const std::string& dataType)
        : Board(device(type).bus(1).via(0xE0, 1).slave(0x80).sensor(dataType).reg(kRegister)) {
        g_astPcieSpePreInfo = {0, 1, 0, 12, 1, {0xE0, 0xE2}, {6, 3}};
    }
    standin::RegisterMap& monitor = bus().add({12, 0x80, {{0xE0, 6}}});
};

TEST(MorvaMonitors, ReadEachValueAtTheCardsPlace) {
    const struct {
        const char *type, *dataType;
        Bytes word;
        uint8_t m, exponents;
        uint16_t reading;
        const char* zeroFactor;
    } cases[] = {
        {"INA220",
         "VOLT",
         {0x5D, 0xC2},
         1,
         0xF0,
         120,
         "SIVO_DevIna220VoltRead: Using 0 as divisor! ucMval = 0."},
        {"INA220",
         "CURRENT",
         {0x9C, 0x40},
         3,
         0xE0,
         122,  // 3.68 A
         "SIVO_DevIna220CurrentRead: ucMval == 0!\n"},
        {"INA220",
         "POWER",
         {0x75, 0x30},
         2,
         0x00,
         27,  // 55.2 W
         "SIVO_DevIna220PowerRead: Using 0 as divisor! ucMval = 0."},
        {"MP5023",
         "VOLT",
         {0xFF, 0x0F},
         2,
         0xF0,
         159,  // ten bits: 31.96875 V
         "SIVO_DevMP5023VoltRead: Using 0 as divisor! ucMval = 0."},
        {"MP5023",
         "CURRENT",
         {0x40, 0x01},
         1,
         0x00,
         20,
         "SIVO_DevMP5023CurrentRead: ucMval == 0!\n"},
        {"MP5023",
         "POWER",
         {0x2C, 0x01},
         1,
         0x00,
         44,  // 300 W, cut to a byte
         "SIVO_DevMP5023PowerRead: Using 0 as divisor! ucMval = 0."},
        {"FPGA_MORVA",
         "TEMP",
         {0x00, 0x20},
         8,
         0xD0,
         125,  // 1 V
         "SIVO_SenFPGAVoltRead: Using 0 as divisor! ucMval = 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zeroFactor);
        CardBoard board(c.type, c.dataType);
        board.monitor.set(kRegister, c.word);
        board.info().M_LSB = c.m;
        board.info().ucRBExp = c.exponents;
        EXPECT_EQ(board.read(0, HalStatusReadFail), valid(c.reading));
        EXPECT_EQ(board.route().PortVal[0], 6);

        bus().failTransfer(0);
        EXPECT_EQ(board.read(), rejected(HalStatusWriteFail));
        board.info().M_LSB = 0;
        EXPECT_EQ(board.read(), rejected());
        EXPECT_EQ(loggedAt(DiagCritical), Texts{c.zeroFactor});
    }
}

TEST(MorvaMonitors, AnAbsentCardIsNotTouched) {
    for (const char* type : {"INA220", "MP5023", "FPGA_MORVA"}) {
        CardBoard board(type, "VOLT");
        g_astPcieSpePreInfo.ucPresent = 2;
        EXPECT_EQ(board.read(), rejected(HalStatusNotAvail));
        EXPECT_TRUE(bus().transfers().empty());
        EXPECT_EQ(g_bInitINA220Flag + g_bInitMP5023Flag, 0);
    }
}

TEST(MorvaMonitors, SetUpIsTriedOnceEvenForARefusedDataType) {
    const struct {
        std::string type;
        void (*setWrites)(const std::vector<MorvaWrite>&);
        uint8_t& tried;
    } cases[] = {{"INA220", standin::setIna220Writes, g_bInitINA220Flag},
                 {"MP5023", standin::setMp5023Writes, g_bInitMP5023Flag}};
    for (const auto& c : cases) {
        CardBoard board(c.type, "TEMP");
        c.setWrites({{0x82, {0x00, 0x11, 0x22}}, {0x80, {0x05, 0x33, 0x44}}});
        bus().failTransfer(0);
        EXPECT_EQ(board.read(), rejected(HalStatusNotAvail));
        board.read();
        EXPECT_EQ(bus().transfers().size(), 1U);

        c.tried = 0;
        board.read();
        EXPECT_EQ(c.tried, 1);
        EXPECT_EQ(board.monitor.get(0x05), (Bytes{0x33, 0x44}));
        EXPECT_EQ(loggedAt(DiagCritical),
                  (Texts{"SIVO_Dev" + c.type +
                             "InitCfg Select route failed, bus:12 addr:(e0,0) port:(6,0)",
                         "SIVO_Dev" + c.type + "Init write i2c failed!bus: 12, slave 0x82"}));
    }
}

TEST(MorvaMonitors, RejectBadRequests) {
    Request beyond(0);
    EXPECT_EQ(SIVO_SenIna220Read(nullptr), -1);
    EXPECT_EQ(SIVO_SenIna220Read(&beyond.hal), -1);
    EXPECT_EQ(SIVO_SenMP5023Read(nullptr), -1);
    EXPECT_EQ(SIVO_SenFPGAVoltRead(&beyond.hal), -1);
    EXPECT_EQ(SIVO_DevIna220PowerRead(&beyond.hal, nullptr, 0), -1);
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{" pstHal is NULL", "uiTblIndex is error :0 ",
                     "SIVO_SenMP5023Read pstHal is NULL ", "uiTblIndex is error :0\n",
                     "SIVO_DevIna220PowerRead pstI2cCfg or pstHal is NULL "}));
}

}  // namespace
