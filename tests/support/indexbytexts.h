#pragma once
// Finding a node of an item model by the texts of the nodes on its way from the top.

#include <QAbstractItemModel>
#include <QStringList>

namespace lmv::test {

// The node whose texts from the top level down are these; invalid when the model holds none.
inline QModelIndex indexByTexts(const QAbstractItemModel* model, const QStringList& texts) {
    QModelIndex n;
    for (const QString& t : texts) {
        QModelIndex next;
        for (int i = 0; i < model->rowCount(n) && !next.isValid(); ++i)
            if (model->index(i, 0, n).data().toString() == t)
                next = model->index(i, 0, n);
        if (!next.isValid())
            return {};
        n = next;
    }
    return n;
}

} // namespace lmv::test
