/*
 * Runs an external program to its end and translates strings to and from the quoted form used by
 * gsettings. A program that does not start or finish in time leaves ran false and the exit code at
 * -1, so callers check ran before the exit code.
 */
#include "platform/desktop/gsettings.h"

#include <QProcess>
#include <string>

namespace lmv::desktop {

ToolAnswer runTool(const QString& program, const QStringList& arguments, int timeoutMs) {
    ToolAnswer answer;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(timeoutMs))
        return answer;
    if (!process.waitForFinished(timeoutMs)) {
        // The short wait after the kill lets the process end before the QProcess object is
        // destroyed.
        process.kill();
        process.waitForFinished(1000);
        return answer;
    }
    answer.ran = process.exitStatus() == QProcess::NormalExit;
    answer.exitCode = process.exitCode();
    answer.out = process.readAllStandardOutput();
    answer.err = process.readAllStandardError();
    return answer;
}

QString settingsStringLiteral(const QString& text) {
    QString literal = QStringLiteral("'");
    // For example, it's becomes 'it\'s'.
    for (const QChar c : text) {
        if (c == u'\\' || c == u'\'')
            literal += u'\\';
        literal += c;
    }
    literal += u'\'';
    return literal;
}

std::optional<QString> settingsStringValue(const QByteArray& printed) {
    const QByteArray s = printed.trimmed();
    // The size test rejects a lone quote, which would otherwise count as both the opening and the
    // closing one.
    if (s.size() < 2 || (s.front() != '\'' && s.front() != '"') || s.back() != s.front())
        return std::nullopt;
    // Collected as bytes and decoded at the end, because one character may take several octal
    // escapes: \303\251 gives the bytes C3 A9, which are é in UTF-8.
    QByteArray bytes;
    const qsizetype end = s.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const char c = s.at(i);
        // A backslash with nothing between it and the closing quote is kept as an ordinary
        // character.
        if (c != '\\' || i + 1 >= end) {
            bytes += c;
            continue;
        }
        const char e = s.at(++i);
        if (e >= '0' && e <= '7') { // up to three octal digits: one byte
            int value = e - '0';
            for (int n = 1; n < 3 && i + 1 < end && s.at(i + 1) >= '0' && s.at(i + 1) <= '7'; ++n)
                value = value * 8 + (s.at(++i) - '0');
            bytes += static_cast<char>(value);
        } else if (e == 'u' && i + 4 < end) { // a code point in four hex digits
            bool ok = false;
            const uint code = s.mid(i + 1, 4).toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            bytes += QString(QChar(static_cast<char16_t>(code))).toUtf8();
            i += 4;
        } else {
            static const char kFrom[] = "bfnrtv";
            static const char kTo[] = "\b\f\n\r\t\v";
            // The search covers the six letters without the terminating zero; other escaped
            // characters, such as a quote or a backslash, stand for themselves.
            const char* hit = std::char_traits<char>::find(kFrom, 6, e);
            bytes += hit ? kTo[hit - kFrom] : e;
        }
    }
    return QString::fromUtf8(bytes);
}

} // namespace lmv::desktop
