#pragma once
// A model tester whose findings fail the running test: Qt's tester checks every change a
// model announces (and the model's answers after it) and reports each broken rule as a
// warning of the "qt.modeltest" category; while this object lives, each such warning is a
// failure of the test, with the tester's text.

#include <QAbstractItemModelTester>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace lmv::test {

class CheckedModelTester {
public:
    explicit CheckedModelTester(QAbstractItemModel* model)
        : previous_(qInstallMessageHandler(&CheckedModelTester::report)),
          tester_(model, QAbstractItemModelTester::FailureReportingMode::Warning) {
        forward() = previous_;
    }
    ~CheckedModelTester() {
        qInstallMessageHandler(previous_);
        forward() = nullptr;
    }
    CheckedModelTester(const CheckedModelTester&) = delete;
    CheckedModelTester& operator=(const CheckedModelTester&) = delete;

private:
    static QtMessageHandler& forward() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void report(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg && context.category &&
            qstrcmp(context.category, "qt.modeltest") == 0) {
            ADD_FAILURE() << "model tester: " << text.toStdString();
            return;
        }
        if (forward())
            forward()(type, context, text);
    }

    QtMessageHandler previous_;
    QAbstractItemModelTester tester_;
};

} // namespace lmv::test
