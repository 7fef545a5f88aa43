// sivo-bench: the work whose cost scripts/bench measures, one kind of work a run.
//
// Run under callgrind with --collect-atstart=no: only what lies between the two toggles of
// `Measured` is counted. The program itself prints what callgrind cannot see: the transfers, and
// the allocations whose caller is in libsivo.so.
#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#if __has_include(<glib.h>)
#include <glib.h>
#define SIVO_BENCH_GLIB 1
#endif

#include <expat.h>

#include "config/lan/lan.h"
#include "examples/monitor.hpp"
#include "examples/simulation/boards.hpp"
#include "standin/board.hpp"
#include "standin/i2c_bus.hpp"
#include "standin/reset.hpp"

// ---- Allocations made by the library itself

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void __libc_free(void* pointer);
}

namespace {

uintptr_t g_libraryStart = 0;
uintptr_t g_libraryEnd = 0;
bool g_counting = false;
unsigned g_libraryAllocations = 0;

void countIfFromLibrary(void* caller) {
    const auto address = reinterpret_cast<uintptr_t>(caller);
    if (g_counting && address >= g_libraryStart && address < g_libraryEnd) ++g_libraryAllocations;
}

int findLibrary(dl_phdr_info* info, size_t, void*) {
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libsivo.so")) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        g_libraryStart = info->dlpi_addr + segment.p_vaddr;
        g_libraryEnd = g_libraryStart + segment.p_memsz;
    }
    return 1;
}

}  // namespace

extern "C" {
void* malloc(size_t size) {
    countIfFromLibrary(__builtin_return_address(0));
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    countIfFromLibrary(__builtin_return_address(0));
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, size_t size) {
    countIfFromLibrary(__builtin_return_address(0));
    return __libc_realloc(pointer, size);
}
void free(void* pointer) { __libc_free(pointer); }
}

