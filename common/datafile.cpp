/*
 * Carries lines that are not UTF-8 from a data file's reader to its writer, and words the Japanese
 * messages for files or lines that fail. A reader keeps the raw bytes under the text its writer
 * will later produce, and writeDataLines looks outgoing lines up by that text to choose between
 * bytes and UTF-8. BadLines gathers causes, worded by LineErrorCause, and DataFileBadLinesText
 * turns them into one message. FileErrorCause gives the reason in both whole-file messages. The
 * texts are returned, not shown, so displaying them is the caller's part.
 */
#include "common/datafile.h"

#include <QFileInfo>

namespace lmv {

namespace {

// A value as a message quotes it: a long one is cut.
QString shortValue(const QString& value) {
    // Counted in UTF-16 units, so a cut value shows 40 of them and then the ellipsis.
    constexpr qsizetype kMost = 40;
    return value.size() <= kMost ? value : value.left(kMost) + QStringLiteral("…");
}

} // namespace

// The hash makes an empty list for a new text, so first and repeated lines take the same path.
// toByteArray copies, so the view need not outlive the call.
void KeptBytes::add(const QString& text, QByteArrayView bytes) {
    kept_[text].append(bytes.toByteArray());
}

void KeptBytes::replace(const QString& text, QByteArrayView bytes) {
    kept_[text] = QByteArrayList{bytes.toByteArray()};
}

QByteArrayList KeptBytes::encode(const QStringList& lines) const {
    QByteArrayList out;
    out.reserve(lines.size());
    QHash<QString, qsizetype> used; // how many of each text went out so far
    for (const QString& line : lines) {
        const auto kept = kept_.constFind(line);
        if (kept == kept_.cend()) {
            out.append(line.toUtf8());
            continue;
        }
        // A text seen for the first time starts at 0. With two byte lines kept under one text,
        // three such outgoing lines take entries 0, 1 and 1. The size less one cannot go negative,
        // because add and replace never leave an empty list.
        qsizetype& n = used[line];
        out.append(kept->at(std::min(n, kept->size() - 1)));
        ++n;
    }
    return out;
}

std::optional<RtError> writeDataLines(const QString& path, const QStringList& lines,
                                      const KeptBytes& kept) {
    if (kept.isEmpty())
        return writeTextLines(path, lines);
    return writeByteLines(path, kept.encode(lines));
}

void BadLines::note(int number, const QString& cause) {
    // Later calls only raise the count, so the line and cause shown belong to the first call.
    if (count_++ == 0) {
        first_ = number;
        cause_ = cause;
    }
}

std::optional<QString> BadLines::message(const QString& path) const {
    if (count_ == 0)
        return std::nullopt;
    // The first line is named by its number, so three noted lines pass 2 as the others.
    return DataFileBadLinesText(path, first_, cause_, count_ - 1);
}

QString LineErrorCause(const RtError& error, const QString& field, const QString& value) {
    QString problem;
    switch (error.number) {
    case err::Overflow:
        problem = QStringLiteral("範囲を超えています。");
        break;
    case err::TypeMismatch:
        problem = QStringLiteral("正しい形式ではありません。");
        break;
    case err::InvalidProperty:
        problem = QStringLiteral("使える値ではありません。");
        break;
    // Returns before the subject is built: the fault is in how the line splits, so there is no
    // single value to quote.
    case err::SubscriptRange:
        return QStringLiteral("区切りのコンマが多すぎます。");
    default:
        return error.description;
    }
    const QString subject = QStringLiteral("値「") + shortValue(value) + QStringLiteral("」は");
    if (field.isEmpty())
        return subject + problem;
    // A key in Latin letters stands apart from the Japanese around it.
    const bool latin = field.back().unicode() < 0x80;
    return field + (latin ? QStringLiteral(" の") : QStringLiteral("の")) + subject + problem;
}

QString FileErrorCause(const RtError& error, bool writing) {
    switch (error.number) {
    case err::PermissionDenied:
        return writing ? QStringLiteral("書き込みの権限がありません。")
                       : QStringLiteral("読み取りの権限がありません。");
    case err::OutOfMemory:
        return QStringLiteral("ファイルが大きすぎます (%1 MB まで)。")
            .arg(MaxTextFileBytes / (1024 * 1024));
    case err::PathNotFound:
        return QStringLiteral("フォルダーが見つかりません。");
    case err::DeviceIo:
        return writing ? QStringLiteral("書き込み中にデバイス I/O エラーが起きました。")
                       : QStringLiteral("読み込み中にデバイス I/O エラーが起きました。");
    default:
        // A folder or something else that is no regular file says so itself.
        return error.description;
    }
}

QString DataFileUnreadableText(const QString& path, const RtError& error) {
    return QFileInfo(path).fileName() + QStringLiteral(" を読み込めません。\r") + path + u'\r' +
           FileErrorCause(error, false) + u'\r' +
           QStringLiteral("このファイルは書き換えずに、そのまま残します。");
}

QString DataFileNotCreatedText(const QString& path, const RtError& error) {
    return QFileInfo(path).fileName() + QStringLiteral(" を作成できません。\r") + path + u'\r' +
           FileErrorCause(error, true);
}

QString DataFileBadLinesText(const QString& path, int firstLine, const QString& cause, int others) {
    // With firstLine 3 and others 2 this reads "3 行目ほか 2 行".
    const QString which = others == 0
                              ? QStringLiteral("%1 行目").arg(firstLine)
                              : QStringLiteral("%1 行目ほか %2 行").arg(firstLine).arg(others);
    return QFileInfo(path).fileName() + QStringLiteral(" の ") + which +
           QStringLiteral("を読み込めないため、読み飛ばしました。\r") + path + u'\r' +
           QStringLiteral("%1 行目: ").arg(firstLine) + cause + u'\r' +
           QStringLiteral("読み飛ばした行は、終了時に保存されません。");
}

} // namespace lmv
