/*
 * Collects restore functions and runs them again on reset(); the function-local list is built on
 * first use, whatever order the static objects start in.
 */
#include "standin/reset.hpp"

#include <vector>

namespace standin {
namespace {

std::vector<void (*)()>& restorers() {
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

OnReset::OnReset(void (*restore)()) {
    restorers().push_back(restore);
    restore();
}

void reset() {
    for (auto restore : restorers()) restore();
}

}  // namespace standin
