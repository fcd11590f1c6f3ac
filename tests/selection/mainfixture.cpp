/*
 * Builds the real main window on a temporary folder and gives tests the means to drive and inspect
 * it. SetUp clears old settings and scripted answers, a test then puts its files, and load writes
 * the settings, creates the window and starts recording what the single view is told to show. The
 * helpers after it work through that window, so they need a load first. List positions count from
 * 1 throughout, with 0 for none.
 */
#include "tests/selection/mainfixture.h"

#include "lmv/main/thumbnailpage.h"

#include "lmv/main/filelistpane.h"
#include "lmv/main/program.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/services/sonitraproxy.h"
#include "lmv/widgets/filelistview.h"
#include "platform/olex/container.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace lmv::test {

void MainWindowTest::SetUp() {
    // Ending the program only raises a counter, so the test process lives on and a test can check
    // how often it was asked for.
    installTestSeams([this](Seams& s) { s.endProgram = [this] { ++ends; }; });
    // Settings left by an earlier test would otherwise steer the next window.
    for (const char* f : {"LMV.INI", "LMV.EXT", "LMV.QLT", "NOSPLASH"})
        QFile::remove(DataFilePath(QLatin1String(f)));
    // The slash belongs to the value: load writes it into the settings just so, and tests compare
    // against it.
    folder = makeDir(QStringLiteral("selection")) + u'/';
    boxes().clear();
    shellUi().clear();
}

void MainWindowTest::TearDown() {
    // Harmless when a test has already reset the window itself.
    w.reset();
}

QString MainWindowTest::put(const QString& name, const QByteArray& bytes) {
    writeFile(path(name), bytes);
    return path(name);
}

bool MainWindowTest::exists(const QString& name) const {
    return QFileInfo::exists(path(name));
}

// Connecting in the constructor, before Form_Load runs, lets page fills during start-up be
// recorded too.
CountingMain::CountingMain(const QString& commandLine) : frmMain(commandLine) {
    connect(thumbnails(), &ThumbnailPage::pageFilled, this,
            [this](int StartIndex) { fills.push_back(StartIndex); });
}

// Files should be put before this call so that the first listing has them. A test that loads again
// should reset w first, since the new window is built before the assignment destroys the old one.
CountingMain& MainWindowTest::load(const QByteArray& iniLines, const QString& commandLine) {
    QByteArray ini = "CurrentDirectory=" + folder.toUtf8() + "\r\n";
    // The default mode is left out when the caller's lines name one, so the key does not appear
    // twice.
    if (!iniLines.contains("CurrentMode"))
        ini += "CurrentMode= 9 \r\n";
    // The settings must be on disk before the window is created and Form_Load runs.
    writeFile(DataFilePath(QStringLiteral("LMV.INI")), ini + iniLines);
    w = std::make_unique<CountingMain>(commandLine);
    EXPECT_TRUE(w->Form_Load());
    w->useCommandDialogs(&dialogs);
    w->resize(1000, 700);
    w->show();
    // Clicks and item rectangles need a window that is really shown and laid out.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));

    // The assignments that make the single view show something, with the value assigned.
    SingleViewPage& page = *w->fileView()->singleView;
    // Connected after Form_Load, so assignments made during start-up are not recorded. With the
    // window as context, the connection ends when the window does.
    QObject::connect(page.mdrSite, &olex::ControlContainer::propertyChanged, w.get(),
                     [this, &page](const QString& name) {
                         const MedioraProxy& p = *page.mdrSingleView;
                         QString value;
                         if (name == u"ExtentionType")
                             value = QString::number(p.ExtentionType());
                         else if (name == u"FileName")
                             value = p.Filename();
                         else if (name == u"TextFontSize")
                             value = QString::number(p.TextFontSize());
                         else if (name == u"TextFontName")
                             value = p.TextFontName();
                         else
                             return;
                         // An entry reads like "mdrSingleView.TextFontSize=12"; properties other
                         // than the four above return before this and leave no trace.
                         controlCalls_ << QStringLiteral("mdrSingleView.") + name + u'=' + value;
                     });
    QObject::connect(page.sntSite, &olex::ControlContainer::propertyChanged, w.get(),
                     [this, &page](const QString& name) {
                         // This control spells its property Filename, the other one FileName, and
                         // the comparison is case-sensitive.
                         const SonitraProxy& p = *page.SntSingleView;
                         QString value;
                         if (name == u"ExtentionType")
                             value = QString::number(p.ExtentionType());
                         else if (name == u"Filename")
                             value = p.Filename();
                         else
                             return;
                         controlCalls_ << QStringLiteral("SntSingleView.") + name + u'=' + value;
                     });
    return *w;
}

