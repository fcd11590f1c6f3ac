// The folder tree as its host sees it: created by class identifier, moved with ApInit,
// its design-time values, label edits and its property page.
#include "common/pathutil.h"
#include "controls/foldra/foldraids.h"
#include "platform/drives/drives.h"
#include "platform/olex/pageframe.h"
#include "platform/olex/server.h"
#include "tests/foldra/foldrahost.h"
#include "tests/support/testenv.h"

#include "tests/support/errorof.h"
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;
using olex::PropertyBag;

namespace {

// A fixture tree: Windows/System32, Windows/Fonts, Users.
QString windowsTree() {
    const QString root = makeDir(QStringLiteral("disk"));
    // mkpath makes the missing parents too, so three leaf paths are enough. The drivers folder
    // gives System32 a child that a test can list.
    makeFolders(root, {QStringLiteral("Windows/System32/drivers"), QStringLiteral("Windows/Fonts"),
                       QStringLiteral("Users")});
    return root;
}

} // namespace

// Assigning CurrentDirectory moves nothing by itself; the walk happens in ApInit. The path is
// given in lower case, and both the property and the node texts must come back as the folders are
// spelled on disk. One event is expected for the whole walk, not one for each level passed.
TEST(FoldraApInit, WalksDownInTheLetterCaseOfTheDiskWithOneEvent) {
    const QString root = windowsTree();
    FoldraHost host;
    host.foldra->setCurrentDirectory(root + QStringLiteral("/windows/system32/"));
    host.foldra->ApInit();
    EXPECT_EQ(host.changes, 1);
    EXPECT_EQ(host.foldra->CurrentDirectory(), root + QStringLiteral("/Windows/System32/"));
    const QStringList path = nodeTexts(root + QStringLiteral("/Windows/System32/"));
    EXPECT_EQ(host.selectedPath(), path);
    for (qsizetype n = 1; n <= path.size(); ++n)
        EXPECT_TRUE(host.nodeAt(path.mid(0, n))->isExpanded())
            << path.mid(0, n).join(u'/').toStdString();
    EXPECT_EQ(FoldraHost::childTexts(host.nodeAt(path)), QStringList{QStringLiteral("drivers")});
    // path without its last text is the Windows node. System32 was created before Fonts, so this
    // order shows that siblings are sorted by name and not listed as they were made.
    EXPECT_EQ(FoldraHost::childTexts(host.nodeAt(path.mid(0, path.size() - 1))),
              (QStringList{QStringLiteral("Fonts"), QStringLiteral("System32")}));
}

// After the walk CurrentDirectory names the selected folder with a closing separator, with one
// exception: when the first folder below the drive root is missing, the given text stays although
// the root is selected. A deeper miss does cut the text, so root + "/Windows/Nope/deeper/" ends as
// root + "/Windows/".
TEST(FoldraApInit, TheSpecifiedCasesOfWhereTheWalkEnds) {
    const QString root = windowsTree();
    const QString driveRoot = drives::driveRootOf(root);
    const struct {
        QString given;
        QString after;    // CurrentDirectory afterwards
        QString selected; // the selected folder
    } cases[] = {
        // A drive root: the root stays selected and the text is kept exactly.
        {driveRoot, driveRoot, driveRoot},
        // The first folder is missing: the given path is kept, the root selected.
        {driveRoot + QStringLiteral("no-such-folder-here/a/"),
         driveRoot + QStringLiteral("no-such-folder-here/a/"), driveRoot},
        // A deeper folder is missing: the walk stops at the last level that exists.
        {root + QStringLiteral("/Windows/Nope/deeper/"), root + QStringLiteral("/Windows/"),
         root + QStringLiteral("/Windows/")},
        // No trailing separator.
        {root + QStringLiteral("/Users"), root + QStringLiteral("/Users/"),
         root + QStringLiteral("/Users/")},
        // Empty: the root of the drive list's drive.
        {QString(), drives::currentDrive(), drives::currentDrive()},
    };
    // A new host for each case keeps the count at zero before ApInit, so a walk that stops early
    // must still raise exactly one event, as a complete one does.
    for (const auto& c : cases) {
        FoldraHost host;
        host.foldra->setCurrentDirectory(c.given);
        host.foldra->ApInit();
        EXPECT_EQ(host.changes, 1) << c.given.toStdString();
        EXPECT_EQ(host.foldra->CurrentDirectory(), c.after) << c.given.toStdString();
        EXPECT_EQ(host.selectedPath(), nodeTexts(c.selected)) << c.given.toStdString();
    }
}

