/*
 * Prepares the program-wide state for each test, writes files into a test folder, opens a view
 * over the test's own list and reads back what it shows. SetUp() has to come before files are
 * added, since their paths build on the folder, and open() before any helper that uses the view.
 * Settings, session and FullDispIndex are shared by the whole process, so they are set anew each
 * time.
 */
#include "tests/fulldisp/fulldispfixture.h"

#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/windows/fulldispindex.h"
#include "platform/imaging/imageview.h"
#include "platform/olex/container.h"
#include "platform/ui/toolbarkeys.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QToolBar>

namespace lmv::test {

FileTypeCode ListHost::FileTypeOf(const QString& path) const {
    return FileTypeGet(path);
}

int BoxesThatRun::show(QWidget*, const QString& prompt, int style, const QString&) {
    // Recorded before the callback runs, so a box opened from inside it is listed after this one.
    prompts << prompt;
    styles.push_back(style);
    if (whileOpen_) {
        // Emptied before it is called: a box shown by the callback comes back here and would
        // otherwise run it again without end.
        const auto run = std::exchange(whileOpen_, {});
        run();
    }
    return answer_ ? answer_ : ui::defaultButtonOf(style);
}

namespace {

// The installed service is owned through a unique_ptr, but the test owns its own. This wrapper is
// what gets owned; the service behind it must outlive the scope.
class Forward : public ui::MessageBoxService {
public:
    explicit Forward(ui::MessageBoxService& to) : to_(to) {}
    int show(QWidget* parent, const QString& prompt, int style, const QString& title) override {
        return to_.show(parent, prompt, style, title);
    }

private:
    ui::MessageBoxService& to_;
};

} // namespace

BoxServiceScope::BoxServiceScope(ui::MessageBoxService& service)
    : previous_(ui::setMessageBoxService(std::make_unique<Forward>(service))) {}

BoxServiceScope::~BoxServiceScope() {
    ui::setMessageBoxService(std::move(previous_));
}

QSize frameOf(const QWidget* window) {
    // Both sides together: borders of 1 pixel left and right give a width of 2.
    return window->frameGeometry().size() - window->size();
}

void flushDeletes() {
    // Needed as a separate step because processEvents() does not deliver deferred deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FullDispTest::SetUp() {
    iniDataInit(DefaultTextFont());
    FileTypeDefault();
    Session().setFullPathListMode(false);
    FullDispIndex = 0;
    boxes().clear();
    folder = makeDir(QStringLiteral("fulldisp"));
    IniData().CurrentDirectory = folder + u'/';
}

void FullDispTest::TearDown() {
    // Null when the test opened no view or has already destroyed it; the QPointer clears itself.
    if (view)
        view->Unload();
    flushDeletes();
    EXPECT_TRUE(view.isNull()) << "the unloaded view is destroyed";
}

QString FullDispTest::addFile(const QString& name, const QByteArray& bytes) {
    writeFile(path(name), bytes);
    return name;
}

QString FullDispTest::addPicture(const QString& name, QSize size, const char* format) {
    writeQt(path(name), photo(size.width(), size.height()), format);
    return name;
}

frmFullDisp& FullDispTest::open(int index) {
    auto owned = std::make_unique<ManualTimer>();
    // Taken before the move, which leaves owned empty.
    timer = owned.get();
    view = new frmFullDisp(host, std::move(owned));
    view->show();
    // The frame is known only once the window is on the screen, so the display waits for that.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    display(index);
    return *view;
}

void FullDispTest::display(int index) {
    FullDispIndex = qint16(index);
    view->PicDisp();
    QCoreApplication::processEvents();
}

void FullDispTest::click(const QString& key) {
    view->button(key)->trigger();
    QCoreApplication::processEvents();
}

QStringList FullDispTest::shownPrompts() const {
    QStringList prompts;
    for (const auto& shown : boxes().shown())
        prompts << shown.prompt;
    return prompts;
}

QStringList FullDispTest::visibleChildren() const {
    QStringList shown;
    if (view->LEAD1->isVisibleTo(view))
        shown << QStringLiteral("LEAD1");
    for (const char* name : {"mdrFullDisp", "SntFullDisp"})
        if (view->site(QLatin1String(name))->isVisibleTo(view))
            shown << QLatin1String(name);
    return shown;
}

int FullDispTest::toolbarPixels() const {
    return view->tlbFullDisp->sizeHint().height();
}

bool FullDispTest::enabled(const QString& key) const {
    return view->button(key)->isEnabled();
}

} // namespace lmv::test
