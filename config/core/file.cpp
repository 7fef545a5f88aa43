#include "config/core/file.hpp"

#include "platform/diag.h"
#include "platform/features.h"
#include "platform/ini.h"

namespace sivo::config {

int load(const char* path, void* record, Description describe, const char* logSource) {
    if (!path || !record) return -1;
    void* ini = IniLoadFile(path);
    if (!ini) return -1;

    Record fields = Record::forLoad(ini, record);
    describe(fields);

    const bool failed = fields.rewritten() && IniSaveFile(ini, path) != 0;
    if (failed && logSource) {
        DiagLogOut(DiagWarning, __LINE__, logSource, "Error:IniSaveFile failed!!!\n");
    }
    IniCloseFile(ini);
    return failed ? -1 : 0;
}

int save(const char* path, const void* record, Description describe, CachedIniHandle& handle) {
    if (!path || !record) return -1;
    if (!handle.ini) handle.ini = IniLoadFile(path);
    if (!handle.ini) return -1;

    Record fields = Record::forSave(handle.ini, record);
    describe(fields);

    const bool failed = IniSaveFile(handle.ini, path) != 0;
    if (!isFeatureOn(FeatureKeepIniHandles)) {
        IniCloseFile(handle.ini);
        handle.ini = nullptr;
    }
    return failed ? -1 : 0;
}

}  // namespace sivo::config
