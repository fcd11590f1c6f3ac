#include "common/textfile.h"

#include "common/filereplace.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace lmv {

namespace {

RtError openError(const QString& path, const QFileDevice& file) {
    const QFileInfo info(path);
    if (info.isDir())
        return RtError(err::PathFileAccess);
    if (!info.exists() && !info.isSymLink()) {
        return QFileInfo(info.absolutePath()).isDir() ? RtError(err::FileNotFound)
                                                      : RtError(err::PathNotFound);
    }
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return RtError(err::PermissionDenied);
    case QFileDevice::ResourceError:
        return RtError(err::DiskFull);
    default:
        return RtError(err::PathFileAccess);
    }
}

} // namespace

QStringList splitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

TextReadResult readTextLines(const QString& path, qint64 maxBytes) {
    TextReadResult result;
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        result.error = openError(path, file);
        return result;
    }
    if (!file.isSequential() && file.size() > maxBytes) {
        result.error = RtError(err::OutOfMemory);
        return result;
    }
    const QByteArray data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = RtError(err::DeviceIo);
        return result;
    }
    if (data.size() > maxBytes) {
        result.error = RtError(err::OutOfMemory);
        return result;
    }
    result.lines = splitTextLines(QString::fromUtf8(data));
    return result;
}

bool existsButUnreadable(const TextReadResult& read) {
    return read.error && read.error->number != err::FileNotFound &&
           read.error->number != err::PathNotFound;
}

std::optional<RtError> writeTextLines(const QString& path, const QStringList& lines) {
    QByteArray data;
    for (const QString& line : lines) {
        data += line.toUtf8();
        data += "\r\n";
    }
    return replaceFile(path, data);
}

} // namespace lmv
