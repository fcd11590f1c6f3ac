// The full-size view's image on paper and on the clipboard.
#include "lmv/windows/frmFullDisp.h"
#include "lmv/windows/printersource.h"
#include "platform/imaging/imageview.h"
#include "platform/ui/busy.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"

#include <QPainter>
#include <new>

namespace lmv {

namespace {

// The language's printer error.
RtError printerError() {
    return RtError(482, QStringLiteral("プリンタ エラーです。"));
}

} // namespace

void frmFullDisp::PicPrint() {
    const Running running(*this);
    const ui::BusyPointer busy;
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    const auto active = [&] {
        if (!painter.isActive())
            throw printerError();
    };
    const ui::StepsOutcome outcome = ui::runSteps(
        {
            [&] {
                // The print job opens with a line that holds a single blank.
                printer = OpenPrinter();
                if (!printer || !painter.begin(printer.get()))
                    throw printerError();
                painter.drawText(QPointF(0, painter.fontMetrics().ascent()), QStringLiteral(" "));
            },
            [&] {
                active();
                LEAD1->render(painter, QRectF(1, 1, float(ZoomRate * LEAD1->bitmapWidth()),
                                              float(ZoomRate * LEAD1->bitmapHeight())));
            },
            [&] {
                // The page is finished and the job ended: the page goes to the printer.
                active();
                if (!painter.end())
                    throw printerError();
            },
        },
        this);
    if (outcome == ui::StepsOutcome::Aborted && painter.isActive()) {
        printer->abort();
        painter.end();
    }
}

void frmFullDisp::PicClipCopy() {
    const Running running(*this);
    try {
        LEAD1->copyToClipboard();
    } catch (const RtError& e) {
        reportError(e);
    } catch (const std::bad_alloc&) {
        reportError(RtError(err::OutOfMemory));
    }
}

} // namespace lmv