QStringList MainWindowTest::listed() const {
    QStringList texts;
    const FileListView& list = *w->fileList()->lvwFileName;
    for (int n = 1; n <= list.ListCount(); ++n)
        texts << list.ListItemText(n);
    return texts;
}

int MainWindowTest::position(const QString& text) const {
    // A missing text gives indexOf -1 and so position 0; the first entry gives 1.
    return static_cast<int>(listed().indexOf(text)) + 1;
}

QAbstractItemView* MainWindowTest::listView() const {
    const FileListView& list = *w->fileList()->lvwFileName;
    // The cast gives both branches one common type, which the conditional operator needs.
    return list.View() == FileListView::Report ? static_cast<QAbstractItemView*>(list.reportView())
                                               : list.iconView();
}

void MainWindowTest::click(const QString& text, Qt::MouseButton button) {
    const int n = position(text);
    // A failure here leaves only this helper; the calling test goes on unless it checks for it.
    ASSERT_GT(n, 0) << text.toStdString();
    // Nothing selected first: a click on the selected entry would also start editing its name.
    w->fileList()->lvwFileName->setSelectedPosition(0);
    QAbstractItemView* view = listView();
    const QModelIndex index = view->model()->index(n - 1, 0);
    // Scrolling comes first, since the rectangle is in viewport coordinates and an entry out of
    // view could not be hit.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), button, {}, view->visualRect(index).center());
}

// Call this before the step that opens the dialog: that step blocks in the dialog's own event
// loop, where the timer keeps firing until a modal widget with the name is active.
void MainWindowTest::whenModal(const QString& name, std::function<void(QWidget*)> action) {
    auto* poll = new QTimer(w.get());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != name)
            return;
        // Stopped before the action, which may run events itself and would otherwise be started a
        // second time. Deletion is deferred because the timer is still emitting its signal.
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

void MainWindowTest::answerChooser(const QString& name, int index) {
    whenModal(name, [this, name, index](QWidget* chooser) {
        choosersAnswered << name;
        for (QToolButton* b : chooser->findChildren<QToolButton*>()) {
            const bool cancel = b->objectName() == u"cmdCancel";
            // A negative index means Cancel. The cancel button is kept out of the index comparison
            // because a button without an Index property reads as 0 and would pass for the first
            // choice.
            if ((index < 0 && cancel) || (!cancel && b->property("Index").toInt() == index)) {
                b->click();
                return;
            }
        }
    });
}

QStringList MainWindowTest::takeControlCalls() {
    // Hands over the calls since the last take and leaves the record empty, so each step of a test
    // sees only its own.
    return std::exchange(controlCalls_, {});
}

bool MainWindowTest::paneShown(int index) const {
    // isHidden looks at the pane's own state, so a hidden parent does not make a shown pane count
    // as hidden.
    return !w->fileView()
                ->singleView->picPanelSingleViewData[static_cast<size_t>(index)]
                ->isHidden();
}

bool MainWindowTest::playerOpen() const {
    // The player counts as open once its total time label has text.
    return !w->fileView()
                ->singleView->sntSite->findChild<QLabel*>(QStringLiteral("lblTotalTime"))
                ->text()
                .isEmpty();
}

bool MainWindowTest::enabled(Cmd c) const {
    return w->action(c)->isEnabled();
}

QString editName(QAbstractItemView& view, int n, const QString& typed) {
    const QModelIndex index = view.model()->index(n - 1, 0);
    view.setCurrentIndex(index);
    view.edit(index);
    auto* editor = view.viewport()->findChild<QLineEdit*>();
    if (!editor)
        return QStringLiteral("(no editor)");
    // Read before the new text goes in, so the caller learns what name the editor first offered.
    const QString offered = editor->text();
    editor->setText(typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The edit is handed in and the editor closed once the event loop is back.
    QCoreApplication::processEvents();
    // Editors are removed by a deferred deletion; flushing it keeps a later search from finding
    // the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return offered;
}

} // namespace lmv::test
