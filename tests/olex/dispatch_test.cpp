// Dispatch, interface queries and connection points, on a small object of the test's own.
#include "platform/olex/events.h"

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::olex;

namespace {

const Guid kIid = guidFromText(u"{11111111-0000-0000-0000-000000000001}");
const Guid kOldIid = guidFromText(u"{11111111-0000-0000-0000-000000000002}");
const Guid kEvents = guidFromText(u"{11111111-0000-0000-0000-000000000003}");
const Guid kOldEvents = guidFromText(u"{11111111-0000-0000-0000-000000000004}");

// Describes the test object: a 16-bit property that can be read and set, a method with one
// argument, and a method that fails. The older identifier is listed beside the current one so that
// queries for either can be answered.
const InterfaceInfo& counterInfo() {
    static const InterfaceInfo info{
        QStringLiteral("_Counter"),
        kIid,
        {kOldIid},
        true,
        {{QStringLiteral("Value"), 1, Get | Let, VarType::Integer, {}, {}, {}, false},
         {QStringLiteral("Bump"),
          2,
          Method,
          VarType::Empty,
          {},
          {{QStringLiteral("By"), VarType::Long, {}, true}},
          {},
          false},
         {QStringLiteral("Fail"), 3, Method, VarType::Empty, {}, {}, {}, false}}};
    return info;
}

// The one event has an argument that handlers may change. Like the table above, it is a local
// static, built at the first call and valid for the rest of the run, so references to it stay
// good.
const InterfaceInfo& eventInfo() {
    static const InterfaceInfo info{QStringLiteral("__Counter"),
                                    kEvents,
                                    {kOldEvents},
                                    false,
                                    {{QStringLiteral("Changing"),
                                      1,
                                      Method,
                                      VarType::Empty,
                                      {},
                                      {{QStringLiteral("Cancel"), VarType::Integer, {}, true}},
                                      {},
                                      false}}};
    return info;
}

// All dispatch goes through the table, which finds the member, converts the values and calls the
// lambdas set in the constructor. The lambdas hold the object's address, so the table must not
// outlive the object; being a member, it can't.
class Counter final : public Object<IDispatch> {
public:
    Counter() : table_(counterInfo()) {
        table_.property(
            1, [this] { return makeInteger(value_); },
            [this](const QVariant& v) { value_ = toInteger(v); });
        // Adds the argument to the value, then stores the new total in the same argument slot.
        table_.method(2, [this](Args& a) {
            value_ = static_cast<qint16>(value_ + toLong(a[0]));
            a[0] = makeLong(value_); // a by-reference argument flows back
            return QVariant();
        });
        table_.method(3, [](Args&) -> QVariant { throw RtError(err::SetNotAllowed); });
    }
    const InterfaceInfo* typeInfo() override { return &table_.info(); }
    DispId idOfName(const QString& n) override { return table_.idOfName(n); }
    HResult invoke(DispId id, int kind, Args& args, QVariant* r, ExcepInfo* e) override {
        return table_.invoke(id, kind, args, r, e);
    }

protected:
    // The pointer is cast to IDispatch before it becomes a void pointer, because callers cast it
    // back to exactly that type without adjustment. Both identifiers of the counter give the same
    // address.
    void* findExtraInterface(const Guid& iid) override {
        return counterInfo().answers(iid) ? static_cast<IDispatch*>(this) : nullptr;
    }

private:
    DispatchTable table_;
    qint16 value_ = 0;
};

// A sink that runs a handler for each event.
class Sink final : public Object<IDispatch> {
public:
    std::function<void(Args&)> handler;
    int calls = 0;
    const InterfaceInfo* typeInfo() override { return &eventInfo(); }
    // Events are fired by identifier, so the sink never needs to resolve a name.
    DispId idOfName(const QString&) override { return dispid::Unknown; }
    HResult invoke(DispId, int, Args& args, QVariant*, ExcepInfo* e) override {
        // The call is counted before the handler runs, so a handler that throws is counted too.
        ++calls;
        try {
            if (handler)
                handler(args);
        } catch (const RtError& err) {
            // A run-time error leaves the sink as a result code with its details in the exception
            // record, the way a dispatch call reports failure.
            return excepFrom(err, e);
        }
        return hr::Ok;
    }
};

} // namespace