// The calls are not wrapped in errorOf, so an error leaving ApInit would fail the test. A failed
// or refused walk is recognised by the missing ChangeDirectory event.
TEST(FoldraApInit, ItsOwnFailuresRaiseNothing) {
    {
        FoldraHost host; // a path that names no drive
        host.foldra->setCurrentDirectory(QStringLiteral("relative/path/"));
        host.foldra->ApInit();
        EXPECT_EQ(host.changes, 0);
    }
    {
        FoldraHost host; // an image list that does not exist
        // The assignment accepts 2 although the published constants are 0 and 1; the failure comes
        // when ApInit needs the pictures.
        host.foldra->setImageType(2);
        host.foldra->setCurrentDirectory(QStringLiteral("/"));
        host.foldra->ApInit();
        EXPECT_EQ(host.changes, 0);
        EXPECT_EQ(host.tree()->topLevelItemCount(), 0);
    }
    {
        // No folder is assigned here, because in design mode that assignment itself raises an
        // error.
        FoldraHost host(false); // design mode
        host.foldra->ApInit();
        EXPECT_EQ(host.changes, 0);
    }
}

TEST(FoldraApInit, AHostMayCallApInitFromItsChangeDirectoryHandler) {
    const QString root = windowsTree();
    FoldraHost host;
    int nested = 0;
    // The host's own counter was connected first, so it runs before this handler. The outer ApInit
    // raises the event for Fonts (changes 1), the handler moves the tree to Users, and the inner
    // ApInit raises the second event (changes 2). That one finds Users already current and does
    // nothing; without this condition the calls would nest without end.
    QObject::connect(host.foldra.get(), &FoldraProxy::ChangeDirectory, [&] {
        if (host.foldra->CurrentDirectory() != root + QStringLiteral("/Users/")) {
            ++nested; // the fall-back of the folder pane: move the tree to another folder
            host.foldra->setCurrentDirectory(root + QStringLiteral("/Users/"));
            host.foldra->ApInit();
        }
    });
    host.foldra->setCurrentDirectory(root + QStringLiteral("/Windows/Fonts/"));
    host.foldra->ApInit();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(host.changes, 2);
    // The outer ApInit still has to return after the inner one, and it must not put the selection
    // back on Fonts.
    EXPECT_EQ(host.selectedPath(), nodeTexts(root + QStringLiteral("/Users/")));
}

// Design mode refuses the property's assignment but not its loading from a bag. The refused call
// must leave both the loaded value and the list of changed properties as they were.
TEST(FoldraDesignTime, CurrentDirectoryLetFailsWith382AndChangesNothing) {
    FoldraHost host(false, false);
    PropertyBag bag;
    bag.set(QStringLiteral("CurrentDirectory"), QVariant(QStringLiteral("/saved/")));
    host.container->load(bag); // the bag is read at design time without refusal
    EXPECT_EQ(errorOf([&] { host.foldra->setCurrentDirectory(QStringLiteral("/x/")); }),
              err::SetNotAllowed);
    EXPECT_EQ(host.foldra->CurrentDirectory(), QStringLiteral("/saved/"));
    EXPECT_FALSE(host.container->changedProperties().contains(QStringLiteral("CurrentDirectory")));
    host.foldra->setQuickMode(false); // other members are accepted at design time
    EXPECT_FALSE(host.foldra->QuickMode());
}

// Both names show one setting. The bag offers 1 under LabelEdit and 0 under TreeLabelEdit; the
// second is read last, so both accessors return 0 and saving writes 0 under both names.
TEST(FoldraBag, LabelEditReadsTreeLabelEditLastAndWritesBothNames) {
    FoldraHost host(true, false);
    PropertyBag bag;
    bag.set(QStringLiteral("LabelEdit"), olex::makeLong(1));
    bag.set(QStringLiteral("TreeLabelEdit"), olex::makeLong(0));
    host.container->load(bag);
    EXPECT_EQ(host.foldra->LabelEdit(), 0);
    EXPECT_EQ(host.foldra->TreeLabelEdit(), 0);
    const PropertyBag saved = host.container->save();
    EXPECT_EQ(saved.value(QStringLiteral("LabelEdit")), olex::makeLong(0));
    EXPECT_EQ(saved.value(QStringLiteral("TreeLabelEdit")), olex::makeLong(0));
}

