#include "lmv/core/namepack.h"

#include <algorithm>

namespace lmv {

namespace {

// A string of its own over n units of a block at at: one more holder of the block.
QString shared(QString::DataPointer& block, char16_t* at, qsizetype n) {
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), at, n));
}

} // namespace

void PackTexts(std::vector<QString*>& texts) {
    qsizetype total = 0;
    for (const QString* t : texts)
        if (!t->isEmpty())
            total += t->size() + 1;
    if (total == 0)
        return;
    QString block(total, Qt::Uninitialized);
    QString::DataPointer& data = block.data_ptr();
    char16_t* at = data.data();
    for (QString* t : texts) {
        const qsizetype n = t->size();
        if (n == 0)
            continue;
        std::copy_n(t->utf16(), n, at);
        at[n] = u'\0';
        *t = shared(data, at, n);
        at += n + 1;
    }
}

std::vector<QString> UnpackTexts(QString block) {
    std::vector<QString> out;
    if (block.isEmpty())
        return out;
    if (!block.data_ptr().d_ptr())
        block = QString(block.constData(), block.size()); // raw data: a block of its own
    QString::DataPointer& data = block.data_ptr();
    char16_t* const begin = data.data();
    char16_t* const end = begin + data.size;
    out.reserve(static_cast<size_t>(std::count(begin, end, u'\0')) + (end[-1] != u'\0'));
    for (char16_t* at = begin; at < end;) {
        char16_t* const stop = std::find(at, end, u'\0');
        out.push_back(shared(data, at, stop - at));
        at = stop + 1;
    }
    return out;
}

} // namespace lmv
