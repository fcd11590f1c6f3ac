/*
 * Shows one file in the panel's matching viewer and acts on the image last shown. DataDisp sets
 * the caption, hides the viewers, chooses a show method by type code and puts out the lamp at the
 * end. Steps report trouble by throwing; failureOf turns that into a value, and showFailure puts
 * its text in the text box. SaveFile and ClipCopy use the image that the image view still holds,
 * so they depend on an earlier showImage. Positions and sizes of the viewers are in twips.
 */
#include "controls/mediora/previewengine.h"

#include "common/filetype.h"
#include "common/pathutil.h"
#include "controls/mediora/medioraids.h"
#include "controls/mediora/texthead.h"
#include "platform/imaging/cursorfile.h"
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagewriter.h"
#include "platform/olex/variant.h"
#include "platform/richtext/filehead.h"
#include "platform/richtext/plaintext.h"
#include "platform/richtext/rtfreader.h"
#include "platform/ui/msgbox.h"

#include <QTextCursor>
#include <cmath>
#include <new>
#include <optional>

namespace lmv::mediora {

namespace {

// The lamp's colours: green while an image loads from its catalog image, red while a
// catalog image is written.
constexpr quint32 kLoadingLamp = 0x11FF00;
// Colours are written blue, green, red from the high byte down: 0000FF is pure red, and 11FF00 is
// full green with a little blue and no red.
constexpr quint32 kWritingLamp = 0x0000FF;

// The language's "invalid file format", for a file that is no rich text.
constexpr int kInvalidFileFormat = 321;

// The canvas draws an icon or cursor at 32 x 32 pixels.
const QSize kCursorDrawSize(32, 32);

richtext::FileHead readHead(const QString& path) {
    std::optional<richtext::FileHead> head = richtext::readFileHead(path, kTextHeadBytes);
    if (!head)
        throw imaging::openError(path);
    return std::move(*head);
}

// Plain text in the box's own font, upright and regular: nothing of a rich text shown
// before carries over to it.
void setPlainText(TextBox* box, const QString& text) {
    box->setCurrentCharFormat(QTextCharFormat());
    box->setPlainText(text);
}

// The save types of a catalog image: format, bits per pixel, quality factor and whether the
// image is first shrunk to the display area.
struct SaveType {
    int format, bits, quality;
    bool shrink;
};
// The row number is the save type that callers pass, so rows must keep their places: type 2 is the
// catalog format at 24 bits with quality factor -5, shrunk first.
constexpr SaveType kSaveTypes[] = {
    {imaging::format::Bitmap, 24, 2, false},
    {imaging::format::Jpeg, 24, 100, false},
    {imaging::format::Catalog, 24, -5, true},
    {imaging::format::Bitmap, 8, 2, true},
};

// Runs a step and gives the run-time error of its failure, if any.
template <class F> std::optional<RtError> failureOf(F&& step) {
    // The error comes back as a value, since the callers still have to put out the lamp and pass
    // on its text. What is neither an RtError nor a failed allocation becomes DeviceIo, so an
    // exception of the step does not travel further.
    try {
        step();
        return std::nullopt;
    } catch (const RtError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return RtError(err::OutOfMemory);
    } catch (...) {
        return RtError(err::DeviceIo);
    }
}

} // namespace

PreviewEngine::Area PreviewEngine::area() const {
    return {panel_.FullSize ? 0.0 : kMargin, panel_.areaWidth(), panel_.areaHeight()};
}

// The made... functions are asked instead of rtfData and webData, which would create a missing
// view just to hide it. The image view is hidden but not emptied, because SaveFile and ClipCopy
// work on its image.
void PreviewEngine::hideViewers() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             panel_.madeRtfData(0), panel_.madeRtfData(1), panel_.picData, panel_.leadData,
             panel_.madeWebData(), panel_.imgIconMidi, panel_.imgIconWave, panel_.imgIconVideo,
             panel_.imgIconOther, panel_.picCur})
        if (w)
            w->hide();
    panel_.picCur->clear();
    // A hidden view holds no document.
    for (int i : {0, 1})
        if (TextBox* box = panel_.madeRtfData(i); box && !box->document()->isEmpty())
            box->clear();
    if (HtmlView* web = panel_.madeWebData(); web && !web->document()->isEmpty())
        web->clear();
}

