// The drive list is read from the system again exactly when the mount table changed.
#include "platform/drives/drives.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace lmv::drives {
namespace {

class MountedDrives : public ::testing::Test {
protected:
    void SetUp() override {
        setMountSources([this] { return table; },
                        [this] {
                            ++reads;
                            return std::vector<Drive>{{QStringLiteral("/"), QString(),
                                                       QStringLiteral("ext4"), DriveType::Fixed},
                                                      {QStringLiteral("/media/d%1/").arg(reads),
                                                       QString(), QStringLiteral("vfat"),
                                                       DriveType::Removable}};
                        });
    }
    void TearDown() override { setMountSources({}, {}); }

    QByteArray table;
    int reads = 0;
};

TEST_F(MountedDrives, AreReadAgainOnlyWhenTheMountTableChanged) {
    const struct {
        const char* table;
        int readsAfter; // the reads of the list once mountedDrives has answered
    } steps[] = {
        {"26 1 8:1 / / rw - ext4 /dev/sda1 rw\n", 1},
        {"26 1 8:1 / / rw - ext4 /dev/sda1 rw\n", 1},
        // a stick mounted: the table grows
        {"26 1 8:1 / / rw - ext4 /dev/sda1 rw\n40 26 8:17 / /media/d rw - vfat /dev/sdb1 rw\n", 2},
        {"26 1 8:1 / / rw - ext4 /dev/sda1 rw\n40 26 8:17 / /media/d rw - vfat /dev/sdb1 rw\n", 2},
        // and taken out again: the table is the first one again, the list is read anew
        {"26 1 8:1 / / rw - ext4 /dev/sda1 rw\n", 3},
        // a table that cannot be read proves nothing: every call reads the list
        {"", 4},
        {"", 5},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.table);
        table = step.table;
        const std::vector<Drive> drives = mountedDrives();
        EXPECT_EQ(reads, step.readsAfter);
        ASSERT_EQ(drives.size(), 2u);
        // what is returned is the list of the latest read
        EXPECT_EQ(drives[1].root, QStringLiteral("/media/d%1/").arg(reads));
    }
}

TEST(MountedDrivesOfTheSystem, AreTheListAsReadInFull) {
    const auto roots = [](const std::vector<Drive>& drives) {
        QStringList r;
        for (const Drive& d : drives)
            r << d.root + u' ' + d.fsType + u' ' + QString::number(int(d.type));
        return r;
    };
    const QStringList full = roots(readMountedDrives());
    EXPECT_EQ(roots(mountedDrives()), full);
    EXPECT_EQ(roots(mountedDrives()), full); // answered from the kept list
    EXPECT_TRUE(full.first().startsWith(QStringLiteral("/ ")));
}

} // namespace
} // namespace lmv::drives
