// The full-size view stepping through 80 photos of 4000 x 3000 pixels, zoomed out so that
// each fits a 1280 x 1024 screen (twelve right clicks: 31.9 %), beside a bare scaled decode
// of the same files to the same size, both measured in this run. A step is the Next button
// pressed until the view has painted the new photo; the floor is a QImageReader read of the
// file at the size the view shows it. Target: a step at most 1.3 times the floor.
#include "bench/benchwindow.h"
#include "bench/medians.h"
#include "bench/photos.h"
#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/windows/frmFullDisp.h"
#include "lmv/windows/fulldisphost.h"
#include "lmv/windows/fulldispindex.h"
#include "platform/imaging/imageview.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kPhotos = 80;
constexpr int kDistinctPhotos = 8;
const QSize kPhotoSize(4000, 3000);
const QSize kScreen(1280, 1024);
constexpr int kZoomOutClicks = 12;

QStringList g_photos;

// The photos as the main window's list after a search: full paths.
class PhotoList : public lmv::FullDispHost {
public:
    int ListCount() const override { return int(g_photos.size()); }
    QString ListItemText(int position) const override { return g_photos.at(position - 1); }
    lmv::FileTypeCode FileTypeOf(const QString& path) const override {
        return lmv::FileTypeGet(path);
    }
    void SingleViewStop() override {}
};

// The size the view shows a photo at after the clicks.
QSize shownSize() {
    const double zoom = std::pow(1.1, -kZoomOutClicks);
    return {int(std::lround(kPhotoSize.width() * zoom)),
            int(std::lround(kPhotoSize.height() * zoom))};
}

void BM_ScaledDecodeFloor(benchmark::State& state) {
    const QSize size = shownSize();
    for (auto _ : state)
        lmv::bench::decodeScaled(g_photos, size);
    state.counters["photos"] = kPhotos;
}

void BM_ViewStepsThroughPhotos(benchmark::State& state) {
    PhotoList list;
    lmv::FullDispIndex = 1;
    QPointer<lmv::frmFullDisp> view = new lmv::frmFullDisp(list);
    view->show();
    view->PicDisp();
    for (int i = 0; i < kZoomOutClicks; ++i)
        view->LEAD1_MouseUp(Qt::RightButton, 0, 0);
    QCoreApplication::processEvents();
    lmv::bench::PaintCount painted;
    view->LEAD1->viewport()->installEventFilter(&painted);
    QAction* next = view->button(QStringLiteral("btnNext"));
    for (auto _ : state)
        for (int i = 0; i < kPhotos; ++i) {
            next->trigger();
            QCoreApplication::processEvents(); // the window's own events, its painting
        }
    const QSize window = view->frameGeometry().size();
    if (painted.paints < kPhotos ||
        view->LEAD1->buffer().pixels().width() > shownSize().width() + 1)
        state.SkipWithError("the view did not paint every photo at the size it shows");
    if (window.width() > kScreen.width() || window.height() > kScreen.height())
        state.SkipWithError("the window does not fit the screen");
    state.counters["photos"] = kPhotos;
    view->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MEDIAN_OF_5(BM_ScaledDecodeFloor);
MEDIAN_OF_5(BM_ViewStepsThroughPhotos);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir work;
    if (!lmv::bench::useBenchScreen(work.path()))
        return 1;
    QApplication app(argc, argv);
    g_photos = lmv::bench::makePhotos(work.path() + QStringLiteral("/photos"), kPhotos,
                                      kDistinctPhotos, kPhotoSize);
    lmv::bench::registerBuiltControls();
    lmv::iniDataInit(lmv::DefaultTextFont());
    lmv::FileTypeDefault();
    lmv::Session().setFullPathListMode(true);

    benchmark::Initialize(&argc, argv);
    lmv::bench::MedianRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    // One iteration goes through every photo: the figures are per photo.
    const double floor = recorder.times["BM_ScaledDecodeFloor"] / kPhotos;
    const double step = recorder.times["BM_ViewStepsThroughPhotos"] / kPhotos;
    if (floor > 0 && step > 0)
        std::printf("\nFull-size view, one step through %d photos of 4000 x 3000 shown at %d x %d "
                    "on a 1280 x 1024 screen: %.2f ms = %.2fx a bare scaled QImageReader decode "
                    "of the same file (%.2f ms); target at most 1.3x\n",
                    kPhotos, shownSize().width(), shownSize().height(), step / 1e6, step / floor,
                    floor / 1e6);
    return 0;
}
