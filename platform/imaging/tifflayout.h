#pragma once
// The sample layout of a TIFF file's first picture, read from its directory without
// decoding it: what decides which reader takes the file; and its Orientation field, which
// the fallback reader does not apply itself.

class QFile;

namespace lmv::imaging {

struct TiffLayout {
    int bitsPerSample = 0;
    // The samples of a pixel stored in planes of their own rather than side by side.
    bool planar = false;
    // The Orientation field's value (1, the rows as shown, when the field is missing).
    int orientation = 1;
};

// The layout of the first picture; all zero when the file is no readable TIFF.
TiffLayout tiffLayoutOf(QFile& file);

} // namespace lmv::imaging
