#include "lmv/main/thumbnailcells.h"

#include "lmv/main/formcontrols.h"
#include "lmv/services/medioraproxy.h"
#include "platform/olex/container.h"

#include <QMimeData>
#include <QProgressBar>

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
struct ThumbnailCellSet::Cell final : ThumbnailCell {
    olex::ControlContainer* site = nullptr;
    MedioraProxy* panel = nullptr;

    void setCacheMode(bool on) override {
        passOver([&] { panel->setCacheMode(on); });
    }
    void setCacheFileName(const QString& name) override {
        passOver([&] { panel->setCacheFileName(name); });
    }
    void setExtentionType(int code) override {
        passOver([&] { panel->setExtentionType(static_cast<qint16>(code)); });
    }
    void setFilename(const QString& path) override {
        passOver([&] { panel->setFilename(path); });
    }
    int SaveFile(const QString& saveFileName, int saveFileType) override {
        int result = 0;
        passOver([&] {
            result = panel->SaveFile(saveFileName, static_cast<qint16>(saveFileType)).toInt();
        });
        return result;
    }
    void setVisible(bool visible) override { site->setVisible(visible); }
    void setToolTipText(const QString& text) override { site->setToolTip(text); }
};

ThumbnailCellSet::ThumbnailCellSet(QWidget* page, std::function<QProgressBar*()> progressBar,
                                   Events events)
    : page_(page), progressBar_(std::move(progressBar)), events_(std::move(events)) {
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
        Effect = handler ? handler(Effect, qobject_cast<const QMimeData*>(Data)) : 0;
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

ThumbnailCell& ThumbnailCellSet::cell(int index) {
    return *cells_.at(static_cast<size_t>(index));
}

void ThumbnailCellSet::progressShow(int maximum) {
    if (QProgressBar* bar = progressBar_()) {
        bar->setMaximum(maximum);
        bar->setVisible(true);
    }
}

void ThumbnailCellSet::progressValue(int value) {
    if (value >= 0 && value < count()) {
        QWidget* done = site(value);
        if (done->isVisible())
            done->repaint();
    }
    if (QProgressBar* bar = progressBar_()) {
        bar->setValue(value);
        if (bar->isVisible())
            bar->repaint();
    }
}

void ThumbnailCellSet::progressHide() {
    if (QProgressBar* bar = progressBar_())
        bar->setVisible(false);
}

} // namespace lmv