TEST(FoldraBag, DefaultsAreLeftOutAndEntriesKeepTheirOrder) {
    FoldraHost host(true, false);
    PropertyBag fresh = host.container->save();
    ASSERT_EQ(fresh.entries().size(), 1u); // only "Drive", which is written on every save
    EXPECT_EQ(fresh.entries()[0].first, QStringLiteral("Drive"));
    EXPECT_EQ(fresh.value(QStringLiteral("Drive")), QVariant(drives::currentDrive()));

    // The values below differ from the defaults, since a property that still has its default is
    // left out of the bag and would be missing from the list of names.
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPointSize(15);
    host.foldra->setViewType(1);
    host.foldra->setBackColor(0x123456);
    host.foldra->setForeColor(0x654321);
    host.foldra->setEnabled(false);
    host.foldra->setFont(font);
    host.foldra->setBackStyle(0);
    host.foldra->setBorderStyle(1);
    host.foldra->setCurrentDirectory(QStringLiteral("/tmp/"));
    host.foldra->setImageType(1);
    host.foldra->setQuickMode(false);
    host.foldra->setOLEDragMode(1);
    host.foldra->setOLEDropMode(1);
    host.foldra->setObjectBackColor(0x80000005);
    host.foldra->setObjectForeColor(0xFF);
    host.foldra->setLabelEdit(0);
    const PropertyBag saved = host.container->save();
    QStringList names;
    for (const auto& e : saved.entries())
        names << e.first;
    // The order is part of what is checked. TreeLabelEdit appears at the end although LabelEdit
    // alone was assigned, and Drive comes first without having been assigned at all.
    EXPECT_EQ(
        names.join(u' '),
        QStringLiteral("Drive ViewType BackColor ForeColor Enabled Font BackStyle BorderStyle "
                       "CurrentDirectory ImageType QuickMode OLEDragMode OLEDropMode "
                       "ObjectBackColor ObjectForeColor LabelEdit TreeLabelEdit"));

    // A second instance loads what the first saved, "Drive" or not.
    for (bool withDrive : {true, false}) {
        PropertyBag bag = saved;
        if (!withDrive)
            bag.remove(QStringLiteral("Drive"));
        FoldraHost other(true, false);
        other.container->clearChanges();
        other.container->load(bag);
        // Loading sets the values without reporting them as changes, Font being the exception. The
        // list was cleared just before the load, so nothing from the creation of the control is
        // mixed in.
        EXPECT_EQ(other.container->changedProperties(), QStringList{QStringLiteral("Font")});
        EXPECT_EQ(other.foldra->ViewType(), 1);
        EXPECT_EQ(other.foldra->BackColor(), 0x123456u);
        EXPECT_FALSE(other.foldra->Enabled());
        EXPECT_EQ(other.foldra->Font().pointSize(), 15);
        EXPECT_EQ(other.foldra->BorderStyle(), 1);
        EXPECT_EQ(other.foldra->CurrentDirectory(), QStringLiteral("/tmp/"));
        EXPECT_FALSE(other.foldra->QuickMode());
        EXPECT_EQ(other.foldra->ObjectBackColor(), 0x80000005u);
        EXPECT_EQ(other.foldra->OLEDropMode(), 1);
        // Equality with the first bag counts in the pass that has Drive. In the other pass the
        // second operand is true, and the bag may hold a different drive.
        EXPECT_TRUE(other.container->save() == saved || !withDrive);
    }
}

TEST(FoldraBag, ARefusedValueFailsTheLoadWithItsError) {
    FoldraHost host(true, false);
    PropertyBag bag;
    // A number outside the permitted values and a text that is no number are refused with
    // different errors, and the error reaches the caller of load.
    bag.set(QStringLiteral("OLEDragMode"), olex::makeLong(7));
    EXPECT_EQ(errorOf([&] { host.container->load(bag); }), err::InvalidProperty);
    bag.set(QStringLiteral("OLEDragMode"), QVariant(QStringLiteral("many")));
    EXPECT_EQ(errorOf([&] { host.container->load(bag); }), err::TypeMismatch);
}

