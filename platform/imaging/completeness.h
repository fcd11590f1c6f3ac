#pragma once
// Whether a picture file is whole. Some decoders take a file that was cut short and fill
// what is missing with grey or black, reporting success; these checks find such files from
// their structure, without decoding them.

#include <QByteArray>

class QFile;

namespace lmv::imaging {

// False when the file, read as format (Qt's "jpeg", "gif", "bmp", "png"; the fallback's "psd",
// "psb"), is cut short; true for whole files and for formats whose decoders find this
// themselves.
bool fileLooksWhole(QFile& file, const QByteArray& format);

} // namespace lmv::imaging
