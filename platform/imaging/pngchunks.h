#pragma once
// The chunks of a PNG file, walked without decoding it: whether they fit in the file, and
// what decides which reader takes it.

class QFile;

namespace lmv::imaging {

struct PngChunks {
    // Every chunk up to the end chunk lies inside the file. A chunk that claims more bytes
    // than the file holds is damage, and Qt's reader would set aside and wait for all those
    // bytes (gigabytes for a text chunk of a tiny file) before it found out.
    bool fit = false;
    // Sixteen-bit colour with a transparent colour (a tRNS chunk), which Qt's reader gets
    // wrong.
    bool keyedDeepColour = false;
};

PngChunks pngChunksOf(QFile& file);

} // namespace lmv::imaging