void PreviewEngine::DataDisp(qint16 useForcedType) {
    const Area a = area();
    const std::optional<RtError> failure = failureOf([&] {
        panel_.lblFileName->setCaption(FileNameGet(Filename));
        // Placed after setCaption, which resizes the label: a label 1500 wide in a panel 4500 wide
        // starts at 1500. A caption wider than the panel gets a negative left and loses both ends.
        PreviewPanel::setLeft(
            panel_.lblFileName,
            (PreviewPanel::widthOf(&panel_) - PreviewPanel::widthOf(panel_.lblFileName)) / 2);
        const qint16 code = useForcedType ? ForcedFileType : ExtentionType;
        hideViewers();
        switch (code) {
        case ft::Image:
        case ft::Gif:
            showImage(a);
            break;
        case ft::Icon:
        case ft::Cursor:
        case ft::AniCursor:
            showCursorFile(a);
            break;
        case ft::RichText:
            showText(a, true);
            break;
        case ft::Text:
            showText(a, false);
            break;
        case ft::Midi:
            showIcon(panel_.imgIconMidi, a);
            break;
        case ft::Wave:
            showIcon(panel_.imgIconWave, a);
            break;
        case ft::Video:
            showIcon(panel_.imgIconVideo, a);
            break;
        case ft::None:
            showIcon(panel_.imgIconOther, a);
            break;
        case ft::Html:
            showHtml(a);
            break;
        // An unknown code leaves the viewers hidden under the new caption and counts as no
        // failure.
        default:
            break;
        }
    });
    if (failure)
        showFailure(a, *failure);
    // Put out here on success and failure alike, because showImage can throw while the lamp is
    // lit.
    panel_.hideLamp();
}

void PreviewEngine::showImage(const Area& a) {
    imaging::ImageView& lead = *panel_.leadData;
    const QString name = CacheMode ? CacheFileName : Filename;
    // A picture needs a file: only Clear empties the image view without a word.
    if (name.isEmpty())
        throw imaging::openError(name);
    if (CacheMode)
        panel_.showLamp(kLoadingLamp);
    if (DataSize == RealSize) {
        PreviewPanel::place(&lead, a.margin, a.margin, a.width, a.height);
        lead.show();
        lead.setAutoRects(true);
        lead.setScrolling(true);
        lead.load(name);
        return;
    }
    if (DataSize != AutoreSize && DataSize != Stretch)
        return;
    // Only as many pixels are decoded as the area can show.
    lead.load(name, QSizeF(a.width, a.height));
    const double bw = std::round(lead.bitmapWidth()), bh = std::round(lead.bitmapHeight());
    // imagePlace gets heldLength to learn what a length becomes on the pixel grid: at 15 twips to
    // a pixel, a held length is a multiple of 15.
    const QRectF at = imagePlace(bw, bh, a.width, a.height, a.margin, DataSize == Stretch,
                                 PreviewPanel::heldLength);
    PreviewPanel::place(&lead, at.x(), at.y(), at.width(), at.height());
    const QRectF picture(0, 0, lead.bitmapWidth(), lead.bitmapHeight());
    lead.setSourceRect(picture);
    lead.setSourceClip(picture);
    // Read after place has given the view its new size; the whole picture is then mapped onto the
    // whole inner area.
    const QRectF inner(0, 0, lead.innerWidth(), lead.innerHeight());
    lead.setDestinationRect(inner);
    lead.setDestinationClip(inner);
    lead.show();
    lead.setScrolling(false);
}

void PreviewEngine::showCursorFile(const Area& a) {
    PreviewPanel::place(panel_.picCur, (a.width - kCanvasSide) / 2 + a.margin,
                        (a.height - kCanvasSide) / 2 + a.margin, kCanvasSide, kCanvasSide);
    // Shown before drawing, because draw repaints at once and a hidden widget paints nothing.
    panel_.picCur->show();
    // Only an RtError is swallowed here; a failed allocation goes on to DataDisp and becomes a
    // failure text.
    try {
        panel_.picCur->draw(imaging::readCursorFile(Filename, kCursorDrawSize).image,
                            kCursorDrawSize);
    } catch (const RtError&) {
        // A file that does not load leaves the empty canvas.
    }
}

void PreviewEngine::applyTextFont(TextBox* box) const {
    // The test is a negated range so that NaN fails it too; 0 and 2048 are refused, 2047.5 passes.
    if (!(TextFontSize > 0 && TextFontSize < 2048))
        throw RtError(err::InvalidProperty);
    QFont font = box->font();
    font.setPointSizeF(TextFontSize);
    if (!TextFontName.isEmpty())
        font.setFamily(TextFontName);
    box->setFont(font);
}

