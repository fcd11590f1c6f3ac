#pragma once
// The folders of the quick list, as the list's model: their texts one after another in one
// UTF-8 buffer with a small index, so that a list of millions of entries takes about the
// room of its file, and LMV.QLT is read and written in one pass.

#include <QAbstractListModel>
#include <QByteArray>
#include <QByteArrayList>
#include <vector>

namespace lmv {

class QuickListEntries : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Takes the lines of a quick-list file (CR LF, LF or CR ends): each line that is text
    // and not empty is an entry, ending in "/" (added when missing); a line that is not
    // text goes to notText as its bytes.
    void load(const QByteArray& file, QByteArrayList* notText);
    // The file: every entry as one line ending in CR LF, then the kept lines.
    QByteArray fileBytes(const QByteArrayList& kept) const;

    int count() const { return int(index_.size()); }
    QString text(int row) const;
    void append(const QString& folder);
    void removeAt(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Span {
        quint32 start;
        quint32 length;
    };
    void appendBytes(QByteArrayView bytes, bool addSeparator);

    QByteArray text_;         // the entries' UTF-8, one after another
    std::vector<Span> index_; // each entry's place in text_
};

} // namespace lmv
