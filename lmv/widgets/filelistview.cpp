#include "lmv/widgets/filelistview.h"

#include "common/rterror.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QStackedLayout>
#include <QTreeView>
#include <array>

namespace lmv {

namespace {

// Text widths from the advance of each character, measured once: linear in the length of
// the texts, close enough to pick the widest of many entries.
class CharWidths {
public:
    explicit CharWidths(const QFont& font) : metrics_(font) { latin_.fill(-1.0f); }

    double width(QStringView text) {
        float w = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            float& slot = u < latin_.size() ? latin_[u] : other_[u];
            if (slot <= 0)
                slot = static_cast<float>(metrics_.horizontalAdvance(c)) + 1e-6f;
            w += slot;
        }
        return w;
    }

private:
    QFontMetricsF metrics_;
    std::array<float, 0x100> latin_; // the common case, in a small table
    QHash<char16_t, float> other_;
};

} // namespace

FileListView::FileListView(QWidget* parent)
    : QWidget(parent), model_(new FileListModel(this)),
      selection_(new QItemSelectionModel(model_, model_)), stack_(new QStackedLayout(this)),
      report_(new QTreeView(this)), icons_(new QListView(this)) {
    // Both views show the same entries with the same selection.
    report_->setModel(model_);
    report_->setSelectionModel(selection_);
    report_->setRootIsDecorated(false);
    report_->setItemsExpandable(false);
    report_->setUniformRowHeights(true);
    report_->setAllColumnsShowFocus(true);
    report_->setSelectionMode(QAbstractItemView::SingleSelection);
    report_->setSelectionBehavior(QAbstractItemView::SelectRows);
    report_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    report_->setIconSize(QSize(16, 16));
    report_->setTextElideMode(Qt::ElideRight);
    QHeaderView* header = report_->header();
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setSortIndicatorShown(false);
    header->setMinimumSectionSize(0);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    icons_->setModel(model_);
    icons_->setSelectionModel(selection_);
    icons_->setSelectionMode(QAbstractItemView::SingleSelection);
    icons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    icons_->setMovement(QListView::Static);
    icons_->setResizeMode(QListView::Adjust);
    icons_->setLayoutMode(QListView::Batched);
    icons_->setBatchSize(500);

    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(icons_);
    stack_->addWidget(report_);
    setView(Report);

    connect(header, &QHeaderView::sectionClicked, this,
            [this](int logical) { emit ColumnClick(logical + 1); });
    connect(model_, &FileListModel::itemChecked, this, &FileListView::ItemCheck);
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(report_), static_cast<QAbstractItemView*>(icons_)})
        connect(v, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& i) { emit ItemClick(i.row() + 1); });
}

int FileListView::ListCount() const {
    return model_->count();
}

void FileListView::checkPosition(int n) const {
    if (n < 1 || n > model_->count())
        throw RtError(err::IndexOutOfBounds);
}

QString FileListView::ListItemText(int n) const {
    checkPosition(n);
    return model_->at(n - 1).text;
}

bool FileListView::ListItemChecked(int n) const {
    checkPosition(n);
    return model_->at(n - 1).checked;
}

void FileListView::setListItemChecked(int n, bool checked) {
    checkPosition(n);
    model_->setChecked(n - 1, checked);
}

int FileListView::SelectedPosition() const {
    const QModelIndexList rows = selection_->selectedRows();
    return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void FileListView::setSelectedPosition(int n) {
    if (n < 1 || n > model_->count()) {
        selection_->clearSelection();
        return;
    }
    const QModelIndex i = model_->index(n - 1, 0);
    selection_->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FileListView::ListItemRemove(int n) {
    checkPosition(n);
    model_->removeAt(n - 1);
}

void FileListView::setView(int mode) {
    // How the icon view shows each of the three views that are not the report.
    struct IconLayout {
        QListView::ViewMode viewMode;
        int icon;
        QSize grid;
        bool wordWrap;
        bool uniform;
        QListView::Flow flow;
    };
    static const IconLayout layouts[] = {
        {QListView::IconMode, 32, QSize(100, 72), true, true, QListView::LeftToRight},
        {QListView::ListMode, 16, QSize(180, 22), false, true, QListView::LeftToRight},
        {QListView::ListMode, 16, QSize(), false, false, QListView::TopToBottom},
    };
    view_ = mode >= LargeIcon && mode <= List ? mode : Report;
    if (view_ != Report) {
        const IconLayout& l = layouts[view_];
        icons_->setViewMode(l.viewMode);
        icons_->setIconSize(QSize(l.icon, l.icon));
        icons_->setGridSize(l.grid);
        icons_->setWordWrap(l.wordWrap);
        icons_->setUniformItemSizes(l.uniform);
        icons_->setFlow(l.flow);
        icons_->setWrapping(true);
        icons_->setTextElideMode(Qt::ElideMiddle);
    }
    stack_->setCurrentWidget(view_ == Report ? static_cast<QWidget*>(report_) : icons_);
}

bool FileListView::CheckBoxes() const {
    return model_->checkBoxes();
}

void FileListView::setCheckBoxes(bool shown) {
    model_->setCheckBoxes(shown);
}

void FileListView::ListClear() {
    model_->clear();
    for (int c = 0; c < FileListModel::ColumnCount; ++c)
        report_->header()->resizeSection(c, width());
}

void FileListView::setColumnWidth(int column, int width) {
    report_->header()->resizeSection(column, width);
}

int FileListView::columnWidth(int column) const {
    return report_->header()->sectionSize(column);
}

int FileListView::widestRow(int column) const {
    if (column < 0 || column >= FileListModel::ColumnCount)
        return -1;
    Widest& known = widest_[static_cast<size_t>(column)];
    if (known.known && known.revision == model_->revision() && known.font == report_->font())
        return known.row;
    known = {model_->revision(), report_->font(), measureWidestRow(column), true};
    return known.row;
}

int FileListView::measureWidestRow(int column) const {
    const int n = model_->count();
    int best = -1;
    switch (column) {
    case FileListModel::ColSize:
    case FileListModel::ColSizeDmy:
        // every digit is as wide as the others: the largest number is the widest text
        for (int r = 0; r < n; ++r)
            if (best < 0 || model_->at(r).size > model_->at(best).size)
                best = r;
        return best;
    case FileListModel::ColDate:
        for (int r = 0; r < n; ++r)
            if (best < 0 || model_->at(r).dateKey > model_->at(best).dateKey)
                best = r;
        return best;
    default: {
        CharWidths widths(report_->font());
        double widest = -1;
        for (int r = 0; r < n; ++r) {
            const FileEntry& e = model_->at(r);
            const double w = column == FileListModel::ColExt ? widths.width(FileListModel::extOf(e))
                                                             : widths.width(e.text);
            if (w > widest) {
                widest = w;
                best = r;
            }
        }
        return best;
    }
    }
}

void FileListView::fitColumn(int column) {
    // The widest entry, and never narrower than the column's own title.
    int width = report_->header()->sectionSizeHint(column);
    const int row = widestRow(column);
    if (row >= 0)
        width = std::max(width, report_->sizeHintForIndex(model_->index(row, column)).width());
    report_->header()->resizeSection(column, width);
}

} // namespace lmv