TEST(Dispatch, PutConvertsToTheDeclaredTypeAndGetReadsBack) {
    auto c = makeObject<Counter>();
    // The string with blanks around it must be converted to the declared Integer before it is
    // stored, which is why the value reads back as a Short of 41. The second read uses the name in
    // lower case.
    putProperty(c.get(), 1, QVariant(QStringLiteral(" 41 ")));
    EXPECT_EQ(getProperty(c.get(), 1).metaType().id(), QMetaType::Short);
    EXPECT_EQ(toInteger(getProperty(c.get(), QStringLiteral("value"))), 41);
}

TEST(Dispatch, FailuresBecomeTheRunTimeErrorsOfTheLanguage) {
    auto c = makeObject<Counter>();
    // The cases need different checks: 99999 is a number but exceeds 32767, 77 is no member,
    // member 2 lacks its argument, and setting member 2 fails because it is a method, so the
    // identifier alone isn't enough. The cast in the last case gives the null pointer its type.
    const struct {
        std::function<void()> call;
        int number;
    } cases[] = {
        {[&] { putProperty(c.get(), 1, QVariant(QStringLiteral("abc"))); }, err::TypeMismatch},
        {[&] { putProperty(c.get(), 1, QVariant(99999)); }, err::Overflow},
        {[&] { callMethod(c.get(), 3); }, err::SetNotAllowed},
        {[&] { getProperty(c.get(), 77); }, err::NoSuchMember},
        {[&] { getProperty(c.get(), QStringLiteral("Nothing")); }, err::NoSuchMember},
        {[&] { callMethod(c.get(), 2); }, err::WrongArgCount},
        {[&] { putProperty(c.get(), 2, QVariant(1)); }, err::NoSuchMember},
        {[&] { getProperty(static_cast<IDispatch*>(nullptr), 1); }, err::ObjectNotSet},
    };
    int i = 0;
    for (const auto& k : cases) {
        try {
            k.call();
            // Reached only when the call returns normally, which is a failure in itself; without
            // it a missing error would go unnoticed.
            ADD_FAILURE() << "case " << i;
        } catch (const RtError& e) {
            EXPECT_EQ(e.number, k.number) << "case " << i;
            // The description must be the standard text for the number, not just any message.
            EXPECT_EQ(e.description, errorText(k.number)) << "case " << i;
        }
        ++i;
    }
}

TEST(Dispatch, ByReferenceArgumentsFlowBack) {
    auto c = makeObject<Counter>();
    // The same argument list serves both calls. The first adds 5 to 0 and writes 5 back in place
    // of the string; the second adds that 5 again and writes 10.
    Args args{QVariant(QStringLiteral("5"))};
    callMethod(c.get(), 2, args);
    EXPECT_EQ(toLong(args[0]), 5);
    callMethod(c.get(), 2, args);
    EXPECT_EQ(toLong(args[0]), 10);
}

TEST(Objects, QueriesAnswerNewAndOlderIdentifiersAndCountReferences) {
    auto c = makeObject<Counter>();
    // The count is taken after the object was made, so releasing it must lower the count by
    // exactly one.
    const int live = moduleObjectCount().load();
    EXPECT_TRUE(query<IDispatch>(c));
    void* out = nullptr;
    ASSERT_EQ(c->queryInterface(kOldIid, &out), hr::Ok);
    EXPECT_EQ(out, static_cast<IDispatch*>(c.get()));
    // Each successful query adds a reference that the caller owns. If one were left over, the
    // object would survive the reset below and the last count would be wrong.
    static_cast<IDispatch*>(out)->release();
    ASSERT_EQ(c->queryInterface(kIid, &out), hr::Ok);
    static_cast<IDispatch*>(out)->release();
    EXPECT_EQ(c->queryInterface(kEvents, &out), hr::NoInterface);
    // The variable still held the pointer from the query before, so this shows that a refused
    // query clears it.
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(query<IConnectionPoint>(c));
    c.reset();
    EXPECT_EQ(moduleObjectCount().load(), live - 1);
}

