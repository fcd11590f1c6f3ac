// A photo stored sideways with a tag that turns it is shown upright by the panel, in each size
// mode, and its catalog image is written upright at the size it shows.
#include "common/filetype.h"
#include "platform/imaging/imagefile.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/imaging/orientedfixtures.h"
#include "tests/mediora/mediorahost.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;

namespace {

const QColor R = Qt::red, B = Qt::blue, G = Qt::green, Y = Qt::yellow;

} // namespace

TEST(MedioraOrientation, ATaggedPhotoIsShownAndCataloguedUpright) {
    const QString dir = makeDir(QStringLiteral("oriented"));
    // Stored 1600 x 800 as the sensor read it; shown 800 x 1600, turned a quarter clockwise.
    const QString photo =
        writeTaggedJpeg(dir + QStringLiteral("/phone.jpg"), quarteredPicture(1600, 800), 6);
    const Quarters upright{G, R, Y, B};
    MedioraHost host;

    host.display(photo, ft::Image); // fitted: a tall picture, the height limits
    const QRectF at = host.placeOf(QStringLiteral("leadData"));
    EXPECT_NEAR(at.height(), host.area().height(), 15);
    EXPECT_NEAR(at.width() / at.height(), 0.5, 0.03);
    EXPECT_TRUE(nearQuarters(quartersOf(host.shot(QStringLiteral("leadData"))), upright));

    // The catalog image: shrunk to the area by the size the file shows, and upright.
    const QString catalog = dir + QStringLiteral("/0001phone.jpg.cch");
    for (const qint16 type : {2, 3}) {
        SCOPED_TRACE(type);
        host.display(photo, ft::Image);
        ASSERT_EQ(olex::toLong(host.mediora->SaveFile(catalog, type)), 0);
        const int areaHeight = int(host.area().height() / 15);
        const imaging::DecodedImage written = imaging::decodeImageFile(catalog);
        EXPECT_NEAR(written.size.height(), areaHeight, 1);
        EXPECT_NEAR(written.size.width(), areaHeight / 2, 1);
        EXPECT_TRUE(nearQuarters(quartersOf(written.pixels), upright));
    }
    // Shown from it, as the grid does after a restart.
    host.mediora->setCacheMode(true);
    host.mediora->setCacheFileName(catalog);
    host.display(photo, ft::Image);
    EXPECT_TRUE(nearQuarters(quartersOf(host.shot(QStringLiteral("leadData"))), upright));
    host.mediora->setCacheMode(false);

    host.mediora->setDataSize(mediora::RealSize); // its own size: the top left of the picture
    host.display(photo, ft::Image);
    EXPECT_TRUE(near(host.shot(QStringLiteral("leadData")).pixelColor(10, 10), G));
}
