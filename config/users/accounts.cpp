#include "config/users/accounts.hpp"

#include "platform/diag.h"

namespace sivo::config {

bool coverConditionHolds(int coverFlag, uint8_t administratorId, const char* logSource) {
    if (administratorId != 1 && administratorId != 2) {
        DiagLogOut(DiagCritical, __LINE__, logSource, "Admin id %d is out of range! Please check!",
                   administratorId);
    }
    return coverFlag != 0 && administratorId == 1;
}

}  // namespace sivo::config
