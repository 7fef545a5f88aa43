// The INI library works on real files; standin/ini_document.hpp gives their syntax.
#pragma once

#include "platform/ini.h"

namespace standin {

// Makes IniSaveFile fail and leave the file as it was.
extern bool iniSavesFail;

}  // namespace standin
