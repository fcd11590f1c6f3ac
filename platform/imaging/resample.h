#pragma once
// Scaling a picture. Qt's smooth scaling of a one-bit picture gives a one-bit picture back,
// black and white whatever its palette held, and a palette picture keeps only colours of its
// palette; every scale of the layer therefore goes through a 32-bit copy of such pictures.

#include <QImage>

namespace lmv::imaging {

// Whether a picture of this format scales smoothly as it stands (its own colours kept, new
// ones blended): the 32-bit and wider formats and grey levels.
bool scalesAsItStands(QImage::Format format);

// The picture smoothly scaled to size (at least one pixel each way); a null picture when it
// cannot be held.
QImage resampled(const QImage& image, const QSize& size);

} // namespace lmv::imaging
