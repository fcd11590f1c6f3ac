#include "lmv/core/thumbnaillayout.h"

#include "common/vbnum.h"
#include "lmv/services/inidata.h"

#include <algorithm>
#include <limits>

namespace lmv {

namespace {

// One box: a text that is no number takes the setting's value, then the bounds apply.
void checkBox(QString& text, qint64 setting, int lower, int upper) {
    if (!vb::isNumeric(text))
        text = QString::number(setting);
    const double value = vb::val(text);
    if (value < lower)
        text = QString::number(lower);
    else if (value > upper)
        text = QString::number(upper);
}

int floorDiv(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

void ThumbnailSizeCheck(ThumbnailBoxTexts& boxes, IniDataRecord& settings) {
    checkBox(boxes.Tate, settings.ThumbnailFixCountTate, kThumbnailCountMin, kThumbnailCountMax);
    checkBox(boxes.Yoko, settings.ThumbnailFixCountYoko, kThumbnailCountMin, kThumbnailCountMax);
    // The lower bound of a cell size is 1000 twips: a cell keeps a size of its own.
    checkBox(boxes.SizeTate, settings.ThumbnailHeight, kThumbnailSizeMin, kThumbnailSizeMax);
    checkBox(boxes.SizeYoko, settings.ThumbnailWidth, kThumbnailSizeMin, kThumbnailSizeMax);
    // Every text is now a number within its bounds, so none of these can overflow.
    settings.ThumbnailFixCountTate = vb::toInteger(vb::val(boxes.Tate));
    settings.ThumbnailFixCountYoko = vb::toInteger(vb::val(boxes.Yoko));
    settings.ThumbnailHeight = vb::toLong(vb::val(boxes.SizeTate));
    settings.ThumbnailWidth = vb::toLong(vb::val(boxes.SizeYoko));
}

ThumbnailLayout ThumbnailArrangePlan(const ThumbnailArea& area, const IniDataRecord& settings,
                                     qint16 loadMaxIndex, int pixelTwipsX, int pixelTwipsY) {
    // Settings read from LMV.INI have not been through the box check: its bounds apply here
    // too, so that no count is 0 and no page overflows.
    ThumbnailLayout out;
    if (settings.ThumbnailMode == 0) {
        out.rows =
            std::clamp<int>(settings.ThumbnailFixCountTate, kThumbnailCountMin, kThumbnailCountMax);
        out.columns =
            std::clamp<int>(settings.ThumbnailFixCountYoko, kThumbnailCountMin, kThumbnailCountMax);
        out.cellHeight = floorDiv(area.height, out.rows);
        out.cellWidth = floorDiv(area.width, out.columns);
    } else {
        out.cellHeight =
            std::clamp<int>(settings.ThumbnailHeight, kThumbnailSizeMin, kThumbnailSizeMax);
        out.cellWidth =
            std::clamp<int>(settings.ThumbnailWidth, kThumbnailSizeMin, kThumbnailSizeMax);
        out.rows = std::max(1, floorDiv(area.height, out.cellHeight));
        out.columns = std::max(1, floorDiv(area.width, out.cellWidth));
    }
    const long long positions = static_cast<long long>(out.rows) * out.columns;
    const int pageMax =
        static_cast<int>(std::min<long long>(positions - 1, std::numeric_limits<qint16>::max()));
    out.largeChange = pageMax + 1;
    out.smallChange = out.columns;
    out.pageMaxIndex = static_cast<qint16>(pageMax);

    int load = loadMaxIndex;
    for (int i = 0; i <= pageMax; ++i) {
        if (i > load) {
            if (i > settings.ThumbnailMaxCount - 1)
                break;
            load = i;
        }
        const int r = i / out.columns;
        const int c = i % out.columns;
        out.cells.push_back({r * out.cellHeight + area.top, c * out.cellWidth,
                             std::max(0, out.cellHeight - pixelTwipsY),
                             std::max(0, out.cellWidth - pixelTwipsX)});
    }
    out.loadMaxIndex = static_cast<qint16>(load);
    return out;
}

} // namespace lmv
