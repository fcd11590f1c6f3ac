#include "platform/imaging/orientation.h"

#include <QTransform>

namespace lmv::imaging {

Orientation orientationOfTag(int value) {
    using H = QImageIOHandler;
    // By tag value, from 1: the rows as stored, mirrored left to right, turned half round,
    // mirrored top to bottom, mirrored along the falling diagonal, turned a quarter
    // clockwise, mirrored along the rising diagonal, turned a quarter counter-clockwise.
    constexpr H::Transformation kByTag[] = {H::TransformationNone,
                                            H::TransformationMirror,
                                            H::TransformationRotate180,
                                            H::TransformationFlip,
                                            H::TransformationFlipAndRotate90,
                                            H::TransformationRotate90,
                                            H::TransformationMirrorAndRotate90,
                                            H::TransformationRotate270};
    return value >= 1 && value <= 8 ? Orientation(kByTag[value - 1])
                                    : Orientation(H::TransformationNone);
}

bool turnsSideways(Orientation o) {
    return o.testFlag(QImageIOHandler::TransformationRotate90);
}

QSize shownSize(const QSize& stored, Orientation o) {
    return turnsSideways(o) ? stored.transposed() : stored;
}

QSize storedSize(const QSize& shown, Orientation o) {
    return shownSize(shown, o); // a swap undoes itself
}

QImage shownImage(QImage stored, Orientation o) {
    if (stored.isNull() || o == QImageIOHandler::TransformationNone)
        return stored;
    const bool mirror = o.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = o.testFlag(QImageIOHandler::TransformationFlip);
    QImage image = mirror || flip ? std::move(stored).mirrored(mirror, flip) : std::move(stored);
    if (image.isNull() || !turnsSideways(o))
        return image;
    return image.transformed(QTransform().rotate(90));
}

} // namespace lmv::imaging
