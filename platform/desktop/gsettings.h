#pragma once
// The desktop's settings tool, gsettings: started with its arguments as a list (never
// through a shell, so no name is expanded or split), and its printed values read back.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace lmv::desktop {

struct ToolAnswer {
    bool ran = false; // started and ended by itself within the time allowed
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program with the arguments and waits for it (at most timeoutMs).
ToolAnswer runTool(const QString& program, const QStringList& arguments, int timeoutMs = 10000);

// A text as a string literal of the tool's value syntax: in single quotes, with
// backslashes and single quotes escaped.
QString settingsStringLiteral(const QString& text);
// The text of a string value as the tool prints it ('...' or "...", with backslash and
// octal escapes); nothing when the output is no string literal.
std::optional<QString> settingsStringValue(const QByteArray& printed);

} // namespace lmv::desktop
