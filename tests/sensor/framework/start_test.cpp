#include "sensor/drivers/simple_temperature.h"
#include "standin/reset.hpp"
#include "standin/sensor_services.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

void expectEmptyTables() {
    EXPECT_EQ(SIVO_GetTotalSensors(), 0);
    EXPECT_EQ(SIVO_GetTotalDevices(), 0);
    EXPECT_EQ(SIVO_GetSensorsTblEntry(0), nullptr);
    EXPECT_EQ(SIVO_GetDevicesTblEntry(0), nullptr);
}

TEST(Start, BuildsBothTablesWithoutTouchingABus) {
    Board board(device("tmp75")
                    .with("device_id", 7)
                    .with("device_instance", 3)
                    .sensor()
                    .sensor()
                    .number(0x21)
                    .with("sensor_instance", 4));
    ASSERT_EQ(SIVO_GetTotalSensors(), 2);
    ASSERT_EQ(SIVO_GetTotalDevices(), 1);
    EXPECT_TRUE(bus().transfers().empty());

    const TblEntry& sensor = *SIVO_GetSensorsTblEntry(1);
    EXPECT_EQ(
        std::tuple(sensor.usInstance, sensor.usSensorNum, sensor.usDeviceId, sensor.uiCfgSize),
        std::tuple(4, 0x21, 7, sizeof(SensorCfg)));
    EXPECT_EQ(std::tuple(sensor.pfRead, sensor.pfWrite, sensor.pfInit),
              std::tuple(&SIVO_SenTMP75Read, &SIVO_ApiDoNothing, &SIVO_ApiDoNothing));
    const TblEntry& chip = *SIVO_GetDevicesTblEntry(0);
    EXPECT_EQ(std::tuple(chip.usInstance, chip.usSensorNum, chip.usDeviceId, chip.uiCfgSize),
              std::tuple(3, 0xFFFF, 7, sizeof(DevCfg)));
    EXPECT_EQ(board.sensor(1).pstDevCfg, chip.pvCfg);
    EXPECT_EQ(SIVO_GetSensorsTblEntry(2), nullptr);
    EXPECT_EQ(SIVO_GetDevicesTblEntry(-1), nullptr);

    const std::string path = *standin::identity.customerFolder + "/sensor_cfg.xml";
    EXPECT_EQ(loggedAt(DiagInfo), (Texts{"SIVO_Init\n", "XMLFILE: " + path + "\n",
                                         "g_iTotalDevs:1\n", "g_iTotalSens:2\n"}));
    EXPECT_EQ(loggedAt(DiagDebug), (Texts{"i: 0, iSensorCnt:2\n",
                                          "uiTblIndex:0, sensor_number:255, szDeviceName:TMP75\n",
                                          "uiTblIndex:1, sensor_number:33, szDeviceName:TMP75\n",
                                          "uiTblIndex:0, szDeviceName:TMP75\n"}));
    for (const standin::LogLine& line : standin::logLines()) EXPECT_EQ(line.source, "ast2500evb");

    SIVO_Exit();
    EXPECT_EQ(loggedAt(DiagInfo).back(), "SIVO_Exit\n");
    expectEmptyTables();
}

TEST(Start, AnUnknownDeviceTypeGetsOperationsThatDoNothing) {
    Board board(device("TMP750").sensor().sensor());
    EXPECT_EQ(board.deviceRecord().FuncIndex, 55U);
    EXPECT_EQ(SIVO_GetSensorsTblEntry(1)->pfRead, SIVO_ApiDoNothing);
    EXPECT_TRUE(logged(DiagInfo, "sensor table index 1 api is unsupport\n"));
    EXPECT_TRUE(logged(DiagInfo, "device table index 0 api is unsupport\n"));
}

TEST(Start, WithoutACustomerFolderSucceedsWithEmptyTables) {
    EXPECT_EQ(SIVO_Init(42), 0);
    EXPECT_EQ(standin::identity.customerFolderArgument, 42);
    expectEmptyTables();
    SIVO_Exit();
}

