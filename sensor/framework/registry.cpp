// Binds each device type of the board description to its driver.
#include "sensor/drivers/ads7828.h"
#include "sensor/drivers/emc_init.h"
#include "sensor/drivers/emc_temperature.h"
#include "sensor/drivers/emc_zones.h"
#include "sensor/drivers/expander.h"
#include "sensor/drivers/fans.h"
#include "sensor/drivers/hot_swap.h"
#include "sensor/drivers/ina219.h"
#include "sensor/drivers/ina3221.h"
#include "sensor/drivers/morva.h"
#include "sensor/drivers/morva_monitors.h"
#include "sensor/drivers/mp2949.h"
#include "sensor/drivers/pcie_redriver.h"
#include "sensor/drivers/psu.h"
#include "sensor/drivers/sas_redriver.h"
#include "sensor/drivers/simple_temperature.h"
#include "sensor/drivers/soc_adc.h"
#include "sensor/drivers/tmp112.h"
#include "sensor/drivers/tps53641.h"
#include "sensor/drivers/tps53641_pxe.h"
#include "sensor/drivers/tps53641_setup.h"
#include "sensor/drivers/vexa.h"
#include "sensor/framework/log.hpp"
#include "sensor/framework/parsers.h"
#include "sensor/framework/sivo.h"
#include "sensor/platform/amd_power.h"
#include "sensor/platform/amd_temperature.h"
#include "sensor/platform/disk_temperature.h"
#include "sensor/platform/dpu.h"
#include "sensor/platform/gpu_readings.h"
#include "sensor/platform/jbod.h"
#include "sensor/platform/ncsi.h"
#include "sensor/platform/node_manager.h"
#include "sensor/platform/nvme_ssd.h"
#include "sensor/platform/nvme_yarra.h"
#include "sensor/platform/pcie_switch.h"
#include "sensor/platform/pcie_temperature.h"
#include "sensor/platform/peci_cpu.h"
#include "sensor/platform/peci_dimm.h"
#include "sensor/platform/riser_zones.h"
#include "sensor/platform/wrenna.h"

namespace {

struct Driver {
    HalOperation deviceInit = SIVO_ApiDoNothing;
    bool registerAccess = false;  // the host may read and write the chip through the device entry
    DevPriCfgParser deviceParser = nullptr;
    HalOperation sensorInit = SIVO_ApiDoNothing;
    HalOperation sensorRead = SIVO_ApiDoNothing;
    SenPriCfgParser sensorParser = nullptr;
};

constexpr DevInfo row(uint32_t index, const char* deviceType, const Driver& driver) {
    return {.FuncIndex = index,
            .szDeviceName = deviceType,
            .pfDevInit = driver.deviceInit,
            .pfDevRead = driver.registerAccess ? SIVO_DevI2cRead : SIVO_ApiDoNothing,
            .pfDevWrite = driver.registerAccess ? SIVO_DevI2cWrite : SIVO_ApiDoNothing,
            .pfDevPriCfg = driver.deviceParser,
            .pfSenInit = driver.sensorInit,
            .pfSenRead = driver.sensorRead,
            .pfSenWrite = SIVO_ApiDoNothing,
            .pfSenPriCfg = driver.sensorParser};
}

}  // namespace

