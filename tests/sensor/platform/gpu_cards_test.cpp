#include "standin/gpu_cards.hpp"

#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;
using standin::gpuCards;

constexpr std::nullopt_t kFails = std::nullopt;

// With the reading points 0x9E:1, 0x9E:2 and so on.
PcieCardInfo& fitGpu(uint8_t model, size_t pointCount) {
    std::vector<PcieTempReg> points;
    for (uint8_t reg = 1; reg <= pointCount; ++reg) points.push_back({0x9E, reg});
    PcieCardInfo& card = fitCard(10, points);
    card.ucCardType = model;
    return card;
}

TEST(GpuCards, OfPlainRegistersTheHottestGoodPointCounts) {
    const Bytes float41{0xCD, 0xCC, 0x26, 0x42};  // 41.7
    const Bytes float38{0xCD, 0xCC, 0x18, 0x42};  // 38.2
    const Bytes ones(8, 0xFF);
    const struct {
        uint8_t model;
        std::vector<std::optional<Bytes>> points;
        Reading reading;
    } cases[] = {
        {0x19, {float41, float38}, valid(41)},
        {0xA7, {ones, float38}, valid(38)},
        {0x19, {kFails, float38, kFails}, valid(38)},
        {0x19, {ones}, failed(HalStatusReadFail, 0)},
        {0x19, {Bytes{0, 0, 0xC0, 0x7F}, Bytes{0, 0, 0x20, 0xC1}}, valid(0)},  // NaN and -10
        {0x19, {Bytes{0, 0, 0x80, 0x7F}}, valid(0xFF)},                        // infinity
        {0x87, {Bytes{99, 40, 41, 39, 52, 98}}, valid(52)},
        {0x87, {Bytes{0, 0xFF, 0xFF, 0xFF, 0xFF, 0}}, failed(HalStatusReadFail, 0)},
        {0x87, {Bytes{0, 0x30, 0xFF, 0x2A, 0x28, 0}}, valid(0x30)},  // a blank point among good
        {0xBD, {Bytes{4, 0x2F, 0x16, 0, 0}}, valid(56)},             // 5679
        {0xBD, {Bytes{0xFF, 0x2F, 0x16, 0, 0}}, failed(HalStatusReadFail, 0)},
        {0x01, {Bytes{44}, ones, Bytes{200}, Bytes{45}}, valid(200)},
        {0x01, {kFails, kFails}, failed(HalStatusWriteFail, 0)},
        {0x01, {}, failed(0xFF, 0)},
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        fitGpu(c.model, c.points.size());
        auto& chip = bus().add(onCard(0x9E));
        uint8_t reg = 1;
        for (const auto& point : c.points) point ? chip.set(reg++, *point) : chip.refuse(reg++);
        EXPECT_EQ(board.read(0, HalStatusReadFail), c.reading) << "case " << &c - cases;
    }
}