// Changes are listed in the order of assignment and under the name that was used: the setter of
// TreeLabelEdit reports that name and not LabelEdit, although the two share a value.
TEST(FoldraMembers, EveryAssignmentReportsItsPersistedName) {
    FoldraHost host(true, false);
    host.container->clearChanges();
    host.foldra->setQuickMode(false);
    host.foldra->setBackColor(0xFF);
    host.foldra->setTreeLabelEdit(0);
    host.foldra->setObjectForeColor(0xFF00);
    host.foldra->setCurrentDirectory(QStringLiteral("/"));
    EXPECT_EQ(host.container->changedProperties(),
              (QStringList{QStringLiteral("QuickMode"), QStringLiteral("BackColor"),
                           QStringLiteral("TreeLabelEdit"), QStringLiteral("ObjectForeColor"),
                           QStringLiteral("CurrentDirectory")}));
    EXPECT_EQ(errorOf([&] { host.foldra->setLabelEdit(3); }), err::InvalidProperty);
    EXPECT_EQ(errorOf([&] { host.foldra->setBackStyle(2); }), err::InvalidProperty);
    // 70000 is above 32767, the largest signed 16-bit number, so the expected error is Overflow
    // and not the InvalidProperty of the small wrong values above. It is passed as a variant by
    // member id, past the typed setter of the proxy.
    EXPECT_EQ(errorOf([&] { host.container->put(foldra::id::ViewType, QVariant(70000)); }),
              err::Overflow);
}

TEST(FoldraMembers, ObjectForeColorShowsAtOnceOnTheDriveListImageTypeOnlyAfterApInit) {
    FoldraHost host;
    host.foldra->setCurrentDirectory(QStringLiteral("/"));
    host.foldra->ApInit();
    const QIcon before = host.tree()->topLevelItem(0)->icon(0);
    // An OLE colour keeps red in its lowest byte, so 0x0000FF is pure red and equals QColor(255,
    // 0, 0).
    host.foldra->setObjectForeColor(0x0000FF);
    EXPECT_EQ(host.drives()->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_NE(host.tree()->topLevelItem(0)->foreground(0).color(), QColor(255, 0, 0));
    host.foldra->setImageType(1);
    // An equal cache key shows that the node still holds the same icon and not a new one that
    // looks alike.
    EXPECT_EQ(host.tree()->topLevelItem(0)->icon(0).cacheKey(), before.cacheKey());
    host.foldra->ApInit();
    EXPECT_EQ(host.tree()->topLevelItem(0)->foreground(0).color(), QColor(255, 0, 0));
    // A rebuilt icon could have a new cache key with the same picture, so the pixels are compared
    // here to show that the picture itself changed.
    EXPECT_NE(host.tree()->topLevelItem(0)->icon(0).pixmap(16, 13).toImage(),
              before.pixmap(16, 13).toImage());
}

namespace {

// Opens the label editor on the selected node, types text and presses Enter.
void editSelectedLabel(FoldraHost& host, const QString& text) {
    QTreeWidget* tree = host.tree();
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_F2);
    // The open editor is a child of the viewport, not of the tree widget directly. Finding none
    // ends this helper, but not the test that called it.
    QLineEdit* editor = tree->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // processEvents does not reliably carry out deleteLater requests, so they are sent explicitly.
    // A closed editor left under the viewport could otherwise be the one that findChild returns at
    // the next edit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor
}

} // namespace

