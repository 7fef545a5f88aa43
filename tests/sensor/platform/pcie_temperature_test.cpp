#include "sensor/platform/pcie_temperature.h"

#include "sensor/framework/numbers.hpp"
#include "standin/gpu_cards.hpp"
#include "standin/pcie_card_services.hpp"
#include "standin/sensor_services.hpp"
#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;

TEST(PcieTemperature, ReadsTheLastFittedCardWithTheSensorsNumber) {
    Board board(cardSensor());
    EXPECT_EQ(board.read(0, HalStatusCfgInvalid), failed(HalStatusCfgInvalid, kStale));

    fitPlainCard({{0x98, 1}});
    fitPlainCard({{0x98, 2}});
    fitPlainCard({{0x98, 3}}).bPresent = 2;
    fitPlainCard({{0x98, 4}}).ucSensorNum = 0x81;
    bus().add(onCard(0x98)).set(1, {41}).set(2, {32}).set(3, {43}).set(4, {44});
    EXPECT_EQ(board.read(), validByte(32));
    EXPECT_EQ(bus().transfers().size(), 2U);
    EXPECT_EQ(board.read(0, HalStatusWriteFail), failed(HalStatusWriteFail, 32));

    board.route().ucSwitchLevel = 4;
    EXPECT_EQ(board.read(), failed(HalStatusNotAvail));
}

TEST(PcieTemperature, TheDiskServiceHasTheFirstWordAndTheStorageServiceTheLast) {
    Board board(cardSensor());
    fitCard(18, {{0x98, 1}});
    standin::storageCardTemperatures["PCIE1"] = 58;
    EXPECT_EQ(board.read(), validByte(58));
    EXPECT_EQ(standin::logTexts(standin::LogLine::kTrace),
              (Texts{"SenPCIETempRead start, g_iPcieCardSum =1.", "usSensorNum =128.",
                     "get pcieInfo in g_astAllPcieCardInfo[0].",
                     "get Temp default , SIVO_DevI2cSwitchLine : Temp =165, status_code =2.",
                     "stPcieCardInfo.bNeed = 1.", "ucTypeConversion = 18.",
                     "get Temp default + Conversion,  : Temp =165, status_code =2.",
                     "get Temp form Storage , GetPCIETempOfStorage : Temp =58, status_code =2.",
                     "get Temp default + Conversion +  Storage: Temp =58, status_code =0.",
                     "get Temp end : Temp =58, status_code =0."}));

    standin::sensorServices.nvmeTemperatures["PCIE1"] = 37;
    EXPECT_EQ(board.read(0, HalStatusReadFail), valid(37));
}

TEST(PcieTemperature, AMethodWithoutAValueNeverPassesTheOldByteOffAsValid) {
    constexpr uint8_t kNoMethod = 0;  // as a bNeed
    const struct {
        uint8_t conversion, need = 1;
    } cases[] = {{4}, {5}, {6}, {7}, {11}, {14}, {18}, {10, kNoMethod}};
    for (const auto& c : cases) {
        SCOPED_TRACE(+c.conversion);
        Board board(cardSensor());
        board.route().ucSwitchLevel = 3;
        const auto fit = [&]() -> PcieCardInfo& {
            PcieCardInfo& card = fitCard(c.conversion);
            std::strcpy(card.szCardName, "Intel_VC_FEC");
            card.bNeed = c.need;
            return card;
        };
        PcieCardInfo& card = fit();
        EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
        EXPECT_EQ(board.read(0, HalStatusNotAvail), failed(HalStatusNotAvail));

        // What a default read has found stands, the card's own or an earlier row's.
        card.astTempReg[0] = {0x98, 1};
        bus().add({5, 0x98, board.address().path}).set(1, {44});
        EXPECT_EQ(board.read(), validByte(44));
        fit();
        EXPECT_EQ(board.read(), validByte(44));
    }
}

TEST(PcieTemperature, MirrorSensorsGiveTheFirmwaresReadingAndTheCardSensorsEarlierStatus) {
    for (const auto& [customer, name] : {std::pair{6, "DROSK-GPU 2"}, {8, "FENLA-GPU 2"}}) {
        Board board({cardSensor(name), cardSensor()});
        standin::identity.customerId = customer;
        g_iPcieCardSum = 260;
        g_astAllPcieCardInfo[254].ucSensorNum = 0x55;
        g_BMCInfo[0].astSensor[0x55].ucReading = 71;
        standin::gpuCards.rows = {{1, 254}, {2, 255}, {3, -1}};
        board.info(0).EntityInstance = 0xD1;
        board.info(1).EntityInstance = 255;

        board.read(1, HalStatusWriteFail);
        EXPECT_EQ(board.read(0), failed(HalStatusWriteFail, 71));
        board.read(1);
        EXPECT_EQ(board.read(0, HalStatusReadFail), validByte(71));

        for (uint8_t instance : {0xCF, 0xD2, 0xD3}) {
            board.info(0).EntityInstance = instance;
            EXPECT_EQ(board.read(0), rejected());
        }
        g_iPcieCardSum = 254;
        board.info(0).EntityInstance = 0xD1;
        EXPECT_EQ(board.read(0), rejected());
        EXPECT_EQ(loggedAt(DiagWarning),
                  (Texts{"GetGpuTemp EntiryInstance = 207 is invalid!",
                         "GetGpuTemp iIdx = 255 is invalid!", "GetGpuTemp iIdx = -1 is invalid!",
                         "GetGpuTemp iIdx = 254 is invalid!"}));

        standin::identity.customerId = 14 - customer;  // the other one's: an ordinary sensor
        EXPECT_EQ(board.read(0).result, 0);
    }
}

