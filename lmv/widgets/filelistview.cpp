#include "lmv/widgets/filelistview.h"

#include "common/prefetch.h"
#include "common/rterror.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>
#include <array>
#include <cmath>

namespace lmv {

namespace {

// Text widths from the advance of each character, measured once: linear in the length of
// the texts, close enough to pick the widest of many entries.
class CharWidths {
public:
    explicit CharWidths(const QFont& font) : metrics_(font) { latin_.fill(-1.0f); }

    float width(QStringView text) {
        float w = 0;
        for (const QChar c : text)
            w += of(c);
        return w;
    }

    // The widths of a name and of its extension (as FileListModel::extOf finds it), in one
    // pass over the name.
    // start: the width of what comes before the name (its folder, ending in "/").
    std::pair<double, double> nameAndExtWidths(QStringView name, float start = 0) {
        float w = start, ext = 0;
        bool inExt = false;
        for (const QChar c : name) {
            const float cw = of(c);
            w += cw;
            if (c == u'.' || c == u'/') {
                inExt = c == u'.';
                ext = 0;
            } else if (inExt) {
                ext += cw;
            }
        }
        return {w, inExt ? ext : 0.0f};
    }

private:
    float of(QChar c) {
        const char16_t u = c.unicode();
        float& slot = u < latin_.size() ? latin_[u] : other_[u];
        if (slot <= 0)
            slot = static_cast<float>(metrics_.horizontalAdvance(c)) + 1e-6f;
        return slot;
    }

    QFontMetricsF metrics_;
    std::array<float, 0x100> latin_; // the common case, in a small table
    QHash<char16_t, float> other_;
};

// A name laid out in lines no wider than width and no higher together than height: broken
// between words where it can be and anywhere where it must; what does not fit is cut out of
// the middle of the last line, so that the end of the name (its extension) stays in view.
// Lines take the height of the fonts that draw them (a Japanese name's may be higher).
QString wrappedName(const QString& name, const QFont& font, int width, int height) {
    if (name.isEmpty())
        return name;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(name, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    // The lines that fit, at least one.
    int shown = 1;
    qreal used = layout.lineAt(0).height();
    while (shown < layout.lineCount() && used + layout.lineAt(shown).height() <= height)
        used += layout.lineAt(shown++).height();
    QStringList lines;
    for (int i = 0; i < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << (i + 1 < shown || shown == layout.lineCount()
                      ? name.mid(line.textStart(), line.textLength()).trimmed()
                      : QFontMetrics(font).elidedText(name.mid(line.textStart()), Qt::ElideMiddle,
                                                      width));
    }
    return lines.join(QChar::LineSeparator);
}

// The height of a line of names in the font, Latin and Japanese alike.
int nameLineHeight(const QFont& font) {
    QTextLayout layout(QStringLiteral("Ag漢字"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return static_cast<int>(std::ceil(line.height()));
}

// The entries of the icon views each take their whole cell of the view's grid, whatever the
// first entry's size (the views size all entries alike). A name is cut only where its cell
// ends, and in a view that wraps names, it is wrapped under its icon over as many lines as
// the cell holds.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QListView*>(option.widget);
        if (!view || !view->gridSize().isValid())
            return QStyledItemDelegate::sizeHint(option, index);
        // A pixel at the cell's edges stays free, so that neighbours' highlights never touch.
        return view->gridSize() - QSize(2, 2);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!option->features.testFlag(QStyleOptionViewItem::WrapText) || option->rect.isEmpty())
            return;
        const QWidget* widget = option->widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        // The room the style gives the name under the icon: the cell's width and the height
        // below the icon, less the margins it keeps (and the check box beside them).
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        int width = option->rect.width() - 2 * margin;
        if (option->features.testFlag(QStyleOptionViewItem::HasCheckIndicator))
            width -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) + 2 * margin;
        const int height = option->rect.height() - option->decorationSize.height() - margin;
        option->text = wrappedName(option->text, option->font, width, height);
    }
};

// The views of the list, with their layout that waits for the event loop to be done on call.
template <typename View> class PromptView : public View {
public:
    using View::View;
    void layOutNow() { this->executeDelayedItemsLayout(); }
};

// A click on the selected entry or F2 edits its name.
constexpr QAbstractItemView::EditTriggers kLabelEditTriggers =
    QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed;

} // namespace

