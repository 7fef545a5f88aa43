/*
 * Checks the INI reader and writer through its C interface: files are loaded into a handle,
 * changed there and saved back. Most tests write a file into a temporary folder, save it and look
 * at the text or load it again. They cover escaping, number parsing, damaged input, file modes and
 * a save that fails halfway.
 */
#include "standin/ini.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include "tests/support/temp_folder.hpp"

namespace {

using Handle = std::unique_ptr<void, decltype(&IniCloseFile)>;

// A failed load gives a null pointer, for which unique_ptr does not call IniCloseFile.
Handle loadFile(const std::string& path) { return {IniLoadFile(path.c_str()), IniCloseFile}; }

class Ini : public testing::Test {
protected:
    Handle parse(const std::string& content) { return loadFile(folder.write("a.ini", content)); }
    int save(const Handle& ini) { return IniSaveFile(ini.get(), path.c_str()); }

    // Must be declared before path, whose initializer uses it.
    testing_support::TempFolder folder;
    const std::string path = folder.path() + "/a.ini";
};

TEST_F(Ini, AnEmptyFileLoadsButAMissingOrUnreadableOneDoesNot) {
    EXPECT_FALSE(loadFile(path));
    EXPECT_FALSE(loadFile(folder.path()));
    EXPECT_TRUE(parse(""));
}

TEST_F(Ini, AnyTextSurvivesAndAddsNoKey) {
    std::string everyByte;
    // Starts at 1 because a zero byte would end the C string.
    for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    const std::string texts[] = {"",
                                 " ",
                                 "  outer\t ",
                                 "\"a\" ;#",
                                 "x\nAdmin=1",
                                 "x\r\n[s]\rAdmin=1",
                                 "\\",
                                 "\\x41\\\\n",
                                 "[a]=b",
                                 everyByte,
                                 std::string(100'000, 'x')};
    for (const std::string& text : texts) {
        const Handle ini = parse("");
        IniSetStr(ini.get(), "s", "value", text.c_str());
        // The text serves as section and key name at once. Unescaped, a line break in it would
        // come back as a separate Admin key.
        IniSetStr(ini.get(), text.c_str(), text.c_str(), "as a name");
        ASSERT_EQ(save(ini), 0);

        const Handle again = loadFile(path);
        EXPECT_EQ(IniGetStr(again.get(), "s", "value", "absent"), text);
        EXPECT_STREQ(IniGetStr(again.get(), text.c_str(), text.c_str(), "absent"), "as a name");
        EXPECT_STREQ(IniGetStr(again.get(), "s", "Admin", "absent"), "absent");
    }
}

// Values are taken modulo 2^32: 4294967298 becomes 2. A leading zero does not mean octal, and
// IniGetBool returns the number itself, not 0 or 1.
TEST_F(Ini, NumbersWrapAndAValueThatIsNoNumberCountsAsAbsent) {
    const std::pair<std::string, uint32_t> cases[] = {
        {"4294967295", 0xFFFFFFFF},
        {"-1", 0xFFFFFFFF},
        {"4294967298", 2},
        {"18446744073709551619", 3},
        {"0x1fF", 511},
        {"+010", 10},
        {"", 99},
        {"12a", 99},
        {"0x", 99},
    };
    for (const auto& [text, value] : cases) {
        const Handle ini = parse("[s]\nk=" + text);
        EXPECT_EQ(IniGetUInt(ini.get(), "s", "k", 99), value) << text;
        EXPECT_EQ(IniGetBool(ini.get(), "s", "k", 99), value) << text;
        EXPECT_EQ(IniGetSInt(ini.get(), "s", "k", 99), static_cast<int32_t>(value)) << text;
    }
}

TEST_F(Ini, KeepsOrderAndUnknownKeysAndGetsOverDamagedLines) {
    // A repeated section is merged into the first and a repeated key keeps its place, so b=4
    // replaces b = 2, while B is a different key. A header without its closing bracket still
    // starts a section, which keeps its key out of [a]. The incomplete escape \x4 is taken
    // literally, and its backslash is doubled on saving.
    const Handle ini = parse(
        "loose=0\r\n; a=1\n [ z ] \n b = 2 \r\nB=3\nnonsense\n[a]\nk=C:\\dir\\x4\n"
        "[cut\nk=wrong section\n[z]\nb=4\n[");
    IniSetSInt(ini.get(), "z", "a", INT32_MIN);
    IniSetUInt(ini.get(), "new", "k", UINT32_MAX);
    ASSERT_EQ(save(ini), 0);
    EXPECT_EQ(folder.read("a.ini"),
              "[]\nloose=0\n\n[z]\nb=4\nB=3\na=-2147483648\n\n[a]\nk=C:\\\\dir\\\\x4\n\n"
              "[\\x5Bcut]\nk=wrong section\n\n[\\x5B]\n\n[new]\nk=4294967295\n");
}

TEST_F(Ini, AHandleSeesTheFileAsItWasLoaded) {
    const Handle first = parse("[s]\nk=1\n");
    const Handle second = loadFile(path);
    IniSetUInt(first.get(), "s", "k", 2);
    ASSERT_EQ(save(first), 0);
    EXPECT_EQ(IniGetUInt(second.get(), "s", "k", 0), 1U);
}

TEST_F(Ini, AFileKeepsItsModeAndANewOneIsPrivate) {
    const auto mode = [&] {
        struct stat64 status {};
        stat64(path.c_str(), &status);
        // The mask drops the file type bits.
        return status.st_mode & ALLPERMS;
    };
    const Handle ini = parse("");
    chmod(path.c_str(), 0640);
    ASSERT_EQ(save(ini), 0);
    EXPECT_EQ(mode(), 0640U);

    unlink(path.c_str());
    ASSERT_EQ(save(ini), 0);
    EXPECT_EQ(mode(), 0600U);
}

TEST_F(Ini, AWriteThatRunsOutOfRoomFailsAndLeavesOnlyTheOldFile) {
    const Handle ini = parse("[s]\nk=old\n");
    IniSetStr(ini.get(), "s", "k", std::string(100, 'x').c_str());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{50, usual.rlim_max};
    // By default this signal would end the process when the limit is hit; ignored, it lets the
    // write fail with an error. Only the soft limit is lowered, so it can be raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = save(ini);
    // Restored before the checks, whose own output could otherwise hit the limit.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_NE(result, 0);
    EXPECT_EQ(folder.read("a.ini"), "[s]\nk=old\n");
    unlink(path.c_str());
    // rmdir succeeds only on an empty folder, so a leftover file makes it fail.
    EXPECT_EQ(rmdir(folder.path().c_str()), 0) << "the temporary file was left behind";
}

}  // namespace
