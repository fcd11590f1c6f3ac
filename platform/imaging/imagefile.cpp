#include "platform/imaging/imagefile.h"

#include "platform/imaging/completeness.h"
#include "platform/imaging/imageerror.h"
#include "platform/imaging/magickfallback.h"
#include "platform/imaging/orientation.h"
#include "platform/imaging/pngchunks.h"
#include "platform/imaging/resample.h"
#include "platform/imaging/tifflayout.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <optional>

namespace lmv::imaging {

namespace {

// How many leading bytes the fallback looks at to choose its coder.
constexpr qint64 kHeadBytes = 4096;

// An open picture file and the reader that takes it: Qt's, or else ImageMagick's coder.
class Source {
public:
    explicit Source(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::ReadOnly))
            throw openError(path);
        reader_.setDevice(&file_);
        reader_.setDecideFormatFromContent(true);
        qt_ = reader_.canRead();
        // Qt's icon reader claims every file that starts like an icon directory, as common
        // TGA pictures do; a file that the fallback recognises goes there instead.
        if (!qt_ || reader_.format() == "ico") {
            coder_ = fallbackCoder(head());
            qt_ = qt_ && !coder_;
        }
        // A PNG file's chunks are checked before its reader sees them, even for its size:
        // the reader takes a chunk's length on trust.
        if (qt_ && reader_.format() == "png") {
            const PngChunks chunks = pngChunksOf(file_);
            if (!chunks.fit)
                throw corruptImage();
            if (chunks.keyedDeepColour) {
                coder_ = QByteArray("PNG");
                qt_ = false;
            }
        }
        // Qt's reader takes deep samples stored in planes of their own, but reads them
        // wrong (a grey picture); the fallback reads them right.
        if (qt_ && reader_.format() == "tiff") {
            const TiffLayout layout = tiffLayoutOf(file_);
            if (layout.planar && layout.bitsPerSample > 8) {
                coder_ = QByteArray("TIFF");
                qt_ = false;
            }
        }
    }

    bool byQt() const { return qt_; }
    // How the stored rows are to be shown: by the picture's own tag, which Qt's readers
    // report; the fallback reads a TIFF file's but does not apply it.
    Orientation orientation() {
        if (qt_)
            return reader_.transformation();
        if (coder_ == QByteArray("TIFF"))
            return orientationOfTag(tiffLayoutOf(file_).orientation);
        return QImageIOHandler::TransformationNone;
    }
    QImageReader& reader() { return reader_; }
    QFile& file() { return file_; }

    // The fallback's coder: the one chosen, or, when Qt's reader failed on the file, one
    // that recognises it after all; else the failure.
    QByteArray coder(const RtError& otherwise) {
        if (!coder_ && qt_)
            coder_ = fallbackCoder(head());
        if (!coder_)
            throw otherwise;
        return *coder_;
    }

    QByteArray bytes() {
        file_.seek(0);
        QByteArray all = file_.readAll();
        if (all.size() != file_.size())
            throw openError(file_.fileName());
        return all;
    }

private:
    QByteArray head() {
        const qint64 at = file_.pos();
        file_.seek(0);
        const QByteArray h = file_.read(kHeadBytes);
        file_.seek(at);
        return h;
    }

    QFile file_;
    QImageReader reader_;
    bool qt_ = false;
    std::optional<QByteArray> coder_;
};

// The picture is too large when holding it would pass the reader's allocation limit.
bool beyondLimit(const QSize& size) {
    const double mib = double(size.width()) * double(size.height()) * 4.0 / (1024.0 * 1024.0);
    return QImageReader::allocationLimit() > 0 && mib > QImageReader::allocationLimit();
}

// The picture at the size to show, decoded at its own size.
QImage shownAt(QImage image, const QSize& want) {
    if (!want.isValid() || image.size() == want)
        return image;
    QImage scaled = resampled(image, want);
    if (scaled.isNull())
        throw imageTooLarge();
    return scaled;
}

