#pragma once
// Whether a picture file is whole. Some decoders take a file that was cut short and fill
// what is missing with grey or black, reporting success, and some set aside the whole
// picture that a header claims before they find its data missing; these checks find such
// files from their structure, without decoding them.

#include <QByteArray>

class QFile;

namespace lmv::imaging {

// False when the file, read as format (Qt's "jpeg", "gif", "png" and the formats of
// rasterlength.h; the fallback's "psd", "psb" and those of rasterlength.h), is cut short;
// true for whole files and for formats whose decoders find this themselves.
bool fileLooksWhole(QFile& file, const QByteArray& format);

} // namespace lmv::imaging
