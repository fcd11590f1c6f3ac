#pragma once
// The private environment of one test process: a temporary root holding HOME, the XDG
// folders, the program folder (LMV_HOME) and the registry store (LMV_REGISTRY). Windowless:
// the tests of the windowless core use it alone; testenv.h adds the test seams.

#include <QByteArray>
#include <QString>
#include <ostream>

namespace lmv::test {

// Sets the environment variables and makes every test start from the same process state
// (processstate.h); called by the test entry before Qt starts.
void setUpProcessEnvironment();
// Removes the temporary root; called by the test entry at the end.
void tearDownProcessEnvironment();

QString root();         // the temporary root, without a trailing "/"
QString home();         // HOME
QString appDir();       // the program folder
QString registryPath(); // the registry store file
// The folder of the built program and control libraries.
QString binDir();

// A fresh empty folder under the root, for one test's fixture files (ends without "/").
QString makeDir(const QString& name);
// Writes bytes to a file, creating its folder.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace lmv::test

// Readable QString values in test failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