// clang-format off
constinit DevInfo g_astDevInfoTbl[DevInfoRows] = {
    row(0, "NONE", {}),
    row(1, "EMC1412", {
        .deviceInit = SIVO_DevEmc1412Init,
        .registerAccess = true,
        .deviceParser = SIVO_DevEmcxxxxPriCfg,
        .sensorRead = SIVO_SenEmcxxxxRead,
    }),
    row(2, "EXPANDER", {
        .deviceInit = SIVO_DevEmc1412Init,
        .registerAccess = true,
        .deviceParser = SIVO_DevEmcxxxxPriCfg,
        .sensorRead = SIVO_SenExpanderRead,
    }),
    row(3, "EMC1414", {
        .deviceInit = SIVO_DevEmc1414Init,
        .registerAccess = true,
        .deviceParser = SIVO_DevEmcxxxxPriCfg,
        .sensorRead = SIVO_SenEmcxxxxRead,
    }),
    row(4, "EMC1414_INLET", {
        .deviceInit = SIVO_DevEmc1414Init_Inlet,
        .registerAccess = true,
        .deviceParser = SIVO_DevEmcxxxxPriCfg,
        .sensorRead = SIVO_SenInletTempRead,
    }),
    row(5, "AST2500_TACH", {
        .deviceInit = SIVO_DevTachInit,
        .deviceParser = SIVO_DevTachPriCfg,
        .sensorRead = SIVO_SenFanRead,
        .sensorParser = SIVO_SenFanPriCfg,
    }),
    row(6, "PSU", {
        .deviceParser = SIVO_DevPSUPriCfg,
        .sensorRead = SIVO_SenPSURead,
        .sensorParser = SIVO_SenPSUPriCfg,
    }),
    row(7, "HSC", {
        .deviceInit = SIVO_DevADM127XInit,
        .deviceParser = SIVO_DevADM127XPriCfg,
        .sensorRead = SIVO_SenADM127XRead,
        .sensorParser = SIVO_SenADM127XPriCfg,
    }),
    row(8, "NODE_MANAGER", {
        .sensorInit = SIVO_SenNodeManagerInit,
        .sensorRead = SIVO_SenReadPeciWhileMEError,
        .sensorParser = SIVO_SenNodeManagerPriCfg,
    }),
    row(9, "TPS53641", {
        .deviceInit = SIVO_DevTps53641Init,
        .registerAccess = true,
        .deviceParser = SIVO_DevTps53641PriCfg,
        .sensorRead = SIVO_SenTps53641Read,
        .sensorParser = SIVO_SenTps53641PriCfg,
    }),
    row(10, "AST2500_AVIN", {
        .deviceInit = SIVO_SenAst2500AdcInit,
        .sensorRead = SIVO_SenAst2500AdcRead,
        .sensorParser = SIVO_SenAst2500AdcPriCfg,
    }),
    row(11, "INA3221", {
        .deviceInit = SIVO_DevIna3221Init,
        .registerAccess = true,
        .deviceParser = SIVO_DevIna3221PriCfg,
        .sensorRead = SIVO_SenIna3221Read,
        .sensorParser = SIVO_SenIna3221PriCfg,
    }),
    row(12, "INA219", {
        .deviceInit = SIVO_DevINA219Init,
        .sensorRead = SIVO_SenIna219Read,
    }),
    row(13, "PMC_RAID", {
        .sensorRead = SIVO_SenPmcRaidTempRead,
        .sensorParser = SIVO_SenPmcRaidPriCfg,
    }),
    row(14, "AST2500_FANPWM", {
        .sensorRead = SIVO_SenFanSpeedPrecentRead,
    }),
    row(15, "FAN_RPM_SPEED", {
        .sensorRead = SIVO_SenFanSpeedRPMRead,
    }),
    row(16, "SAS_DRIVER", {
        .deviceInit = SIVO_DevSASDrvInit,
    }),
    row(17, "NVME_SSD", {
        .registerAccess = true,
        .deviceParser = SIVO_DevNVMESSDPriCfg,
        .sensorInit = SIVO_SenNvmeInit,
        .sensorRead = SIVO_SenNVMERead,
        .sensorParser = SIVO_SenNVMESSDPriCfg,
    }),
    row(18, "DEV_HAZEL_RISER", {
        .deviceParser = SIVO_DevRiserZoneCfg,
        .sensorInit = SIVO_SenRiserInit,
        .sensorRead = SIVO_SenRiserRead,
    }),
    row(19, "PECI_DIMM_TEMP", {
        .sensorRead = SIVO_SenPeciDimmTempRead,
        .sensorParser = SIVO_SenPECIDIMMTempPriCfg,
    }),
    row(20, "PECI_CPU_TEMP", {
        .sensorRead = SIVO_SenPeciCPUTempRead,
        .sensorParser = SIVO_SenPECICPUTempPriCfg,
    }),
    row(21, "EMC1414_WENLO_CFG", {
        .deviceInit = SIVO_DevEmc1414_Wenlo_Init,
    }),
    row(22, "PCIE_TEMP", {
        .sensorRead = SIVO_SenPCIETempRead,
        .sensorParser = SIVO_SenPCIEPriCfg,
    }),
    row(23, "HBM_TEMP", {
        .sensorRead = SIVO_GpuHBMTempRead,
    }),
    row(24, "EXPANDER_TEMP", {
        .sensorRead = SIVO_SenExpanderTempRead,
        .sensorParser = SIVO_SenExpanderPriCfg,
    }),
    row(25, "AMD_CPU_DIMM_TEMP", {
        .sensorRead = SIVO_SenAMDRead,
    }),
    row(26, "AMD_CPU_Power", {
        .sensorRead = CPUPowerRead_Zavok,
    }),
    row(27, "AMD_MEM_Power", {
        .sensorRead = MEMPowerRead_Zavok,
    }),
    row(28, "EMC1414_HDD", {
        .deviceInit = SIVO_DevEmc1414Init,
        .registerAccess = true,
        .sensorRead = SIVO_SenEMC1414FrontHDDZoneRead,
    }),
    row(29, "TMP112_InletTemp", {
        .deviceInit = SIVO_DevEmc1414Init,
        .registerAccess = true,
        .sensorInit = SIVO_SenTMP112Init,
        .sensorRead = SIVO_SenTMP112Read,
    }),
    row(30, "NVME_GALEN", {
        .sensorInit = NVMeTempInit_Yarra,
        .sensorRead = NVMeTempRead_Yarra,
        .sensorParser = SIVO_SenNVMEYarraPriCfg,
    }),
    row(31, "TMP75", {
        .sensorRead = SIVO_SenTMP75Read,
    }),
    row(32, "TMP421", {
        .sensorRead = SIVO_SenTMP421Read,
    }),
    row(33, "LM90", {
        .sensorRead = SIVO_SenLM90Read,
    }),
    row(34, "ADS7828", {
        .sensorInit = SIVO_SenADS7828Init,
        .sensorRead = SIVO_SenADS7828Read,
        .sensorParser = SIVO_SenAds7828PriCfg,
    }),
    row(35, "TPS53641_PXE", {
        .registerAccess = true,
        .sensorRead = SIVO_SenTps53641PxeRead,
        .sensorParser = SIVO_SenTps53641PxePriCfg,
    }),
    row(36, "PECI_CPU_MSR", {
        .sensorRead = SIVO_SenPeciCPUMSRRead,
        .sensorParser = SIVO_SenPECICPUMSRPriCfg,
    }),
    row(37, "SWITCH_BIRCH", {
        .sensorRead = SIVO_SenSwitchRead,
        .sensorParser = SIVO_SenSwitchPriCfg,
    }),
    row(38, "PCIE_TEMP_MORVA", {
        .sensorRead = SIVO_SenEmcMorvaRead,
    }),
    row(39, "INA220", {
        .sensorRead = SIVO_SenIna220Read,
    }),
    row(40, "MP5023", {
        .sensorRead = SIVO_SenMP5023Read,
    }),
    row(41, "FPGA_MORVA", {
        .sensorRead = SIVO_SenFPGAVoltRead,
    }),
    row(42, "PCIE_ZONE_TOVRAHAZEL", {
        .deviceInit = SIVO_DevEmc1414Init,
        .registerAccess = true,
        .deviceParser = SIVO_DevEmcxxxxPriCfg,
        .sensorRead = SIVO_SenPCIeZoneRead_TovraHazel,
    }),
    row(43, "WRENNA", {
        .sensorRead = SIVO_WRENNA_SenRead,
        .sensorParser = SIVO_WrennaSenSlotNumPriCfg,
    }),
    row(44, "NVIDIA_GPU_TEMP", {
        .sensorRead = SIVO_SenDeltaReadTemp,
        .sensorParser = SIVO_SenDeltaPriCfg,
    }),
    row(45, "SINGLE_GPU_POWER", {
        .sensorRead = SIVO_SingleGpuPowerRead,
    }),
    row(46, "PCIE_SAS_REDRIVER", {
        .deviceInit = SIVO_DevRedrvInit,
    }),
    row(47, "MAX6696", {
        .sensorRead = SIVO_SenMax6696Read,
        .sensorParser = SIVO_Max6696SenChannelNumPriCfg,
    }),
    row(48, "MP2949", {
        .sensorRead = SIVO_SenMP2949Read,
        .sensorParser = SIVO_Mp2949SenPageNumPriCfg,
    }),
    row(49, "TMP401", {
        .sensorRead = SIVO_SenTMP401Read,
    }),
    row(50, "JBOD", {
        .sensorRead = SIVO_SenJBODRead,
    }),
    row(51, "MCU_FAN", {
        .sensorRead = SIVO_SenCedarAMDMcuFanRead,
    }),
    row(52, "UMBO_VEXA_TEMP", {
        .sensorRead = SIVO_SenEmcUMBOVEXARead,
    }),
    row(53, "KOVA_SARN_TEMP", {
        .sensorRead = SIVO_SenSarnTempGet,
    }),
    row(54, "MCTP", {
        .sensorRead = SIVO_SenNCSIOverMCTPRead,
    }),
    row(55, "unsupport", {}),
};
// clang-format on

int SIVO_ApiDoNothing(Hal* /*pstHal*/) { return 0; }

int SIVO_CheckDevInfoMap() {
    for (uint32_t position = 0; position < DevInfoRows; ++position) {
        const DevInfo& driver = g_astDevInfoTbl[position];
        if (driver.FuncIndex != position) {
            SIVO_LOG(DiagCritical,
                     "FuncIndex %d is not match with g_astDevInfoTbl,*szDeviceName:%s\n", position,
                     driver.szDeviceName);
            return -1;
        }
    }
    return 0;
}
