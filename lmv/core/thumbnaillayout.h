#pragma once
// The thumbnail grid's arithmetic: checking the four grid text boxes and placing the cells
// of a page, in twips.

#include <QString>
#include <QtGlobal>
#include <vector>

namespace lmv {

struct IniDataRecord;

// The texts of the grid boxes txtTate, txtYoko, txtSizeTate and txtSizeYoko.
struct ThumbnailBoxTexts {
    QString Tate;     // rows
    QString Yoko;     // columns
    QString SizeTate; // cell height, twips
    QString SizeYoko; // cell width, twips
};

// Bounds of the grid settings.
constexpr int kThumbnailCountMin = 1;
constexpr int kThumbnailCountMax = 15;
constexpr int kThumbnailSizeMin = 1000;
constexpr int kThumbnailSizeMax = 30000;

// Validates the boxes in place (a text that is no number becomes the setting's value, a
// value out of bounds becomes the bound) and stores the four grid settings from them,
// rounded to whole numbers.
void ThumbnailSizeCheck(ThumbnailBoxTexts& boxes, IniDataRecord& settings);

// The grid area left of the scroll bar, in twips.
struct ThumbnailArea {
    int top = 0;
    int height = 0;
    int width = 0;
};

// One cell's place, in twips.
struct ThumbnailPlace {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    bool operator==(const ThumbnailPlace&) const = default;
};

struct ThumbnailLayout {
    int rows = 1;
    int columns = 1;
    int cellHeight = 0;
    int cellWidth = 0;
    int largeChange = 1;               // the scroll bar's page step: rows x columns
    int smallChange = 1;               // its line step: columns
    qint16 pageMaxIndex = 0;           // ThumbnailPageMaxIndex
    qint16 loadMaxIndex = 0;           // ThumbnailLoadMaxIndex once the cells placed exist
    std::vector<ThumbnailPlace> cells; // cells 0, 1, ... placed and shown by the layout
};

// The layout of a page: fixed count (ThumbnailMode 0) or fixed size (other modes). Cells
// above loadMaxIndex are created up to ThumbnailMaxCount; every cell placed leaves a gap of
// one pixel (pixelTwipsX, pixelTwipsY) to its right and below.
ThumbnailLayout ThumbnailArrangePlan(const ThumbnailArea& area, const IniDataRecord& settings,
                                     qint16 loadMaxIndex, int pixelTwipsX, int pixelTwipsY);

} // namespace lmv
