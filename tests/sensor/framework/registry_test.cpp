#include <set>

#include "tests/support/board.hpp"

namespace {

// The device types that board descriptions name, in registry order.
// clang-format off
constexpr const char* kDeviceTypes[DevInfoRows] = {
    /*  0 */ "NONE", "EMC1412", "EXPANDER", "EMC1414",
    /*  4 */ "EMC1414_INLET", "AST2500_TACH", "PSU", "HSC",
    /*  8 */ "NODE_MANAGER", "TPS53641", "AST2500_AVIN", "INA3221",
    /* 12 */ "INA219", "PMC_RAID", "AST2500_FANPWM", "FAN_RPM_SPEED",
    /* 16 */ "SAS_DRIVER", "NVME_SSD", "DEV_HAZEL_RISER", "PECI_DIMM_TEMP",
    /* 20 */ "PECI_CPU_TEMP", "EMC1414_WENLO_CFG", "PCIE_TEMP", "HBM_TEMP",
    /* 24 */ "EXPANDER_TEMP", "AMD_CPU_DIMM_TEMP", "AMD_CPU_Power", "AMD_MEM_Power",
    /* 28 */ "EMC1414_HDD", "TMP112_InletTemp", "NVME_GALEN", "TMP75",
    /* 32 */ "TMP421", "LM90", "ADS7828", "TPS53641_PXE",
    /* 36 */ "PECI_CPU_MSR", "SWITCH_BIRCH", "PCIE_TEMP_MORVA", "INA220",
    /* 40 */ "MP5023", "FPGA_MORVA", "PCIE_ZONE_TOVRAHAZEL", "WRENNA",
    /* 44 */ "NVIDIA_GPU_TEMP", "SINGLE_GPU_POWER", "PCIE_SAS_REDRIVER", "MAX6696",
    /* 48 */ "MP2949", "TMP401", "JBOD", "MCU_FAN",
    /* 52 */ "UMBO_VEXA_TEMP", "KOVA_SARN_TEMP", "MCTP", "unsupport",
};
// clang-format on

// The device types whose device entry reads and writes the chip's registers for the host.
const std::set<uint32_t> kRegisterAccess = {1, 2, 3, 4, 9, 11, 17, 28, 29, 35, 42};

TEST(Registry, BindsEachDeviceTypeInItsRowAndNeverHandsOutANullOperation) {
    for (uint32_t row = 0; row < DevInfoRows; ++row) {
        SCOPED_TRACE(row);
        const DevInfo& driver = g_astDevInfoTbl[row];
        EXPECT_EQ(driver.FuncIndex, row);
        EXPECT_STREQ(driver.szDeviceName, kDeviceTypes[row]);
        for (HalOperation slot : {driver.pfDevInit, driver.pfDevRead, driver.pfDevWrite,
                                  driver.pfSenInit, driver.pfSenRead}) {
            EXPECT_NE(slot, nullptr);
        }
        EXPECT_EQ(driver.pfSenWrite, SIVO_ApiDoNothing);
        const bool access = kRegisterAccess.contains(row);
        EXPECT_EQ(driver.pfDevRead, access ? SIVO_DevI2cRead : SIVO_ApiDoNothing);
        EXPECT_EQ(driver.pfDevWrite, access ? SIVO_DevI2cWrite : SIVO_ApiDoNothing);
    }
}

TEST(Registry, TheFirstAndLastRowsHaveNoDriver) {
    for (const DevInfo& driver : {g_astDevInfoTbl[0], g_astDevInfoTbl[DevInfoUnsupported]}) {
        for (HalOperation slot : {driver.pfDevInit, driver.pfSenInit, driver.pfSenRead}) {
            EXPECT_EQ(slot, SIVO_ApiDoNothing);
        }
        EXPECT_EQ(driver.pfDevPriCfg, nullptr);
        EXPECT_EQ(driver.pfSenPriCfg, nullptr);
    }
}

}  // namespace