TEST(PcieTemperature, KovaGpusGetTheirCardsOffsetDownToTheFloor) {
    const struct {
        int32_t offset;
        uint8_t raw, enable, ignore, reading;
    } cases[] = {
        {-8, 60, 1, 0, 52}, {-40, 60, 1, 0, 35}, {INT32_MAX, 60, 1, 0, 59},
        {5, 0, 1, 0, 0},    {5, 60, 2, 0, 60},   {5, 60, 1, 1, 60},
    };
    for (const auto& c : cases) {
        Board board(boards::kUley1304, cardSensor("KOVA-GPU 9"));
        standin::identity.customerId = 1;
        PcieCardInfo& card = fitCard(2, {{0x9E, 0}});
        sivo::storeU32(card.iTempOffset, c.offset);
        card.bTempOffsetEnable = c.enable;
        card.bTempOffsetIgnore = c.ignore;
        bus().add(onCard(0x9E)).set(0, {c.raw});
        EXPECT_EQ(board.read(), valid(c.reading));

        card.ucTypeConversion = 10;
        EXPECT_EQ(board.read(), valid(c.raw));
    }
}

TEST(PcieTemperature, OnAlderTheInformationServiceSpeaksForThreeGpuModels) {
    for (uint8_t model : {0x8F, 0xC2, 0xCE}) {
        Board board(boards::kAlder, cardSensor());
        fitCard(2).ucCardType = model;
        g_astAllPcieCardInfo[0].ucCardIndex = 4;
        g_astAllPcieCardInfo[0].ucSlotNum = 9;
        standin::gpuCards.temperatures[4] = 66;
        EXPECT_EQ(board.read(), valid(66));

        standin::gpuCards.temperatures.clear();
        standin::storageCardTemperatures["PCIE1"] = 58;
        EXPECT_EQ(board.read(), rejected(HalStatusWriteFail));
        EXPECT_EQ(loggedAt(DiagWarning),
                  Texts{"get GPU info failed! g_astAllPcieCardInfo[uiPcieCnt].ucSlotNum:9"});
    }
}

TEST(PcieTemperature, FennelFallsBackOnPortOneForGoodAndHasAFloor) {
    Board board(boards::kFennel, cardSensor());
    fitCard(10, {{0x98, 0}});
    bus().add(onCard(0x98)).set(0, {20});
    bus().add({5, 0x98, {{0xE0, 1}}}).set(0, {48});
    EXPECT_EQ(board.read(), valid(35));
    EXPECT_EQ(board.route().PortVal[0], 3);

    bus().remove(onCard(0x98));
    EXPECT_EQ(board.read(), valid(48));
    EXPECT_EQ(board.route().PortVal[0], 1);

    bus().failAll();
    bus().clearTransfers();
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail, 35));
    EXPECT_EQ(bus().transfers().size(), 2U);  // the default read and the method's, once
}

TEST(PcieTemperature, RejectsBadRequests) {
    Board board(cardSensor());
    Request beyond(1);
    EXPECT_EQ(SIVO_SenPCIETempRead(nullptr), -1);
    EXPECT_EQ(SenPCIETempRead(&beyond.hal, nullptr), -1);
    EXPECT_EQ(SIVO_SenPCIETempRead(&beyond.hal), -1);
    EXPECT_EQ(SenPCIETempRead(&beyond.hal, &board.sensor()), -1);
    EXPECT_EQ(
        loggedAt(DiagCritical),
        (Texts{"pstSensorProperty or pstHal is NULL\n", "pstSensorProperty or pstHal is NULL\n",
               "uiTblIndex is error :1\n", "uiTblIndex is error :1\n"}));
}

TEST(InterNameChange, KeepsOneOfTheTwoSlotNumbers) {
    const struct {
        const char* text;
        int index, result;
        const char* name;
    } cases[] = {
        {"PCI_3-2", 0, 0, "PCI_3"}, {"PCI_3-2", 1, 0, "PCI_2"}, {"PCI_5", 1, 0, "PCI_0"},
        {"OCP_5", 0, 0, "PCI_0"},   {"PCI_3-2", 2, -1, "old"},  {"PCI_3-2", -1, -1, "old"},
        {nullptr, 0, -1, "old"},
    };
    for (const auto& c : cases) {
        Request request;
        std::strcpy(request.info.SensorName, "old");
        EXPECT_EQ(InterNameChange(&request.hal, c.text, c.index), c.result);
        EXPECT_STREQ(request.info.SensorName, c.name);
    }
    EXPECT_EQ(InterNameChange(nullptr, "PCI_3-2", 0), -1);
}

}  // namespace
