/*
 * Holds the call log and its switch; a reset stops recording and empties the log.
 */
#include "standin/calls.hpp"

#include "standin/reset.hpp"

namespace standin {

bool recordingCalls;
std::vector<Call> calls;

static const OnReset onReset([] {
    recordingCalls = false;
    calls.clear();
});

}  // namespace standin
