// Registration in the registry store and creation by class identifier, with the built
// folder tree library and the regsvr tool.
#include "platform/olex/container.h"
#include "platform/olex/registration.h"
#include "platform/olex/server.h"
#include "platform/registry/registry.h"
#include "tests/support/testenv.h"

#include "tests/support/errorof.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace lmv;
using lmv::test::errorOf;
using namespace lmv::olex;

namespace {

const Guid kFoldra = guidFromText(u"{8263906C-56FE-11D1-9EF9-444553540000}");
const Guid kPage = guidFromText(u"{82639071-56FE-11D1-9EF9-444553540000}");
const Guid kUnknown = guidFromText(u"{DEADBEEF-0000-0000-0000-000000000000}");

QString foldraLibrary() {
    return test::binDir() + QStringLiteral("/libFoldra.so");
}

// Reads a value below the classes root; an empty name means the key's default value. The two
// placeholders tell a missing value from a missing key when a comparison fails.
QString value(const QString& key, const QString& name = QString()) {
    const auto k = reg::Key::open(reg::Root::ClassesRoot, key);
    return k ? k->queryString(name).value_or(QStringLiteral("<none>")) : QStringLiteral("<no key>");
}

// The lines of a store by the key line they stand under.
std::map<QByteArray, std::set<QByteArray>> sections(const QByteArray& store) {
    // Sets are used so that neither the order of lines nor repeated ones matter in a comparison.
    // Blank lines are dropped, and a key with no lines under it gets no entry.
    std::map<QByteArray, std::set<QByteArray>> out;
    QByteArray key;
    for (const QByteArray& line : store.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.startsWith('['))
            key = text;
        else if (!text.isEmpty())
            out[key].insert(text);
    }
    return out;
}

// Runs the tool as a separate process, waits up to 30 seconds, and returns its exit code. Standard
// output comes before the error output in the joined text, whatever the order in which they were
// written.
int regsvr(const QStringList& args, QString* out = nullptr) {
    QProcess p;
    p.start(test::binDir() + QStringLiteral("/regsvr"), args);
    p.waitForFinished(30000);
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitCode();
}

} // namespace

TEST(Creation, AnUnregisteredClassIsError429) {
    EXPECT_EQ(errorOf([] { createObject(kUnknown); }), err::CannotCreate);
    EXPECT_EQ(errorOf([] { createObject(QStringLiteral("No.Such")); }), err::CannotCreate);
    ControlContainer host(nullptr, QStringLiteral("x"));
    try {
        // The container must report the same error as plain creation and be left without an
        // object, not with a half-made one.
        host.create(kUnknown);
        FAIL();
    } catch (const RtError& e) {
        EXPECT_EQ(e.number, 429);
        EXPECT_EQ(e.description,
                  QStringLiteral("ActiveX コンポーネントはオブジェクトを作成できません。"));
    }
    EXPECT_EQ(host.object(), nullptr);
}

TEST(Creation, AStoreThatCannotBeUsedIsNamedWhenAClassCannotBeCreated) {
    const QString store = reg::storePath();
    // A folder is put where the store's file belongs, so the store can't be opened as a file. An
    // existing file has to go first, since a folder can't be made under its name.
    QFile::remove(store);
    ASSERT_TRUE(QDir().mkpath(store));
    // The guard removes the folder however the test ends, so that the path is free for a store
    // file again.
    const auto cleanUp = qScopeGuard([&] { QDir(store).removeRecursively(); });
    const QString text = QStringLiteral("レジストリのファイルを使えません。\r") + store +
                         QStringLiteral("\rファイルではなくフォルダーです。");
    const std::function<void()> creations[] = {
        [] { createObject(kFoldra); },
        [] { createObject(QStringLiteral("Foldra.FoldraBase")); },
    };
    // Creation by class and by program identifier must both carry the store's own message, while
    // the number stays that of a class that can't be created.
    for (const auto& create : creations) {
        try {
            create();
            ADD_FAILURE();
        } catch (const RtError& e) {
            EXPECT_EQ(e.number, err::CannotCreate);
            EXPECT_EQ(e.description, text);
        }
    }
    QString message;
    EXPECT_TRUE(failed(registerServer(foldraLibrary(), false, &message)));
    EXPECT_EQ(message, text);
    QString out;
    EXPECT_EQ(regsvr({foldraLibrary()}, &out), 5);
    // The tool prints line feeds where the message has carriage returns. The replacement works on
    // a copy, because replace changes the string it is called on.
    EXPECT_TRUE(out.contains(QString(text).replace(u'\r', u'\n'))) << out.toStdString();
    // The list names what was repaired, and with an unusable store nothing could be, so it is
    // empty.
    EXPECT_TRUE(repairRegistrations(test::binDir(), {QStringLiteral("Foldra")}).isEmpty());
    // The folder is left as it was.
    EXPECT_TRUE(QFileInfo(store).isDir());
    EXPECT_TRUE(QDir(store).isEmpty());
}

