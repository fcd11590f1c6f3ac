#pragma once
// A figure of this process's status file (/proc/self/status), such as "VmRSS:" or "VmHWM:",
// in kilobytes; -1 where it cannot be read.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace lmv::bench {

inline long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace lmv::bench
