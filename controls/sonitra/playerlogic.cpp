/*
 * Turns MCI reply texts and slider values into the numbers and strings that the player shows or
 * sends. A reply is cut into a field or read as a number; a number becomes a label text or a
 * command value. No function keeps state between calls.
 */
#include "controls/sonitra/playerlogic.h"

#include "common/vbnum.h"

#include <cmath>

namespace lmv::sonitra {

QString MsecTimeFormat(double ms) {
    const qint64 s = static_cast<qint64>(std::floor(ms / 1000.0));
    const qint64 m = s / 60;
    // 65000 ms gives s = 65 and m = 1, and the remaining 5 is padded to "05".
    return QStringLiteral("%1:%2").arg(m).arg(s - 60 * m, 2, 10, QLatin1Char('0'));
}

QString StrFieldGet(const QString& text, qint16 n, QChar delimiter) {
    if (n < 1)
        return {};
    qsizetype start = 0;
    for (int skip = 1; skip < n; ++skip) {
        const qsizetype at = text.indexOf(delimiter, start);
        if (at < 0)
            return {};
        start = at + 1;
    }
    const qsizetype end = text.indexOf(delimiter, start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

qint64 ReplyNumber(const QString& reply) {
    // Without a NUL indexOf gives -1, and left(-1) keeps the whole reply.
    const QString text = reply.left(reply.indexOf(QChar(0)));
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    while (i < text.size() && (text[i].isDigit() || text[i] == u'.'))
        ++i;
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? static_cast<qint64>(vb::roundHalfEven(v)) : 0;
}

std::optional<int> SpeedOf(int sliderValue) {
    static const int table[] = {100, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000};
    if (sliderValue < -5 || sliderValue > 5)
        return std::nullopt;
    // Position -5 reads index 0 (100), and the middle position 0 reads index 5 (1000).
    return table[sliderValue + 5];
}

int VolumeOf(int value, int maximum) {
    if (maximum == 0)
        return 0;
    return static_cast<int>(vb::roundHalfEven(value * 1000.0 / maximum));
}

} // namespace lmv::sonitra