TEST(Creation, AClassRegisteredToAMissingOrForeignFileIs339) {
    auto key =
        reg::Key::create(reg::Root::ClassesRoot, QStringLiteral("CLSID\\") + guidText(kUnknown) +
                                                     QStringLiteral("\\InprocServer32"));
    ASSERT_TRUE(key);
    // The class is now registered, but its file is missing. That must give a different error from
    // an unregistered class, and so must the file below, which exists but can't be loaded as a
    // library.
    key->setString(QString(), test::root() + QStringLiteral("/gone.so"));
    EXPECT_EQ(errorOf([] { createObject(kUnknown); }), err::ComponentMissing);
    const QString notALibrary = test::root() + QStringLiteral("/text.so");
    test::writeFile(notALibrary, "not a library");
    key->setString(QString(), notALibrary);
    EXPECT_EQ(errorOf([] { createObject(kUnknown); }), err::ComponentMissing);
}

TEST(Registration, WritesClassesInterfacesAndTheLibraryAndRemovesThem) {
    QString message;
    ASSERT_EQ(registerServer(foldraLibrary(), false, &message), hr::Ok) << message.toStdString();
    const QString clsid = QStringLiteral("CLSID\\{8263906C-56FE-11D1-9EF9-444553540000}");
    EXPECT_EQ(value(clsid), QStringLiteral("Foldra.FoldraBase"));
    EXPECT_EQ(value(clsid + QStringLiteral("\\InprocServer32")), foldraLibrary());
    // The status bits are stored as decimal text: 131473 is &H20191.
    EXPECT_EQ(value(clsid + QStringLiteral("\\MiscStatus\\1")), QStringLiteral("131473"));
    EXPECT_EQ(value(clsid + QStringLiteral("\\VERSION")), QStringLiteral("18.1"));
    EXPECT_EQ(value(QStringLiteral("Foldra.FoldraBase\\CLSID")), guidText(kFoldra));
    EXPECT_EQ(value(QStringLiteral("Foldra.全般\\CLSID")), guidText(kPage));
    EXPECT_EQ(value(QStringLiteral("TypeLib\\{E9AAA4F7-F544-11D0-9EF9-444553540000}\\18.1")),
              QStringLiteral("Pellworth ディレクトリ選択コントロール"));
    // Each of the two interfaces is registered under two identifiers, and both entries must carry
    // the same name. The loop below checks the same for the event interface.
    for (const char* iid :
         {"{267AD9E8-443F-4306-9070-2E27C5881BB7}", "{8263906B-56FE-11D1-9EF9-444553540000}"})
        EXPECT_EQ(value(QStringLiteral("Interface\\") + QLatin1String(iid)),
                  QStringLiteral("_FoldraBase"));
    for (const char* iid :
         {"{E715EBE4-10DD-4E64-8582-830A5A6F84A9}", "{8263906F-56FE-11D1-9EF9-444553540000}"})
        EXPECT_EQ(value(QStringLiteral("Interface\\") + QLatin1String(iid)),
                  QStringLiteral("__FoldraBase"));
    EXPECT_EQ(clsidFromProgId(QStringLiteral("Foldra.FoldraBase")), kFoldra);

    // The true argument removes the registration. Both classes, the program identifier and the
    // whole type library key must be gone, so creation fails again as for a class that was never
    // registered.
    ASSERT_EQ(registerServer(foldraLibrary(), true, &message), hr::Ok);
    EXPECT_FALSE(registeredServer(kFoldra));
    EXPECT_FALSE(registeredServer(kPage));
    EXPECT_FALSE(clsidFromProgId(QStringLiteral("Foldra.FoldraBase")));
    EXPECT_FALSE(reg::Key::open(reg::Root::ClassesRoot,
                                QStringLiteral("TypeLib\\{E9AAA4F7-F544-11D0-9EF9-444553540000}")));
    EXPECT_EQ(errorOf([] { createObject(kFoldra); }), err::CannotCreate);
}

TEST(Registration, CreatedObjectsKeepTheLibraryBusy) {
    ASSERT_EQ(registerServer(foldraLibrary(), false, nullptr), hr::Ok);
    const auto lib = ServerLibrary::load(foldraLibrary(), nullptr);
    ASSERT_TRUE(lib);
    // This has to hold before an object exists, or the change to False below would prove nothing.
    EXPECT_EQ(lib->canUnloadNow(), hr::Ok);
    {
        Ptr<IUnknown> o = createObject(kFoldra);
        ASSERT_TRUE(query<IDispatch>(o));
        EXPECT_EQ(lib->canUnloadNow(), hr::False);
        // The object is closed first, and its last reference goes at the end of the block; only
        // then may the library report that it can be unloaded.
        query<IControl>(o)->close();
    }
    EXPECT_EQ(lib->canUnloadNow(), hr::Ok);
    void* factory = nullptr;
    // A class the library doesn't have must be refused and the output left null.
    EXPECT_EQ(lib->getClassObject(&kUnknown, &IClassFactory::kIid, &factory),
              hr::ClassNotAvailable);
    EXPECT_EQ(factory, nullptr);
}