QSize decodeSizeFor(const DecodeSize& decodeSize, const QSize& own) {
    if (!decodeSize || !own.isValid() || own.isEmpty())
        return {};
    const QSize want = decodeSize(own);
    return want.isValid() && !want.isEmpty() && want != own ? want : QSize();
}

DecodedImage decodedByMagick(Source& source, const QByteArray& coder,
                             const DecodeSize& decodeSize) {
    if (!fileLooksWhole(source.file(), coder.toLower()))
        throw corruptImage();
    QImage image = magickDecode(source.bytes(), coder);
    const QSize own = image.size();
    return {shownAt(std::move(image), decodeSizeFor(decodeSize, own)), own};
}

// The picture's own size as stored, from the file's header.
QSize storedFileSize(Source& source) {
    if (!source.byQt())
        return magickImageSize(source.bytes(), source.coder(unknownFormat()));
    const QSize size = source.reader().size();
    if (size.isValid() && !size.isEmpty())
        return size;
    QImage image; // a reader that cannot tell the size without decoding
    if (source.reader().read(&image))
        return image.size();
    return magickImageSize(source.bytes(), source.coder(corruptImage()));
}

// The picture as stored in the file, at decodeSize(its stored size) when given.
DecodedImage decodedAsStored(Source& source, const DecodeSize& decodeSize) {
    if (!source.byQt())
        return decodedByMagick(source, source.coder(unknownFormat()), decodeSize);
    QImageReader& reader = source.reader();
    if (!fileLooksWhole(source.file(), reader.format()))
        throw corruptImage();
    QSize own = reader.size();
    const QSize want = decodeSizeFor(decodeSize, own);
    // The reader scales only what scales true as it stands (a JPEG decoder shrinks on its
    // own); a palette or one-bit picture is decoded whole and scaled through 32 bits. A
    // palette picture too large to decode whole is left to the reader, which keeps its
    // colours while it shrinks it row by row.
    const QImage::Format format = reader.imageFormat();
    const bool readerScales =
        want.isValid() &&
        (scalesAsItStands(format) || (format == QImage::Format_Indexed8 && beyondLimit(own)));
    if (readerScales)
        reader.setScaledSize(want);
    QImage image;
    if (!reader.read(&image)) {
        // Readers other than JPEG's decode the whole picture before they scale it, so the
        // picture's own size is what did not fit.
        if (own.isValid() && beyondLimit(own))
            throw imageTooLarge();
        return decodedByMagick(source, source.coder(corruptImage()), decodeSize);
    }
    if (!own.isValid() || own.isEmpty()) {
        own = image.size(); // a reader that could not tell the size before decoding
        return {shownAt(std::move(image), decodeSizeFor(decodeSize, own)), own};
    }
    return {readerScales ? std::move(image) : shownAt(std::move(image), want), own};
}

} // namespace

QSize fitWithin(const QSize& own, const QSize& box) {
    if (own.isEmpty() || box.isEmpty() ||
        (own.width() <= box.width() && own.height() <= box.height()))
        return own;
    const double scale =
        std::min(double(box.width()) / own.width(), double(box.height()) / own.height());
    const auto side = [scale](int n) { return std::max(1, int(std::lround(n * scale))); };
    return {side(own.width()), side(own.height())};
}

QSize imageFileSize(const QString& path) {
    Source source(path);
    const Orientation orientation = source.orientation();
    return shownSize(storedFileSize(source), orientation);
}

DecodedImage decodeImageFile(const QString& path, const DecodeSize& decodeSize) {
    Source source(path);
    // The callers ask for sizes of the picture as shown; the readers scale it as stored.
    const Orientation orientation = source.orientation();
    DecodeSize storedDecodeSize;
    if (decodeSize)
        storedDecodeSize = [&decodeSize, orientation](const QSize& own) {
            return storedSize(decodeSize(shownSize(own, orientation)), orientation);
        };
    DecodedImage stored = decodedAsStored(source, storedDecodeSize);
    QImage shown = shownImage(std::move(stored.pixels), orientation);
    if (shown.isNull())
        throw imageTooLarge();
    return {std::move(shown), shownSize(stored.size, orientation)};
}

} // namespace lmv::imaging