TEST(FoldraLabelEdit, CancelInAfterLabelEditKeepsTheOldText) {
    const QString root = windowsTree();
    FoldraHost host;
    host.foldra->setLabelEdit(0);
    host.foldra->setCurrentDirectory(root + QStringLiteral("/Users/"));
    host.foldra->ApInit();
    struct Seen {
        QString text;
        bool editorOpen;
    };
    std::vector<Seen> seen;
    qint16 answer = -1;
    // Both arguments are references: what the handler writes to Cancel goes back to the control.
    // The handler reads answer by reference too, so one connection serves the refused edit (-1,
    // the OLE value for true) and the accepted one (0).
    QObject::connect(host.foldra.get(), &FoldraProxy::AfterLabelEdit,
                     [&](qint16& Cancel, QString& NewString) {
                         auto* editor = host.tree()->viewport()->findChild<QLineEdit*>();
                         seen.push_back({NewString, editor && editor->isVisible()});
                         Cancel = answer;
                     });
    editSelectedLabel(host, QStringLiteral("People"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("People"));
    EXPECT_FALSE(seen[0].editorOpen); // the host hears of it after the editor closed
    EXPECT_EQ(host.tree()->currentItem()->text(0), QStringLiteral("Users"));

    answer = 0;
    editSelectedLabel(host, QStringLiteral("People"));
    EXPECT_EQ(host.tree()->currentItem()->text(0), QStringLiteral("People"));
}

TEST(FoldraLabelEdit, BeforeLabelEditCancelStopsTheEditAndARebuildInAfterIsSafe) {
    const QString root = windowsTree();
    FoldraHost host;
    host.foldra->setLabelEdit(0);
    host.foldra->setCurrentDirectory(root + QStringLiteral("/Users/"));
    host.foldra->ApInit();
    qint16 refuse = -1;
    // The handler captures refuse by reference; setting it to 0 later lets the next edit through
    // without a new connection.
    QObject::connect(host.foldra.get(), &FoldraProxy::BeforeLabelEdit,
                     [&](qint16& Cancel) { Cancel = refuse; });
    host.tree()->setFocus();
    QTest::keyClick(host.tree(), Qt::Key_F2);
    EXPECT_FALSE(host.tree()->viewport()->findChild<QLineEdit*>());

    // The folder pane renames on disk and rebuilds the tree inside AfterLabelEdit.
    refuse = 0;
    // The rebuild happens while the control is still raising the event for the edited node, so
    // after the handler returns the control must not rely on that node. Cancel is left untouched.
    QObject::connect(host.foldra.get(), &FoldraProxy::AfterLabelEdit, [&](qint16&, QString& s) {
        QDir(root).rename(QStringLiteral("Users"), s);
        host.foldra->setCurrentDirectory(root + u'/' + s + u'/');
        host.foldra->ApInit();
    });
    // The first ApInit has already raised an event, so the count is taken relative to this point.
    // The one extra event comes from the ApInit inside the handler; the edit itself adds none.
    const int before = host.changes;
    editSelectedLabel(host, QStringLiteral("Members"));
    EXPECT_EQ(host.changes, before + 1);
    EXPECT_EQ(host.selectedPath(), nodeTexts(root + QStringLiteral("/Members/")));
}

TEST(FoldraPage, GeneralPageShowsAndAppliesQuickMode) {
    FoldraHost host;
    // QuickMode starts as true, as its absence from a freshly saved bag and its presence after
    // false show. Setting it to false first makes the later tick a real change.
    host.foldra->setQuickMode(false);
    olex::PropertyPageFrame frame(&host.window,
                                  {olex::Ptr<olex::IDispatch>(host.container->object())});
    ASSERT_EQ(frame.pageCount(), 3);
    EXPECT_EQ(frame.tabs()->tabText(0), QStringLiteral("色"));
    EXPECT_EQ(frame.tabs()->tabText(1), QStringLiteral("フォント"));
    EXPECT_EQ(frame.tabs()->tabText(2), QStringLiteral("全般"));
    auto* box = frame.tabs()->widget(2)->findChild<QCheckBox*>(QStringLiteral("chkQuickMode"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("QuickMode"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(frame.applyButton()->isEnabled());
    frame.tabs()->setCurrentIndex(2);
    frame.show();
    // A check box reacts to clicks on its indicator and text, not on the empty space a layout may
    // give it, so the click goes near the left edge and not to the centre.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(frame.applyButton()->isEnabled());
    EXPECT_FALSE(host.foldra->QuickMode()); // nothing changes before apply
    frame.applyButton()->click();
    EXPECT_TRUE(host.foldra->QuickMode());
    EXPECT_FALSE(frame.applyButton()->isEnabled());
}

TEST(FoldraPage, StandardPagesEditColoursAndFonts) {
    FoldraHost host;
    olex::PropertyPageFrame frame(&host.window,
                                  {olex::Ptr<olex::IDispatch>(host.container->object())});
    ASSERT_EQ(frame.pageCount(), 3);
    auto* colours =
        frame.tabs()->widget(0)->findChild<QListWidget*>(QStringLiteral("lstProperties"));
    ASSERT_TRUE(colours);
    QStringList names;
    for (int i = 0; i < colours->count(); ++i)
        names << colours->item(i)->text();
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("BackColor"), QStringLiteral("ForeColor"),
                           QStringLiteral("ObjectBackColor"), QStringLiteral("ObjectForeColor")}));
    // Row 2 is ObjectBackColor in the list checked above, counting from 0.
    colours->setCurrentRow(2);
    auto* system = frame.tabs()->widget(0)->findChild<QComboBox*>(QStringLiteral("cboSystemColor"));
    ASSERT_TRUE(system);
    // The entry's index is one more than its system colour: index 6 stands for colour 5, which is
    // stored with the high bit set as 0x80000005.
    system->setCurrentIndex(6); // window background (system colour 5)
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is raised by hand.
    emit system->activated(6);
    EXPECT_TRUE(frame.applyAll());
    EXPECT_EQ(host.foldra->ObjectBackColor(), 0x80000005u);
}
