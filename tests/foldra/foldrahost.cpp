/*
 * Sets up one folder tree control for a test and reads its state back as plain texts. The
 * constructor registers the library, creates the control in a container inside a window and puts a
 * typed proxy over it. The readers then look up the Qt widgets inside that container by object
 * name, so they depend on the names TreeView1 and Drive1. makeFolders and nodeTexts need no host:
 * they give tests their folders on disk and the node texts to expect.
 */
#include "tests/foldra/foldrahost.h"

#include "common/pathutil.h"
#include "controls/foldra/foldraids.h"
#include "platform/drives/drives.h"
#include "platform/olex/registration.h"
#include "platform/olex/server.h"
#include "tests/support/indexbytexts.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lmv::test {

void registerFoldra() {
    // The store is put back before every test: registered again when it lacks the class.
    if (olex::registeredServer(foldra::CLSID_FoldraBase))
        return;
    QString message;
    const auto h =
        olex::registerServer(binDir() + QStringLiteral("/libFoldra.so"), false, &message);
    // ASSERT_TRUE ends this function alone, and its bare return needs a function that returns
    // void.
    ASSERT_TRUE(olex::succeeded(h)) << message.toStdString();
}

FoldraHost::FoldraHost(bool userMode, bool show) {
    registerFoldra();
    window.resize(360, 480);
    container = new olex::ControlContainer(&window, QStringLiteral("Foldra"));
    container->setUserMode(userMode);
    container->create(foldra::CLSID_FoldraBase);
    container->initNew();
    container->setGeometry(0, 0, 360, 480);
    foldra = std::make_unique<FoldraProxy>(container);
    // Connected before a test can add its own handler, so the event is already counted when that
    // handler runs.
    QObject::connect(foldra.get(), &FoldraProxy::ChangeDirectory, [this] { ++changes; });
    if (show) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
}

FoldraHost::~FoldraHost() = default;

QTreeView* FoldraHost::tree() const {
    return container->findChild<QTreeView*>(QStringLiteral("TreeView1"));
}

QComboBox* FoldraHost::drives() const {
    return container->findChild<QComboBox*>(QStringLiteral("Drive1"));
}

QStringList FoldraHost::selectedPath() const {
    QStringList texts;
    for (QModelIndex n = tree()->currentIndex(); n.isValid(); n = n.parent())
        texts.prepend(n.data().toString());
    return texts;
}

QModelIndex FoldraHost::nodeAt(const QStringList& texts) const {
    return indexByTexts(tree()->model(), texts);
}

QStringList FoldraHost::childTexts(const QModelIndex& node) {
    QStringList texts;
    for (int i = 0; i < childCount(node); ++i)
        texts << node.model()->index(i, 0, node).data().toString();
    return texts;
}

int FoldraHost::childCount(const QModelIndex& node) {
    // An invalid index has no model to ask, so it counts as childless.
    return node.isValid() ? node.model()->rowCount(node) : 0;
}

QString makeFolders(const QString& root, const QStringList& relativePaths) {
    for (const QString& p : relativePaths)
        QDir().mkpath(root + u'/' + p);
    return root;
}

QStringList nodeTexts(const QString& path) {
    const QString driveRoot = drives::driveRootOf(path);
    QStringList texts{driveRoot.size() > 1 ? PathSepCut(driveRoot) : driveRoot};
    // With "/" as the drive root, "/a/b/" gives "/", "a", "b"; for the root itself nothing is left
    // to split.
    texts += PathSepCut(path).mid(driveRoot.size()).split(u'/', Qt::SkipEmptyParts);
    return texts;
}

} // namespace lmv::test