FileListView::FileListView(FileListModel& model, QWidget* parent)
    : QWidget(parent), model_(&model), selection_(new QItemSelectionModel(model_, this)),
      stack_(new QStackedLayout(this)), report_(new PromptView<QTreeView>(this)),
      icons_(new PromptView<QListView>(this)) {
    // Both views show the same entries with the same selection.
    report_->setModel(model_);
    report_->setSelectionModel(selection_);
    report_->setRootIsDecorated(false);
    report_->setItemsExpandable(false);
    report_->setUniformRowHeights(true);
    report_->setAllColumnsShowFocus(true);
    report_->setSelectionMode(QAbstractItemView::SingleSelection);
    report_->setSelectionBehavior(QAbstractItemView::SelectRows);
    report_->setEditTriggers(kLabelEditTriggers);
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
    // A click selects the entry, not only its name: the selected entry is the same in
    // every view.
    icons_->setSelectionBehavior(QAbstractItemView::SelectRows);
    icons_->setEditTriggers(kLabelEditTriggers);
    icons_->setItemDelegate(new GridCellDelegate(icons_));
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
    connect(model_, &FileListModel::itemChecked, this, [this](int n) {
        ++userChecks_;
        emit ItemCheck(n);
    });
    model_->setLabelEdit(true);
    connect(model_, &FileListModel::labelEdited, this, &FileListView::labelEdited);
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(report_), static_cast<QAbstractItemView*>(icons_)}) {
        // A click on an entry's check box changes the check only: the entry the user chose
        // stays selected and previewed (the view leaves selection and keyboard there too).
        connect(v, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
            if (userChecks_ == checksAtRelease_)
                emit ItemClick(i.row() + 1);
        });
        v->viewport()->installEventFilter(this);
        v->installEventFilter(this);
    }
    // Moving to another entry with the keyboard chooses it as a click does; a selection
    // made by the program itself raises nothing.
    connect(selection_, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (keyMoving_ && current.isValid())
                    emit ItemClick(current.row() + 1);
            });
}

bool FileListView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == report_ || watched == icons_)) {
        // The view handles the key right after this filter; the entry it moves to, if any,
        // is reported by the selection model within that handling.
        keyMoving_ = true;
        QTimer::singleShot(0, this, [this] { keyMoving_ = false; });
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == report_->viewport() || watched == icons_->viewport())) {
        // The view handles the release right after this filter: a check it changes meanwhile
        // was ticked by this click.
        checksAtRelease_ = userChecks_;
        emit MouseUp(static_cast<QMouseEvent*>(event)->button());
    }
    return QWidget::eventFilter(watched, event);
}

