#pragma once
// A fresh folder per test, the scripted shell UI cleared, and helpers to build and read
// back small trees.

#include "platform/shell/fileops.h"
#include "tests/support/scriptedshellui.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lmv::test {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The operation context with this test's hooks.
    shell::Context ctx() const { return shell::Context{nullptr, &ui(), &hooks}; }
    shell::ScriptedShellUi& ui() const;

    // A path below this test's folder.
    QString at(const QString& rel) const { return dir + u'/' + rel; }
    void write(const QString& rel, const QByteArray& bytes) const;
    QByteArray read(const QString& rel) const;
    bool exists(const QString& rel) const;
    void link(const QString& target, const QString& rel) const;
    void setMtime(const QString& rel, time_t seconds, long nanoseconds = 0) const;
    struct stat lstatOf(const QString& rel) const;

    // Everything below a folder: relative path -> "d" for folders, "l:target" for links,
    // "special" for pipes and devices, the contents for files.
    QMap<QString, QByteArray> tree(const QString& rel) const;
    // Names of temporary entries left anywhere below the folder.
    QStringList leftovers(const QString& rel) const;

    QString dir;
    shell::EngineHooks hooks;
};

} // namespace lmv::test
