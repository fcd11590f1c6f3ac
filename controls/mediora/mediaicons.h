#pragma once
// The fixed 32 x 32 pictures that the panel shows for files it does not open: MIDI, audio,
// video and any other file. Drawn at run time, once for the process.

#include <QImage>

namespace lmv::mediora {

enum class MediaIcon { Other, Video, Wave, Midi };

QImage mediaIcon(MediaIcon kind);

} // namespace lmv::mediora
