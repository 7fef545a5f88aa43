// The order of INI calls and identity queries. Nothing is recorded unless a test asks for it, and
// then only one thread may call.
#pragma once

#include <string>
#include <vector>

namespace standin {

struct Call {
    std::string function;
    std::string section{};  // of a get or a set
    std::string key{};
    std::string value{};  // the default of a get, the value of a set; numbers in decimal
};

extern bool recordingCalls;
extern std::vector<Call> calls;

inline void recordCall(const char* function) {
    if (recordingCalls) calls.push_back({function});
}

template <typename Answer>
Answer recorded(const char* function, Answer answer) {
    recordCall(function);
    return answer;
}

}  // namespace standin