namespace {

// What the run reports beside callgrind's counts.
struct Tally {
    unsigned transfers = 0;
    unsigned allocations = 0;
};

// Counts what runs inside, for callgrind and for the tally.
template <typename Work>
Tally measured(Work&& work) {
    const size_t transfersBefore = standin::bus().transfers().size();
    g_libraryAllocations = 0;
    g_counting = true;
    CALLGRIND_TOGGLE_COLLECT;
    work();
    CALLGRIND_TOGGLE_COLLECT;
    g_counting = false;
    return {static_cast<unsigned>(standin::bus().transfers().size() - transfersBefore),
            g_libraryAllocations};
}

std::string scratchFolder() {
    char name[] = "/tmp/sivo-bench-XXXXXX";
    if (!mkdtemp(name)) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return name;
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string element(const char* name, const std::string& text) {
    return std::string("<") + name + ">" + text + "</" + name + ">";
}
std::string element(const char* name, int value) { return element(name, std::to_string(value)); }

// ---- One TMP75 behind a multiplexer

int oneTmp75() {
    const std::string folder = scratchFolder();
    writeFile(folder + "/sensor_cfg.xml",
              "<board><group><device>" + element("device_type", "TMP75") +
                  element("device_connect_type", "I2C") + element("i2c_bus_num", 2) +
                  element("i2c_switch_level", 1) + element("i2c_switch1_slave", 0xE0) +
                  element("i2c_switch1_port_val", 4) + element("i2c_device_slave1", 0x90) +
                  "</device><sensors><s>" + element("sensor_data_type", "TEMP") +
                  element("sensor_num", 1) + "</s></sensors></group></board>");
    standin::identity.customerFolder = folder;
    standin::bus().add({2, 0x90, {{0xE0, 4}}}).set(0x00, {0x19, 0x80});

    example::Monitor monitor({{1, example::kDegrees}});
    if (!monitor.started()) return 1;
    example::Entry& sensor = monitor.sensors().front();
    sensor.read();  // the first call binds the library's calls into the firmware

    Hal& request = sensor.request();
    const TblEntry& entry = *SIVO_GetSensorsTblEntry(0);
    int result = 0;
    const Tally tally = measured([&] { result = entry.pfRead(&request); });
    std::printf("readings 1 transfers %u allocations %u result %d status %u value %u\n",
                tally.transfers, tally.allocations, result, request.status_code, request.pword[0]);
    return result == 0 && request.status_code == HalStatusValid && request.pword[0] == 0x19 ? 0 : 1;
}

// ---- Every sensor of the example boards

int sweep(const std::string& examplesFolder) {
    unsigned readings = 0;
    unsigned transfers = 0;
    std::string allocatingReaders;
    for (const example::ExampleBoard& board : example::exampleBoards()) {
        const example::Sensors sensors = example::simulate(board, examplesFolder);
        example::Monitor monitor(sensors.records);
        if (!monitor.started()) return 1;
        monitor.initialise();
        for (example::Entry& sensor : monitor.sensors()) {
            sensor.read();  // binds calls, and lets readers that settle on a first call do so
            Hal& request = sensor.request();
            const TblEntry& entry = *SIVO_GetSensorsTblEntry(static_cast<int>(request.uiTblIndex));
            request.status_code = HalStatusValid;
            const Tally tally = measured([&] { entry.pfRead(&request); });
            ++readings;
            transfers += tally.transfers;
            if (tally.allocations) allocatingReaders += std::string(" ") + sensor.name();
        }
    }
    std::printf("readings %u transfers %u allocating-readers%s\n", readings, transfers,
                allocatingReaders.empty() ? " none" : allocatingReaders.c_str());
    return 0;
}

// ---- SIVO_Init on a large board description, and expat alone on the same file

// Groups of three sensors, then groups of two, cycling through a few device types.
std::string boardDescription(int devices, int sensors) {
    static const char* const kTypes[] = {"TMP75", "EMC1412", "INA3221", "ADS7828", "LM90"};
    const int threes = sensors - 2 * devices;
    std::ostringstream xml;
    xml << "<sensor_cfg>\n";
    for (int j = 0; j < devices; ++j) {
        const char* type = kTypes[j % std::size(kTypes)];
        xml << "  <group" << j << ">\n    <device>" << element("device_type", type)
            << element("device_code", j) << element("device_instance", j)
            << element("device_id", 0x100 + j) << element("device_connect_type", "I2C")
            << element("i2c_bus_num", j % 8) << element("i2c_switch_level", 2)
            << element("i2c_switch1_type", "PCA9548") << element("i2c_switch1_slave", "0xE0")
            << element("i2c_switch1_port_val", "0x04") << element("i2c_switch2_type", "PCA9545")
            << element("i2c_switch2_slave", "0xE2") << element("i2c_switch2_reg", "0x01")
            << element("i2c_device_slave_cnt", 1) << element("i2c_device_slave1", "0x90")
            << element("critical_temp_limit", 95) << element("configuration", "0x7127")
            << "</device>\n    <sensors>\n";
        for (int k = 0; k < (j < threes ? 3 : 2); ++k) {
            xml << "      <sensor>" << element("sensor_data_type", k == 0 ? "TEMP" : "VOLT")
                << element("sensor_internal_name",
                           "Sensor " + std::to_string(j) + "." + std::to_string(k))
                << element("sensor_num", (3 * j + k) & 0xFF) << element("monitor_interval", 2)
                << element("poweron_delay", 5) << element("z_location", k)
                << element("i2c_device_reg", k) << element("m_value", 10)
                << element("re_value_converted", 2000) << "</sensor>\n";
        }
        xml << "    </sensors>\n  </group" << j << ">\n";
    }
    xml << "</sensor_cfg>\n";
    return xml.str();
}

int start(int devices, int sensors) {
    const std::string folder = scratchFolder();
    writeFile(folder + "/sensor_cfg.xml", boardDescription(devices, sensors));
    standin::identity.customerFolder = folder;
    SIVO_Init(0);  // binds calls; the measured start is the second
    SIVO_Exit();

    int result = 0;
    const Tally tally = measured([&] { result = SIVO_Init(0); });
    std::printf("devices %d sensors %d result %d tables %d+%d allocations %u\n", devices, sensors,
                result, SIVO_GetTotalDevices(), SIVO_GetTotalSensors(), tally.allocations);
    SIVO_Exit();
    return result;
}

void parseWithExpat(const std::string& path) {
    std::FILE* stream = std::fopen(path.c_str(), "r");
    XML_Parser parser = XML_ParserCreate(nullptr);
    char buffer[8192];
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) {
        XML_Parse(parser, buffer, static_cast<int>(count), 0);
    }
    XML_Parse(parser, buffer, 0, 1);
    XML_ParserFree(parser);
    std::fclose(stream);
}

int expatAlone(int devices, int sensors) {
    const std::string path = scratchFolder() + "/sensor_cfg.xml";
    writeFile(path, boardDescription(devices, sensors));
    parseWithExpat(path);
    measured([&] { parseWithExpat(path); });
    std::printf("devices %d sensors %d\n", devices, sensors);
    return 0;
}

// ---- The LAN record of channel 1

// A file with every key, as a save of the defaults writes it.
std::string lanFile() {
    const std::string path = scratchFolder() + "/lan1.ini";
    writeFile(path, "");
    static uint8_t record[LanConfigSize];
    LANConfig1_LoadFile(path.c_str(), record);
    LANConfig1_SaveFile(path.c_str(), record);
    return path;
}

int lanLoad() {
    const std::string path = lanFile();
    static uint8_t record[LanConfigSize];
    int result = 0;
    const Tally tally = measured([&] { result = LANConfig1_LoadFile(path.c_str(), record); });
    std::printf("keys 2297 result %d allocations %u\n", result, tally.allocations);
    return result;
}

int lanSave() {
    const std::string path = lanFile();
    static uint8_t record[LanConfigSize];
    LANConfig1_LoadFile(path.c_str(), record);
    record[0] ^= 1;
    int result = 0;
    const Tally tally = measured([&] { result = LANConfig1_SaveFile(path.c_str(), record); });
    std::printf("keys 2297 result %d allocations %u\n", result, tally.allocations);
    return result;
}

#ifdef SIVO_BENCH_GLIB
void lookUpWithGKeyFile(const std::string& path, unsigned& keys) {
    GKeyFile* file = g_key_file_new();
    g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_NONE, nullptr);
    gsize groupCount = 0;
    gchar** groups = g_key_file_get_groups(file, &groupCount);
    for (gsize g = 0; g < groupCount; ++g) {
        gsize keyCount = 0;
        gchar** names = g_key_file_get_keys(file, groups[g], &keyCount, nullptr);
        for (gsize k = 0; k < keyCount; ++k, ++keys) {
            g_free(g_key_file_get_value(file, groups[g], names[k], nullptr));
        }
        g_strfreev(names);
    }
    g_strfreev(groups);
    g_key_file_free(file);
}
#endif

