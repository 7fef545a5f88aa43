#include "standin/log.hpp"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/diag.h"
#include "standin/reset.hpp"

namespace standin {
namespace {

struct Log {
    std::mutex mutex;
    std::vector<LogLine> lines;
};

// Never destroyed: the library's detached thread may log while the process exits.
Log& theLog = *new Log;
std::atomic<int> highestLevel;

const OnReset onReset([] {
    clearLog();
    keepLogUpTo(DiagDebug);
});

void add(LogLine line, const char* format, va_list values) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, values);
    line.text = text;
    const std::scoped_lock lock(theLog.mutex);
    theLog.lines.push_back(std::move(line));
}

}  // namespace

std::vector<LogLine> logLines() {
    const std::scoped_lock lock(theLog.mutex);
    return theLog.lines;
}

std::vector<std::string> logTexts(LogLine::Kind kind) {
    std::vector<std::string> texts;
    for (const LogLine& line : logLines()) {
        if (line.kind == kind) texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> loggedAt(int level) {
    std::vector<std::string> texts;
    for (const LogLine& line : logLines()) {
        if (line.kind == LogLine::kLog && line.level == level) texts.push_back(line.text);
    }
    return texts;
}

void clearLog() {
    const std::scoped_lock lock(theLog.mutex);
    theLog.lines.clear();
}

void keepLogUpTo(int level) { highestLevel = level; }

}  // namespace standin

using standin::LogLine;

void DiagLogOut(int level, int /*line*/, const char* source, const char* format, ...) {
    if (level > standin::highestLevel) return;
    va_list values;
    va_start(values, format);
    standin::add({LogLine::kLog, level, source, {}, {}}, format, values);
    va_end(values);
}

void DebugOptionLog(int option, const char* source, int /*line*/, const char* format, ...) {
    va_list values;
    va_start(values, format);
    standin::add({LogLine::kTrace, option, source, {}, {}}, format, values);
    va_end(values);
}

int VYR_AddSbeStrMsg(int code1, int code2, int code3, const char* format, ...) {
    va_list values;
    va_start(values, format);
    standin::add({LogLine::kDiagnosis, 0, {}, {}, {code1, code2, code3}}, format, values);
    va_end(values);
    return 0;
}

int VYR_AddSbeComStrMsg(int code1, int code2, int code3, const char* format, ...) {
    va_list values;
    va_start(values, format);
    standin::add({LogLine::kCommonDiagnosis, 0, {}, {}, {code1, code2, code3}}, format, values);
    va_end(values);
    return 0;
}