void PreviewEngine::showText(const Area& a, bool rich) {
    TextBox* box = textBox();
    if (!rich)
        setPlainText(box, QString());
    PreviewPanel::place(box, PreviewPanel::leftOf(box), PreviewPanel::topOf(box), a.width,
                        a.height);
    box->show();
    // Of a long file the beginning is shown, and the note says that it goes on.
    const richtext::FileHead head = readHead(Filename);
    if (!rich) {
        applyTextFont(box);
        QString text = richtext::decodePlainText(head.bytes, head.cut);
        // Cuts the text in place and tells whether it did; either cut, of the file's bytes or of a
        // long line, brings the note.
        const bool lineCut = richtext::cutLongLine(text, kLongestLine);
        if (head.cut || lineCut)
            text += u'\n' + textGoesOnNote();
        setPlainText(box, text);
        return;
    }
    QString error;
    richtext::RtfHead rtf{head.cut, kLongestLine};
    if (!richtext::loadRtf(head.bytes, *box->document(), &error, &rtf))
        throw RtError(kInvalidFileFormat, error);
    // leftOut is read after loadRtf has had the chance to set it. The note gets a new block with
    // default formats, so the last paragraph's look does not carry over to it.
    if (rtf.leftOut) {
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        end.insertBlock(QTextBlockFormat(), QTextCharFormat());
        end.insertText(textGoesOnNote());
    }
}

void PreviewEngine::showHtml(const Area& a) {
    HtmlView* web = panel_.webData();
    PreviewPanel::place(web, PreviewPanel::leftOf(web), PreviewPanel::topOf(web), a.width,
                        a.height);
    web->show();
    web->navigate(Filename);
}

void PreviewEngine::showIcon(QWidget* icon, const Area& a) {
    icon->show();
    // Centres the icon at its own size: 480 wide in an area 4500 wide with margin 0, it starts at
    // 2010.
    PreviewPanel::place(icon, (a.width - PreviewPanel::widthOf(icon)) / 2 + a.margin,
                        (a.height - PreviewPanel::heightOf(icon)) / 2 + a.margin,
                        PreviewPanel::widthOf(icon), PreviewPanel::heightOf(icon));
}

// Uses the same text box as showText, so the message replaces a half-shown text. The font size may
// itself be the cause of the failure, so a second refusal is dropped and the message still
// appears.
void PreviewEngine::showFailure(const Area& a, const RtError& e) {
    ErrorText = e.description;
    panel_.leadData->displayFailed();
    TextBox* box = textBox();
    PreviewPanel::place(box, PreviewPanel::leftOf(box), PreviewPanel::topOf(box), a.width,
                        a.height);
    box->show();
    (void)failureOf([&] { applyTextFont(box); }); // a size the box refuses keeps its size
    setPlainText(box, ErrorText);
}

QVariant PreviewEngine::SaveFile(const QString& saveFileName, qint16 saveFileType) {
    // The type code decides, not the held image: after a text file the view may still hold an
    // older picture.
    if (!isImageType(ExtentionType)) {
        panel_.hideLamp();
        return olex::makeInteger(2);
    }
    const std::optional<RtError> failure = failureOf([&] {
        panel_.showLamp(kWritingLamp);
        if (saveFileType < 0 || saveFileType >= qint16(std::size(kSaveTypes)))
            return;
        const SaveType& type = kSaveTypes[saveFileType];
        imaging::ImageView& lead = *panel_.leadData;
        // The file is asked for its size because showImage may have decoded the held bitmap
        // smaller to suit the area. An empty answer from catalogShrink leaves the image as it is.
        if (type.shrink) {
            // The size stored in the panel's own file, against the display area.
            const QSizeF file = imaging::ImageView::fileImageSize(Filename);
            const double aw = std::round(panel_.areaWidth());
            const double ah = std::round(panel_.areaHeight());
            if (const auto to =
                    catalogShrink(std::round(file.width()), std::round(file.height()), aw, ah))
                lead.resizeImage(to->width(), to->height());
        }
        lead.saveImage(saveFileName, type.format, type.bits, type.quality);
    });
    panel_.hideLamp();
    if (failure) {
        ErrorText = failure->description;
        return olex::makeLong(failure->number);
    }
    return olex::makeInteger(0);
}

QVariant PreviewEngine::ClipCopy() {
    if (!isImageType(ExtentionType))
        return olex::makeInteger(2);
    if (const auto failure = failureOf([&] { panel_.leadData->copyToClipboard(); })) {
        ErrorText = failure->description;
        ui::MsgBox(ErrorText, ui::vbExclamation | ui::vbOKOnly, {}, &panel_);
        return olex::makeInteger(99);
    }
    return olex::makeInteger(0);
}

void PreviewEngine::Clear() {
    // An empty name empties the view. Text boxes not yet made stay unmade, and Filename, ErrorText
    // and the page view are left alone.
    panel_.leadData->load(QString());
    for (int i : {0, 1})
        if (TextBox* box = panel_.madeRtfData(i))
            box->setPlainText(QString());
}

} // namespace lmv::mediora
