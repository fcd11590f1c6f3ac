// The pictures the panel shows for files it does not open.
#include "controls/mediora/mediaicons.h"

#include <gtest/gtest.h>

using lmv::mediora::MediaIcon;
using lmv::mediora::mediaIcon;

TEST(MediaIcons, EachIsDrawnOnceForEveryPanelAndTheyDiffer) {
    const MediaIcon kinds[] = {MediaIcon::Other, MediaIcon::Video, MediaIcon::Wave,
                               MediaIcon::Midi};
    for (MediaIcon kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const QImage first = mediaIcon(kind);
        EXPECT_EQ(first.size(), QSize(32, 32));
        // A second panel shares the same picture instead of drawing its own.
        EXPECT_EQ(mediaIcon(kind).cacheKey(), first.cacheKey());
        for (MediaIcon other : kinds) {
            if (other != kind) {
                EXPECT_NE(mediaIcon(other), first);
            }
        }
    }
}
