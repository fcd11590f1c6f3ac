/*
 * Covers the text side and the process side of talking to a settings tool: reading a printed
 * string value, writing a string as a literal, and running a program with a list of arguments.
 * Reading and writing must be inverses, which the awkward text with quotes, backslash and Japanese
 * checks.
 */
#include "platform/desktop/gsettings.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::desktop;

TEST(SettingsTool, PrintedStringValuesAreRead) {
    const struct {
        const char* printed;
        const char* text; // nullptr: no string value
    } cases[] = {
        {"'file:///a/$$WALL$$.BMP'\n", "file:///a/$$WALL$$.BMP"},
        {"\"it's\"\n", "it's"},
        {"'back\\\\slash \\'q\\''", "back\\slash 'q'"},
        {"'tab\\there\\nline'", "tab\there\nline"},
        {"'\\346\\227\\245\\346\\234\\254'", "日本"},
        {"'\\u65e5'", "日"},
        {"''", ""},
        {"uint32 5", nullptr},
        {"'unclosed", nullptr},
        {"'mixed\"", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        const auto value = settingsStringValue(QByteArray(c.printed));
        if (!c.text) {
            EXPECT_FALSE(value);
            // An empty result must not be dereferenced below; the printed '' is different, a value
            // that is an empty text.
            continue;
        }
        ASSERT_TRUE(value);
        EXPECT_EQ(*value, QString::fromUtf8(c.text));
    }
}

TEST(SettingsTool, LiteralsEscapeQuotesAndBackslashesOnly) {
    EXPECT_EQ(settingsStringLiteral(QStringLiteral("scaled")), QStringLiteral("'scaled'"));
    EXPECT_EQ(settingsStringLiteral(QStringLiteral("a'b\\c $$X$$ \"d\"")),
              QStringLiteral("'a\\'b\\\\c $$X$$ \"d\"'"));
    // What a literal says, reading gives back.
    const QString awkward = QStringLiteral("it's \\ $HOME `x` 日本");
    EXPECT_EQ(settingsStringValue(settingsStringLiteral(awkward).toUtf8()), awkward);
}

TEST(SettingsTool, ArgumentsReachTheProgramUnchangedWithoutAShell) {
    const QStringList args = {QStringLiteral("$$WALL$$.BMP"), QStringLiteral("a b"),
                              QStringLiteral("*"), QStringLiteral("$(false)"),
                              QStringLiteral("'q'")};
    // printf repeats its format for each argument, so the brackets show where every one begins and
    // ends: "a b" stays whole and * is not expanded.
    const ToolAnswer answer =
        runTool(QStringLiteral("/usr/bin/printf"), QStringList{QStringLiteral("[%s]")} + args);
    ASSERT_TRUE(answer.ran);
    EXPECT_EQ(answer.exitCode, 0);
    EXPECT_EQ(answer.out, QByteArray("[$$WALL$$.BMP][a b][*][$(false)]['q']"));

    // A program that cannot be started is told by ran, not by an exit code.
    EXPECT_FALSE(runTool(test::root() + QStringLiteral("/no-such-program"), {}).ran);
}