// Neither a chip nor a point that answers all ones has a temperature; when none has one, the
// reading fails.
TEST(GpuCards, AnAnswerOfAllOnesIsNoTemperature) {
    const struct {
        uint8_t model;
        size_t points;
        uint8_t reg;
        std::vector<std::pair<uint8_t, std::deque<Bytes>>> chips;  // the answers, in turn
        Reading reading;
    } cases[] = {
        {0x48, 1, 1, {{0x98, {{40}}}, {0x9A, {{0xFF}}}, {0x9C, {{41}}}, {0x9E, {{42}}}}, valid(42)},
        {0x48,
         1,
         1,
         {{0x98, {{0xFF}}}, {0x9A, {{0xFF}}}, {0x9C, {{0xFF}}}, {0x9E, {{0xFF}}}},
         failed(HalStatusReadFail, 0)},
        {0x83, 2, 0x08, {{0x9E, {{0x2F, 0x16}, {0xFF, 0xFF}}}}, valid(56)},  // 5679
        {0x83, 2, 0x08, {{0x9E, {{0xFF, 0xFF}, {0x2F, 0x16}}}}, valid(56)},
        {0x83, 2, 0x08, {{0x9E, {{0xFF, 0xFF}}}}, failed(HalStatusReadFail, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(cardSensor());
        fitGpu(c.model, c.points);
        for (const auto& [slave, answers] : c.chips) {
            bus().add(onCard(slave)).setSeries(c.reg, answers);
        }
        EXPECT_EQ(board.read(0, HalStatusReadFail), c.reading);
    }
}

// Gives the same answer whatever is written.
struct FixedAnswer : standin::RegisterMap {
    bool write(std::span<const uint8_t> /*bytes*/) override { return true; }
};

TEST(GpuCards, EachModelIsAskedInItsOwnWay) {
    const Bytes raw1350{0x46, 0x05};
    const struct {
        uint8_t model, slave;
        Bytes written, answer;
        Reading reading;
    } cases[] = {
        {0x83, 0x9E, {0x08}, {0x2F, 0x16}, valid(56)},
        {0x96, 0x9E, {1, 0}, {0x0A, 0x00, 0x0B, 0x7F, 0x40, 0x00, 0x0C, 0x40}, valid(49)},
        {0x96, 0x9E, {1, 0}, Bytes(8, 0xFF), failed(HalStatusReadFail, 0)},
        {0x96, 0x9E, {1, 0}, {0x0C, 0x80, 0xFF, 0xFF, 0x0F, 0x00, 0x0A, 0x00}, valid(60)},
        // Only a whole word of ones is blank: 0xFFC0 is 0x3FF, whose low byte is 0xFF.
        {0x96, 0x9E, {1, 0}, {0xFF, 0xC0, 0x0F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, valid(0xFF)},
        {0x39, 0xCC, {0x20}, raw1350, valid(36)},
        {0xBC, 0xCC, {0x20}, {0x46, 0xFD}, valid(36)},  // only eleven bits count
        {0xBE, 0xCC, {0x20}, {0xFF, 0x07}, valid(0)},   // below zero
        {0x39, 0xCC, {0x20}, {0x00, 0x00}, failed(HalStatusReadFail, 0)},
        {0x39, 0xCC, {0x20}, {0xFF, 0xFF}, failed(HalStatusReadFail, 0)},
        {0x84, 0xCC, {0x20}, {0x00, 0x00}, valid(110)},  // the low byte of 366
        {0x84, 0xCC, {0x20}, {0xFF, 0xFF}, failed(HalStatusReadFail, 0)},
        {0xD0, 0x9E, {0x03}, {1, 2, 0x7E, 4}, valid(0x7E)},
        {0xD0, 0x9E, {0x03}, {1, 2, 0x90, 4}, failed(HalStatusReadFail, 0x7F)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(cardSensor());
        fitGpu(c.model, 1);
        bus().add<FixedAnswer>(onCard(c.slave)).set(0, c.answer);
        EXPECT_EQ(board.read(), c.reading);
        EXPECT_EQ(lastTransfer().written, c.written);
        EXPECT_EQ(lastTransfer().readLength, c.answer.size());

        bus().failAll();
        EXPECT_NE(board.read().status, HalStatusValid);
    }
}

TEST(GpuCards, SomeModelsLookBeyondTheirReadingPoint) {
    Board board(cardSensor());
    PcieCardInfo& card = fitGpu(0x8C, 2);
    card.ucTempRegCnt = 1;
    bus().add(onCard(0x9E)).set(1, {0, 0, 0x20, 0x42}).set(2, {0, 0, 0x48, 0x42});  // 40 and 50
    EXPECT_EQ(board.read(), valid(50));

    card.ucCardType = 0x48;
    bus().add(onCard(0x9A)).set(1, {61});
    EXPECT_EQ(board.read(), valid(61));
    bus().failAll();
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0));

    card.ucCardType = 0x84;
    board.route().ucSwitchLevel = 2;
    board.read();
    EXPECT_EQ(lastTransfer().address, onCard(0xCC));
}

TEST(GpuCards, NeverReadsMoreThanFourPointsOrThroughAnInvalidRoute) {
    Board board(cardSensor());
    fitGpu(0x01, 4).ucTempRegCnt = 200;
    board.read();
    EXPECT_EQ(bus().transfers().size(), 5U);  // with the default read

    board.route().ucSwitchLevel = 4;
    EXPECT_EQ(board.read(), failed(HalStatusNotAvail, 0));
}

TEST(GpuCards, OfTwoCodesOneIsEnough) {
    const Bytes degrees36{0x46, 0x05}, degrees48{0x14, 0x05}, degrees170{0x20, 0x03},
        none{0xFF, 0xFF};
    const struct {
        std::optional<Bytes> first, second;
        Reading reading;
    } cases[] = {
        {degrees36, degrees48, valid(48)},    {degrees48, degrees36, valid(48)},
        {degrees36, kFails, valid(36)},       {none, degrees36, valid(36)},
        {degrees170, degrees36, valid(0x7F)}, {kFails, none, failed(HalStatusReadFail, 0)},
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        fitGpu(0x9A, 1);
        auto& chip = bus().add(onCard(0xCC));
        c.first ? chip.set(0x20, *c.first) : chip.refuse(0x20);
        c.second ? chip.set(0x22, *c.second) : chip.refuse(0x22);
        EXPECT_EQ(board.read(), c.reading);
    }
}

TEST(GpuCards, EachMakersServiceGetsItsModelsAndTheLastPointCounts) {
    const Bytes hygonRequest{0x0E, 0, 0, 0, 0x78, 0x38, 0x30, 0x20, 0, 0, 0, 0,
                             0,    0, 4, 0, 0,    0,    0,    0,    4, 0, 0, 0};
    const struct {
        Bytes models;
        const char* service;
        uint8_t slave;
        std::optional<Bytes> arguments;  // empty: the model
        uint32_t answer;
        Reading afterFailure;
        Texts log = {};
    } cases[] = {
        {{0x32, 0x33, 0x9B, 0xA8, 0xCF}, "GetHwGpuCardTemp", 0, {}, 0x700 + 55, failed(0xFF, 0)},
        {{0x40},
         "GPU_Iluvatar_GetInfoBySMBus",
         0x9E,
         Bytes{0x32, 2, 4, 0x1E},
         55,
         failed(1, 55),
         {"[GetGPUTemp]::get temperature failed"}},
        {{0x98, 0x99}, "GPU_GetLynxiSenTemp", 0x9E, {}, 55, failed(1, 0)},
        {{0x9C},
         "GetHYGONGpuInfoBySmb",
         0,
         hygonRequest,
         55999,
         failed(1, 55),
         {"Get Z100 GPU Temp Failed! Opcode[20] Arg[0, 0], iRet[-1]"}},
        {{0x9F, 0xA6},
         "GPU_BIREN_GetTemperatureInfo",
         0x9E,
         Bytes{0},
         0x70000 + 55,
         failed(1, 0),
         {"get index Temperature failed."}},
    };
    for (const auto& c : cases) {
        for (uint8_t model : c.models) {
            SCOPED_TRACE(+model);
            Board board(cardSensor());
            fitGpu(model, 2);
            gpuCards.answers = {c.answer, kFails};
            EXPECT_EQ(board.read(), c.afterFailure);
            EXPECT_EQ(loggedAt(DiagWarning), c.log);
            gpuCards.answers = {kFails, c.answer};
            EXPECT_EQ(board.read(), valid(55));

            const standin::GpuQuery& query = gpuCards.queries.at(0);
            EXPECT_EQ(query.service, c.service);
            EXPECT_EQ(query.address, onCard(c.slave));
            EXPECT_EQ(query.arguments, c.arguments.value_or(Bytes{model}));
        }
    }
}

TEST(GpuCards, AServicesValueOutOfRangeIsAFailure) {
    const struct {
        uint8_t model;
        uint32_t answer;
        Reading reading;
    } cases[] = {
        {0x9C, 126999, valid(126)}, {0x9C, 127500, failed(1, 0)}, {0x9C, 999, failed(1, 0)},
        {0x9F, 0x7F, valid(0x7F)},  {0x9F, 0x100, failed(1, 0)},
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        fitGpu(c.model, 1);
        gpuCards.answers = {c.answer};
        EXPECT_EQ(board.read(), c.reading);
    }
}

TEST(GpuCards, CustomerSixGetsBothResultBytesOfItsEightGpusOnBirch) {
    Board board(boards::kBirch, cardSensor());
    fitGpu(0x32, 1);
    std::memset(g_astZevediGPUTemp, 9, sizeof g_astZevediGPUTemp);
    const auto read = [&](int customer, uint8_t instance, std::optional<uint32_t> answer) {
        standin::identity.customerId = customer;
        board.info().EntityInstance = instance;
        gpuCards.answers = {answer};
        board.read();
    };
    for (uint8_t instance : {6, 7, 14, 15}) read(6, instance, 0x0237);
    read(6, 8, kFails);
    read(8, 9, 0x0237);
    Bytes table(sizeof g_astZevediGPUTemp);
    std::memcpy(table.data(), g_astZevediGPUTemp, table.size());
    EXPECT_EQ(table, (Bytes{0x37, 2, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0x37, 2}));
}

}  // namespace