void FileListView::labelEdited(int n, const QString& text) {
    // A box shown by a handler takes the focus from the editor, which would hand in the
    // same edit again: that one is passed over.
    if (labelEditRunning_)
        return;
    labelEditRunning_ = true;
    const auto lower = qScopeGuard([this] { labelEditRunning_ = false; });
    qint16 Cancel = 0;
    QString NewString = text;
    emit AfterLabelEdit(n, Cancel, NewString);
    if (!Cancel && n >= 1 && n <= model_->count())
        model_->setText(n - 1, NewString);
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
    return model_->text(n - 1);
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
    if (n > model_->rowCount())
        model_->showAppended();
    const QModelIndex i = model_->index(n - 1, 0);
    selection_->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FileListView::ListItemRemove(int n) {
    checkPosition(n);
    model_->removeAt(n - 1);
}

void FileListView::setListItemText(int n, const QString& text) {
    checkPosition(n);
    model_->setText(n - 1, text);
}

void FileListView::setView(int mode) {
    // How the icon view shows each of the three views that are not the report.
    struct IconLayout {
        QListView::ViewMode viewMode;
        int icon;
        QSize grid;
        int nameLines; // > 0: the cell is as high as the icon and these lines of text
        bool wordWrap;
        bool uniform;
        QListView::Flow flow;
    };
    static const IconLayout layouts[] = {
        {QListView::IconMode, 32, QSize(100, 0), 2, true, true, QListView::LeftToRight},
        {QListView::ListMode, 16, QSize(180, 22), 0, false, true, QListView::LeftToRight},
        {QListView::ListMode, 16, QSize(), 0, false, false, QListView::TopToBottom},
    };
    view_ = mode >= LargeIcon && mode <= List ? mode : Report;
    if (view_ != Report) {
        const IconLayout& l = layouts[view_];
        icons_->setViewMode(l.viewMode);
        icons_->setIconSize(QSize(l.icon, l.icon));
        QSize grid = l.grid;
        if (l.nameLines > 0)
            grid.setHeight(l.icon + l.nameLines * nameLineHeight(icons_->font()) + 12);
        icons_->setGridSize(grid);
        icons_->setWordWrap(l.wordWrap);
        icons_->setUniformItemSizes(l.uniform);
        icons_->setFlow(l.flow);
        icons_->setWrapping(true);
        icons_->setTextElideMode(Qt::ElideMiddle);
    }
    QWidget* shown = view_ == Report ? static_cast<QWidget*>(report_) : icons_;
    stack_->setCurrentWidget(shown);
    setFocusProxy(shown); // the list's focus is its shown view's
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

void FileListView::layOutNow() {
    if (view_ == Report)
        static_cast<PromptView<QTreeView>*>(report_)->layOutNow();
    else
        static_cast<PromptView<QListView>*>(icons_)->layOutNow();
}

void FileListView::setColumnWidth(int column, int width) {
    report_->header()->resizeSection(column, width);
}

int FileListView::columnWidth(int column) const {
    return report_->header()->sectionSize(column);
}

int FileListView::widestRow(int column) const {
    const int n = model_->rowCount(); // the rows the view shows
    // Rows only appended since the last look: only the new ones are looked at.
    const auto current = [&](int c) -> Widest& {
        Widest& f = widest_.at(static_cast<size_t>(c));
        const bool textColumn = c == FileListModel::ColFileName || c == FileListModel::ColExt;
        if (f.revision != model_->revision() || f.scanned > n ||
            (textColumn && f.font != report_->font()))
            f = Widest{model_->revision(), 0, -1, -1, report_->font()};
        return f;
    };
    Widest& found = current(column);
    if (column == FileListModel::ColFileName || column == FileListModel::ColExt) {
        // The name and the extension columns come up to date together: the names are read
        // once (each is a block of memory of its own; at many entries, reading them is
        // most of the work).
        Widest& name = current(FileListModel::ColFileName);
        Widest& ext = current(FileListModel::ColExt);
        if (name.scanned == ext.scanned) {
            CharWidths widths(name.font);
            // The entries of a folder share it: its width is measured once.
            std::vector<float> folderWidths(model_->folders().size(), -1.0f);
            const auto folderWidth = [&](quint32 folder) {
                float& w = folderWidths[folder];
                if (w < 0)
                    w = widths.width(model_->folders()[folder]);
                return w;
            };
            constexpr int ahead = static_cast<int>(kTextPrefetchAhead);
            for (int r = name.scanned; r < n; ++r) {
                if (r + ahead < n)
                    prefetchText(model_->at(r + ahead).name);
                const FileEntry& e = model_->at(r);
                const auto [nw, ew] = widths.nameAndExtWidths(e.name, folderWidth(e.folder));
                if (nw > name.width) {
                    name.width = nw;
                    name.row = r;
                }
                if (ew > ext.width) {
                    ext.width = ew;
                    ext.row = r;
                }
            }
            name.scanned = ext.scanned = n;
            return found.row;
        }
    }
    int best = found.row;
    switch (column) {
    case FileListModel::ColSize:
    case FileListModel::ColSizeDmy:
        // every digit is as wide as the others: the largest number is the widest text
        for (int r = found.scanned; r < n; ++r)
            if (best < 0 || model_->at(r).size > model_->at(best).size)
                best = r;
        break;
    case FileListModel::ColDate:
        for (int r = found.scanned; r < n; ++r)
            if (best < 0 || model_->at(r).dateKey > model_->at(best).dateKey)
                best = r;
        break;
    default: {
        CharWidths widths(found.font);
        for (int r = found.scanned; r < n; ++r) {
            const FileEntry& e = model_->at(r);
            const double w = column == FileListModel::ColExt ? widths.width(FileListModel::extOf(e))
                                                             : widths.width(model_->textOf(e));
            if (w > found.width) {
                found.width = w;
                best = r;
            }
        }
        break;
    }
    }
    found.scanned = n;
    found.row = best;
    return best;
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
