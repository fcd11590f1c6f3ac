#include "lmv/main/thumbnailcells.h"

#include "lmv/main/formcontrols.h"
#include "lmv/services/medioraproxy.h"
#include "platform/olex/container.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <QWidget>

namespace lmv {

namespace {

// A step of the page fill: one that fails is passed over without a message.
template <class F> void passOver(F&& step) {
    try {
        step();
    } catch (const RtError&) {
    }
}

} // namespace

// One cell: its site in the page, the panel's proxy, and the page fill's view of it.
// Its painting is held from the first panel call of a fill until the set paints the cells
// filled: a repaint that the panel makes inside its display (its busy lamp) would otherwise
// paint the window cell by cell.
struct ThumbnailCellSet::Cell final : ThumbnailCell {
    ThumbnailCellSet* set = nullptr;
    olex::ControlContainer* site = nullptr;
    MedioraProxy* panel = nullptr;
    bool held = false;

    void hold() {
        if (held)
            return;
        held = true;
        site->setUpdatesEnabled(false);
        set->held_.push_back(this);
    }
    void setCacheMode(bool on) override {
        hold();
        passOver([&] { panel->setCacheMode(on); });
    }
    void setCacheFileName(const QString& name) override {
        hold();
        passOver([&] { panel->setCacheFileName(name); });
    }
    void setExtentionType(int code) override {
        hold();
        passOver([&] { panel->setExtentionType(static_cast<qint16>(code)); });
    }
    void setFilename(const QString& path) override {
        hold();
        passOver([&] { panel->setFilename(path); });
    }
    int SaveFile(const QString& saveFileName, int saveFileType) override {
        hold();
        int result = 0;
        passOver([&] {
            result = panel->SaveFile(saveFileName, static_cast<qint16>(saveFileType)).toInt();
        });
        return result;
    }
    void setVisible(bool visible) override { site->setVisible(visible); }
    void setToolTipText(const QString& text) override { site->setToolTip(text); }
};

ThumbnailCellSet::ThumbnailCellSet(QWidget* page, ProgressDisplay& progress, Events events)
    : page_(page), progress_(progress), events_(std::move(events)) {
    try {
        add();
    } catch (const RtError& e) {
        controlError_ = e;
    }
    site(0)->setVisible(false);
}

ThumbnailCellSet::~ThumbnailCellSet() = default;

void ThumbnailCellSet::add() {
    const int index = count();
    auto cell = std::make_unique<Cell>();
    cell->set = this;
    const QString name = QStringLiteral("mdrThumbnail");
    cell->site = new olex::ControlContainer(page_, name, index);
    cell->site->setObjectName(name + QString::number(index));
    cell->panel = new MedioraProxy(cell->site, cell->site);
    MedioraProxy* panel = cell->panel;
    QObject::connect(panel, &MedioraProxy::MouseUp, panel,
                     [this, index](qint16& Button, qint16&, float&, float&) {
                         if (events_.mouseUp)
                             events_.mouseUp(index, Button);
                     });
    const auto dropEffect = [](const auto& handler, QObject* Data, qint32& Effect) {
        if (handler)
            handler(Data, Effect);
        else
            Effect = 0;
    };
    QObject::connect(panel, &MedioraProxy::OLEDragOver, panel,
                     [this, dropEffect](QObject*& Data, qint32& Effect, qint16&, qint16&, float&,
                                        float&,
                                        qint16&) { dropEffect(events_.dragOver, Data, Effect); });
    QObject::connect(panel, &MedioraProxy::OLEDragDrop, panel,
                     [this, dropEffect](QObject*& Data, qint32& Effect, qint16&, qint16&, float&,
                                        float&) { dropEffect(events_.dragDrop, Data, Effect); });
    olex::ControlContainer* site = cell->site;
    cells_.push_back(std::move(cell));
    // Every cell takes the design-time values of the window's first one.
    LoadFormControl(*site, QStringLiteral("frmMain"), name, 0);
}

olex::ControlContainer* ThumbnailCellSet::site(int index) const {
    return cells_.at(static_cast<size_t>(index))->site;
}

MedioraProxy* ThumbnailCellSet::panel(int index) const {
    return cells_.at(static_cast<size_t>(index))->panel;
}

QSize ThumbnailCellSet::pictureBox(int index) const {
    // The panel's display area is where its text box lies: the panel fits a picture in it.
    const auto* area = site(index)->findChild<const QWidget*>(QStringLiteral("rtfData(1)"));
    return area ? area->size() : QSize();
}

ThumbnailCell& ThumbnailCellSet::cell(int index) {
    return *cells_.at(static_cast<size_t>(index));
}

void ThumbnailCellSet::progressShow(int maximum) {
    progress_.progressShow(maximum);
    painted_ = false;
}

void ThumbnailCellSet::progressValue(int value) {
    releaseHeld();
    // What waits to be painted (the cells filled so far, the bar) is painted now: the first
    // cell as soon as it is filled, then at most once a frame, so that a page from the
    // catalog is not slowed down by painting each cell alone. The bar, which paints the whole
    // window whenever its value moves, moves only then.
    if (painted_ && sincePaint_.elapsed() < kFrameMs)
        return;
    painted_ = true;
    sincePaint_.start();
    progress_.progressValue(value);
    QWidget* window = page_->window();
    if (!window->isVisible())
        return;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

void ThumbnailCellSet::releaseHeld() {
    // Enabling a cell's painting again marks all of it for painting.
    for (Cell* cell : held_) {
        cell->held = false;
        cell->site->setUpdatesEnabled(true);
    }
    held_.clear();
}

void ThumbnailCellSet::progressHide() {
    progress_.progressHide();
    paintFilled();
}

void ThumbnailCellSet::paintFilled() {
    releaseHeld(); // painted with the window's next paint
}

} // namespace lmv
