#pragma once
// The cell set mdrThumbnail of the thumbnail page: preview panels created by their class
// with the design-time values of the window's first cell, cell 0 with the page and the
// others as the layout needs them, none destroyed before the window closes. It is the
// page fill's view of the grid: the cells by index, and the common progress bar.

#include "common/rterror.h"
#include "lmv/core/thumbnailports.h"

#include <QElapsedTimer>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace lmv {

class MedioraProxy;
namespace olex {
class ControlContainer;
}

class ThumbnailCellSet : public ThumbnailGrid {
public:
    // What the page does with the cells' events, by cell index.
    struct Events {
        std::function<void(int Index, int Button)> mouseUp;
        // A panel's OLEDragOver and OLEDragDrop: Effect (offered) becomes the effect allowed.
        std::function<void(QObject* Data, qint32& Effect)> dragOver;
        std::function<void(QObject* Data, qint32& Effect)> dragDrop;
    };

    // Creates cell 0 on the page. A cell that cannot be created is kept as an empty site
    // and its error is kept for the window's load to report.
    ThumbnailCellSet(QWidget* page, ProgressDisplay& progress, Events events);
    ~ThumbnailCellSet() override;

    // The cells created so far (index 0 to count() - 1).
    int count() const { return static_cast<int>(cells_.size()); }
    // Creates the next cell, index count().
    void add();
    olex::ControlContainer* site(int index) const;
    MedioraProxy* panel(int index) const;
    // The box in pixels that the panel of a cell laid out at its place fits its pictures
    // in (its display area), or an empty size when it has none.
    QSize pictureBox(int index) const;

    // ThumbnailGrid: a panel call that fails is passed over without a message.
    ThumbnailCell& cell(int index) override;
    int LoadMaxIndex() const override { return count() - 1; }
    void progressShow(int maximum) override;
    // Also paints the cells filled so far and the bar: the page fills without yielding,
    // and the cells show as they are ready.
    void progressValue(int value) override;
    void progressHide() override;
    // The cells filled are painted with the window's next paint (after a fill without
    // progress display).
    void paintFilled();

    std::optional<RtError> takeControlError() { return std::exchange(controlError_, {}); }

private:
    struct Cell;
    void releaseHeld();
    QWidget* page_;
    ProgressDisplay& progress_;
    Events events_;
    std::vector<std::unique_ptr<Cell>> cells_;
    std::optional<RtError> controlError_;
    std::vector<Cell*> held_; // cells whose painting is held while they are filled
    // When the fill last painted.
    static constexpr int kFrameMs = 16;
    QElapsedTimer sincePaint_;
    bool painted_ = false;
};

} // namespace lmv
