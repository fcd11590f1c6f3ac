#include "lmv/core/namepack.h"

namespace lmv {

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
        // A string of its own over the part of the block: one more holder of the block.
        data.d_ptr()->ref();
        *t = QString(QString::DataPointer(data.d_ptr(), at, n));
        at += n + 1;
    }
}

} // namespace lmv
