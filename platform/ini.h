// The firmware's INI library, in which every persistent setting lives.
//
// A handle holds a file as it was when it was loaded; several may be open on one path. Section
// and key names are passed whole, with "/" between their levels. A value that is set, saved and
// loaded again comes back unchanged. Calls on one handle never overlap.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// A new handle, or NULL if the file cannot be loaded.
void* IniLoadFile(const char* path);

// Each gives the stored value, or `fallback` if the key is absent. A boolean keeps all its bits.
uint32_t IniGetUInt(void* handle, const char* section, const char* key, uint32_t fallback);
int32_t IniGetSInt(void* handle, const char* section, const char* key, int32_t fallback);
uint32_t IniGetBool(void* handle, const char* section, const char* key, uint32_t fallback);

// Never NULL. The text is valid until the next call on the handle.
const char* IniGetStr(void* handle, const char* section, const char* key, const char* fallback);

// Each stores the value in the handle, creating the section and the key if need be.
void IniSetUInt(void* handle, const char* section, const char* key, uint32_t value);
void IniSetSInt(void* handle, const char* section, const char* key, int32_t value);
void IniSetBool(void* handle, const char* section, const char* key, uint32_t value);
void IniSetStr(void* handle, const char* section, const char* key, const char* value);

// Writes all that the handle holds to the path; 0 on success. The handle stays valid.
int IniSaveFile(void* handle, const char* path);

void IniCloseFile(void* handle);

SIVO_END_DECLS