TEST(Registration, StartUpRepairRegistersMissingAndGoneClassesOnly) {
    // Only names that were really registered come back, so Absent is left out of the list.
    EXPECT_EQ(
        repairRegistrations(test::binDir(), {QStringLiteral("Foldra"), QStringLiteral("Absent")}),
        QStringList{QStringLiteral("Foldra")});
    EXPECT_EQ(registeredServer(kFoldra), foldraLibrary());
    // A registration that points to an existing file is the user's choice and stays.
    const QString copy = test::root() + QStringLiteral("/elsewhere/libFoldra.so");
    // The file holds a single letter and is no library. Repair looks only at whether the file
    // exists, not at whether it would load.
    test::writeFile(copy, "x");
    // The opened key is used without a check; it exists because the repair above has just
    // registered the class.
    reg::Key::open(reg::Root::ClassesRoot, QStringLiteral("CLSID\\") + guidText(kFoldra) +
                                               QStringLiteral("\\InprocServer32"))
        ->setString(QString(), copy);
    EXPECT_TRUE(repairRegistrations(test::binDir(), {QStringLiteral("Foldra")}).isEmpty());
    EXPECT_EQ(registeredServer(kFoldra), copy);
    // One that points to a file that is gone is repaired.
    QFile::remove(copy);
    EXPECT_EQ(repairRegistrations(test::binDir(), {QStringLiteral("Foldra")}),
              QStringList{QStringLiteral("Foldra")});
    EXPECT_EQ(registeredServer(kFoldra), foldraLibrary());
}

TEST(Registration, StartUpRepairMendsEveryKeyOfAStoreCutShort) {
    ASSERT_EQ(registerServer(foldraLibrary(), false, nullptr), hr::Ok);
    // The complete store is kept as the measure for every pass below, and each pass cuts it
    // afresh.
    const QByteArray whole = test::readFile(reg::storePath());
    for (const double part : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        SCOPED_TRACE(part);
        // The cut goes by bytes, so it can fall in the middle of a line or a key: a store of 1000
        // bytes keeps its first 100 in the first pass and 900 in the last.
        test::writeFile(reg::storePath(), whole.left(qsizetype(double(whole.size()) * part)));
        EXPECT_EQ(repairRegistrations(test::binDir(), {QStringLiteral("Foldra")}),
                  QStringList{QStringLiteral("Foldra")});
        // Every value of a whole registration is there again, under its key.
        const auto repaired = sections(test::readFile(reg::storePath()));
        // The comparison goes one way: each line of the whole store must be back under its key,
        // while extra lines in the repaired one are not an error.
        for (const auto& [key, lines] : sections(whole)) {
            ASSERT_TRUE(repaired.count(key)) << key.toStdString();
            for (const QByteArray& line : lines)
                EXPECT_TRUE(repaired.at(key).count(line))
                    << key.toStdString() << line.toStdString();
        }
        {
            // Creating by program identifier uses the chain of keys from the name to the class and
            // on to the library file, so a gap in any of them would show here.
            Ptr<IUnknown> o = createObject(QStringLiteral("Foldra.FoldraBase"));
            ASSERT_TRUE(query<IControl>(o));
            query<IControl>(o)->close();
        }
        EXPECT_EQ(clsidFromProgId(QStringLiteral("Foldra.全般")), kPage);
        // Nothing is left for the next start to do.
        EXPECT_TRUE(repairRegistrations(test::binDir(), {QStringLiteral("Foldra")}).isEmpty());
    }
}

TEST(RegsvrTool, RegistersUnregistersAndRefusesWhatIsNotALibrary) {
    QString out;
    EXPECT_EQ(regsvr({foldraLibrary()}, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("DllRegisterServer")));
    EXPECT_EQ(registeredServer(kFoldra), foldraLibrary());
    // The -u switch comes before the path and removes the registration that the first run made.
    EXPECT_EQ(regsvr({QStringLiteral("-u"), foldraLibrary()}, &out), 0) << out.toStdString();
    EXPECT_FALSE(registeredServer(kFoldra));
    test::writeFile(test::root() + QStringLiteral("/junk.so"), "junk");
    // A file that isn't a library and a file that doesn't exist give the same exit code, 3; a
    // failed registration gives 5, as tested above.
    EXPECT_EQ(regsvr({test::root() + QStringLiteral("/junk.so")}), 3);
    EXPECT_EQ(regsvr({test::root() + QStringLiteral("/missing.so")}), 3);
    // The tool wants exactly one library. With none or two it returns 1 before looking at the
    // files, since a.so would otherwise give 3 as a missing file.
    EXPECT_EQ(regsvr({}), 1);
    EXPECT_EQ(regsvr({QStringLiteral("a.so"), QStringLiteral("b.so")}), 1);
}
