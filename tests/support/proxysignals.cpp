/*
 * Compares the signals a proxy class declares with the event rows of a control, in both
 * directions: each event needs a signal with the same parameter names, and each signal needs an
 * event.
 */
#include "tests/support/proxysignals.h"

#include <QMetaMethod>
#include <gtest/gtest.h>
#include <set>

namespace lmv::test {

void expectSignalsMatchEvents(const QMetaObject& proxy, olex::MemberRows events) {
    std::set<QByteArray> rows;
    for (const olex::MemberRow& e : events) {
        rows.insert(e.name);
        QList<QByteArray> want;
        // Parameters without a name are left out of the expected list.
        for (const olex::ParamRow& p : e.params)
            if (p.name)
                want << p.name;
        bool found = false;
        // Starting at methodOffset() skips inherited signals, such as QObject's destroyed, which
        // would otherwise count as unknown events in the second loop.
        for (int i = proxy.methodOffset(); i < proxy.methodCount(); ++i) {
            const QMetaMethod m = proxy.method(i);
            if (m.methodType() != QMetaMethod::Signal || m.name() != e.name)
                continue;
            found = true;
            EXPECT_EQ(m.parameterNames(), want) << "parameters of " << e.name;
        }
        EXPECT_TRUE(found) << "no signal for the event " << e.name;
    }
    for (int i = proxy.methodOffset(); i < proxy.methodCount(); ++i) {
        const QMetaMethod m = proxy.method(i);
        if (m.methodType() != QMetaMethod::Signal)
            continue;
        EXPECT_TRUE(rows.count(m.name()))
            << "the signal " << m.name().constData() << " is no event of the control";
    }
}

} // namespace lmv::test
