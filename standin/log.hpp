// Keeps what the library logs. Safe to use from several threads.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace standin {

struct LogLine {
    enum Kind { kLog, kTrace, kDiagnosis, kCommonDiagnosis };

    Kind kind;
    int level;  // of a log line; the option of a trace
    std::string source;
    std::string text;
    std::array<int, 3> codes;  // of a diagnosis message
};

std::vector<LogLine> logLines();

// The texts of one kind, in order.
std::vector<std::string> logTexts(LogLine::Kind kind);

// The texts that DiagLogOut got at one level, in order.
std::vector<std::string> loggedAt(int level);

void clearLog();

// Log lines above this level are dropped unformatted. All are kept unless this is called.
void keepLogUpTo(int level);

}  // namespace standin