// Both in one run: callgrind writes one part for each toggle pair, in this order.
int lanLoadBeside() {
#ifdef SIVO_BENCH_GLIB
    const std::string path = lanFile();
    static uint8_t record[LanConfigSize];
    unsigned keys = 0;
    LANConfig1_LoadFile(path.c_str(), record);
    lookUpWithGKeyFile(path, keys);
    keys = 0;
    measured([&] { LANConfig1_LoadFile(path.c_str(), record); });
    CALLGRIND_DUMP_STATS_AT("sivo");
    measured([&] { lookUpWithGKeyFile(path, keys); });
    CALLGRIND_DUMP_STATS_AT("gkeyfile");
    std::printf("gkeyfile-keys %u\n", keys);
    return keys == 2297 ? 0 : 1;
#else
    std::printf("built without GLib\n");
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    dl_iterate_phdr(findLibrary, nullptr);
    const std::string work = argc > 1 ? argv[1] : "";
    const auto number = [&](int position, int fallback) {
        return argc > position ? std::atoi(argv[position]) : fallback;
    };
    if (work == "tmp75") return oneTmp75();
    if (work == "sweep") return sweep(argc > 2 ? argv[2] : "examples");
    if (work == "init") return start(number(2, 100), number(3, 255));
    if (work == "expat") return expatAlone(number(2, 100), number(3, 255));
    if (work == "lan-load") return lanLoad();
    if (work == "lan-save") return lanSave();
    if (work == "lan-beside-gkeyfile") return lanLoadBeside();
    std::fprintf(stderr,
                 "usage: sivo-bench tmp75 | sweep [EXAMPLES] | init|expat [DEVICES SENSORS] |\n"
                 "       lan-load | lan-save | lan-beside-gkeyfile\n");
    return 2;
}