TEST(Events, FiringWalksACopyOfTheSinkListWithSharedArguments) {
    auto cp = makeObject<ConnectionPoint>(eventInfo());
    auto first = makeObject<Sink>(), second = makeObject<Sink>(), late = makeObject<Sink>();
    quint32 c1 = 0, c2 = 0, c3 = 0;
    ASSERT_EQ(cp->advise(static_cast<IDispatch*>(first.get()), &c1), hr::Ok);
    ASSERT_EQ(cp->advise(static_cast<IDispatch*>(second.get()), &c2), hr::Ok);
    // The first handler disconnects the second and connects a third, and sets Cancel.
    first->handler = [&](Args& a) {
        // The list of sinks changes while it is being walked. Firing must go on with the sinks it
        // started with: the second is still called although its connection is gone, and the third
        // has to wait for the next event.
        EXPECT_EQ(cp->unadvise(c2), hr::Ok);
        cp->advise(static_cast<IDispatch*>(late.get()), &c3);
        a[0] = makeInteger(-1);
    };
    // Sinks run in the order in which they were connected and share one argument list, so the
    // second sees the -1 set by the first.
    second->handler = [&](Args& a) { EXPECT_EQ(toInteger(a[0]), -1); };
    Args args{makeInteger(0)};
    EXPECT_EQ(cp->fire(1, args), hr::Ok);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1); // it was connected when the event started
    EXPECT_EQ(late->calls, 0);   // it was not
    EXPECT_EQ(toInteger(args[0]), -1);
    // The cookie was used up inside the first handler, so a second disconnect finds nothing.
    EXPECT_EQ(cp->unadvise(c2), hr::ConnectNoConnection);
}

TEST(Events, AFailingHandlerFailsTheEventButTheOthersStillRun) {
    auto cp = makeObject<ConnectionPoint>(eventInfo());
    auto bad = makeObject<Sink>(), good = makeObject<Sink>();
    quint32 c = 0;
    // The failing sink is connected first, so the good one can only be reached if firing goes on
    // after the error. The result and the error record still report the failure.
    bad->handler = [](Args&) { throw RtError(err::InvalidProperty); };
    cp->advise(static_cast<IDispatch*>(bad.get()), &c);
    cp->advise(static_cast<IDispatch*>(good.get()), &c);
    Args args{makeInteger(0)};
    ExcepInfo e;
    EXPECT_EQ(cp->fire(1, args, &e), hr::DispException);
    EXPECT_EQ(e.number, err::InvalidProperty);
    EXPECT_EQ(good->calls, 1);
}

TEST(Events, ASinkStaysAliveForItsOwnCall) {
    auto cp = makeObject<ConnectionPoint>(eventInfo());
    auto sink = makeObject<Sink>();
    quint32 cookie = 0;
    cp->advise(static_cast<IDispatch*>(sink.get()), &cookie);
    // The plain pointer stays valid after the reset because the connection point holds a
    // reference; it must not be used once the event has been fired.
    Sink* raw = sink.get();
    sink.reset(); // only the connection holds it now
    // The handler drops the last lasting reference to the sink while its own code is running.
    // Firing therefore needs a reference of its own until the call returns, or the sink and this
    // lambda would be destroyed under it.
    raw->handler = [&](Args&) { cp->unadvise(cookie); };
    Args args{makeInteger(0)};
    EXPECT_EQ(cp->fire(1, args), hr::Ok);
    EXPECT_FALSE(cp->hasSinks());
}
