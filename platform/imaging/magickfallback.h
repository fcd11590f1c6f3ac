#pragma once
// The ImageMagick reader behind the imaging layer, for the raster formats that Qt cannot
// read. The coder is chosen from the file's first bytes among plain raster formats only (the
// file's name never picks one, and no vector, script or delegate coder is ever reached), and
// the file is handed over as bytes, so nothing in its name is interpreted. ImageMagick itself
// lives in a module of its own (magickreader.h), loaded when a picture first needs it.

#include <QByteArray>
#include <QImage>
#include <optional>

namespace lmv::imaging {

// The coder for a file that starts with head; nothing when none of them knows the file.
std::optional<QByteArray> fallbackCoder(const QByteArray& head);

// The picture's size without decoding it; throws RtError.
QSize magickImageSize(const QByteArray& bytes, const QByteArray& coder);
// The first picture of the file (a layered file's composite); throws RtError.
QImage magickDecode(const QByteArray& bytes, const QByteArray& coder);

// How many decodes the fallback has begun in this process (on any thread): what tells that a
// file was refused before any decoding.
quint64 magickDecodesStarted();

} // namespace lmv::imaging