TEST(Start, StopsAtAnInconsistentRegistry) {
    g_astDevInfoTbl[7].FuncIndex = 8;
    EXPECT_EQ(SIVO_Init(0), -1);
    g_astDevInfoTbl[7].FuncIndex = 7;
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"FuncIndex 7 is not match with g_astDevInfoTbl,*szDeviceName:HSC\n",
                     "SIVO Check g_astDevInfoTbl failed \n"}));
    EXPECT_EQ(loggedAt(DiagInfo), Texts{"SIVO_Init\n"});
}

TEST(Start, ABrokenDescriptionLeavesEmptyTablesAndSaysWhy) {
    const TempFolder folder;
    const std::string path = folder.path() + "/sensor_cfg.xml";
    const std::string group = device("TMP75").sensor().xml();
    const struct {
        std::optional<std::string> content;
        Texts reasons;
    } cases[] = {
        {std::nullopt, {"fopen " + path + " failed\n"}},
        {"", {path + " pstDoc is NULL\n"}},
        {"<b>" + group.substr(0, 60), {path + " pstDoc is NULL\n"}},
        {"<b/>", {"g_iTotalDevs:0 is error\n", "SIVO get device config failed\n"}},
        {"<b>" + group + "<g/></b>",
         {"xml get child[1] device failed\n", "SIVO get device config failed\n"}},
        {"<b>" + group + "</b>", {"SIVO get sensor config failed\n"}},
    };
    for (auto [content, reasons] : cases) {
        standin::reset();
        standin::identity.customerFolder = folder.path();
        standin::sensorServices.refusesLocations = true;
        if (content) folder.write("sensor_cfg.xml", *content);

        EXPECT_EQ(SIVO_Init(0), -1);
        reasons.push_back("SIVO load customer xml file failed\n");
        reasons.push_back("SIVO genrate device sensor failed\n");
        EXPECT_EQ(loggedAt(DiagCritical), reasons);
        expectEmptyTables();
    }
}

TEST(Start, AGroupNeedsNoSensorsAndOnlyAnI2cDeviceHasARoute) {
    const TempFolder folder;
    folder.write(
        "sensor_cfg.xml",
        "<b><g><device><device_type>TMP75</device_type><i2c_bus_num>3</i2c_bus_num></device></g>"
        "<g><device><device_type>HSC</device_type><i2c_bus_num>3</i2c_bus_num>"
        "<i2c_device_slave1>0x20</i2c_device_slave1></device></g>"
        "<g><device><device_type>TMP75</device_type><device_connect_type>i2c</device_connect_type>"
        "<i2c_bus_num>3</i2c_bus_num></device></g></b>");
    standin::identity.customerFolder = folder.path();
    ASSERT_EQ(SIVO_Init(0), 0);
    EXPECT_EQ(SIVO_GetTotalSensors(), 0);
    EXPECT_TRUE(logged(DiagInfo, "failed get i 0\n "));

    const auto& plain = *static_cast<DevCfg*>(SIVO_GetDevicesTblEntry(0)->pvCfg);
    EXPECT_EQ(std::tuple(plain.uiConnectType, plain.stI2cCfg.ucBusNum, plain.stI2cCfg.PortVal[0]),
              std::tuple(2U, 0, 0));
    const I2cCfg& pmbus = static_cast<DevCfg*>(SIVO_GetDevicesTblEntry(1)->pvCfg)->stI2cCfg;
    EXPECT_EQ(std::tuple(pmbus.ucBusNum, pmbus.ucDeviceSlaveCnt, pmbus.ucDeviceSlave[0]),
              std::tuple(3, 1, 0x20));
    const auto& lowerCase = *static_cast<DevCfg*>(SIVO_GetDevicesTblEntry(2)->pvCfg);
    EXPECT_EQ(std::tuple(lowerCase.uiConnectType, lowerCase.stI2cCfg.ucBusNum,
                         lowerCase.stI2cCfg.PortVal[0]),
              std::tuple(1U, 3, 1));
    SIVO_Exit();
}

}  // namespace
