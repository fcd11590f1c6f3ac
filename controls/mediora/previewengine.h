#pragma once
// The preview panel's display engine: the panel's values, the display of the file by its
// file-type code (DataDisp), and the catalog image writer, clipboard copy and clear that
// act on what was shown last.

#include "controls/mediora/previewpanel.h"

#include <QString>
#include <QVariant>

namespace lmv::mediora {

class PreviewEngine {
public:
    explicit PreviewEngine(PreviewPanel& panel) : panel_(panel) {}

    // The panel's values; the properties of the same names read and write them.
    QString Filename;
    qint16 ExtentionType = 0;
    qint16 ForcedFileType = 0;
    qint16 DataSize = 0;
    bool CacheMode = false;
    QString CacheFileName;
    QString TextFontName;
    double TextFontSize = 10;
    bool RtfScroll = false;
    qint16 RtfIndex = 0;
    QString ErrorText;

    // Shows Filename by ExtentionType, or by ForcedFileType when useForcedType is not 0. A
    // failure shows its text in the text box; nothing reaches the caller.
    void DataDisp(qint16 useForcedType);
    // Writes the held image as a catalog image of a save type (0 to 3): 0 written or a type
    // outside 0 to 3, 2 when ExtentionType is no image code, else the failure's number.
    QVariant SaveFile(const QString& saveFileName, qint16 saveFileType);
    // Copies the held image to the clipboard: 0, 2 for no image code, 99 after a warning box.
    QVariant ClipCopy();
    // Empties the image view and both text boxes.
    void Clear();

private:
    struct Area {
        double margin, width, height;
    };
    Area area() const;
    void hideViewers();
    void showImage(const Area& a);
    void showCursorFile(const Area& a);
    void showText(const Area& a, bool rich);
    void showHtml(const Area& a);
    void showIcon(QWidget* icon, const Area& a);
    void showFailure(const Area& a, const RtError& e);
    TextBox* textBox() const { return panel_.rtfData(RtfIndex); }
    void applyTextFont(TextBox* box) const;

    PreviewPanel& panel_;
};

} // namespace lmv::mediora
