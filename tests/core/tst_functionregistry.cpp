/*
 * Checks how the function registry resolves names and stacks handlers, and that the engine
 * registers through the same registry. The tests fill a registry with handlers that answer a fixed
 * text, so running what a lookup finds tells which handler is in place. Where nothing is found,
 * the helper answers a marker text instead. The last test uses an Engine, whose registry already
 * holds a cut function once it is built.
 */
#include "common/testmain.h"
#include "core/engine.h"
#include "core/functionregistry.h"

#include <QRegularExpression>
#include <QTest>

using namespace kelm;

namespace {

FunctionRegistry::Handler answering(const QString &text)
{
    return [text](const FunctionCall &) { return functionSucceeded(text); };
}

QString answerOf(const FunctionRegistry &registry, const QString &name)
{
    const FunctionRegistry::Entry *entry = registry.find(name);
    return entry && entry->handler ? entry->handler(FunctionCall()).message : QStringLiteral("<none>");
}

} // namespace

class FunctionRegistryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A name is taken once, whatever its case: the first handler stays and the refusal is kept.
    void secondRegistrationIsRefused()
    {
        FunctionRegistry registry;
        QVERIFY(registry.add(QStringLiteral("MyThing"), answering(QStringLiteral("one")), false));
        // Must come before the call that logs: QTest matches it against a later warning, and fails
        // the test if that warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("function MYTHING is registered already")));
        // Handler and transition flag both differ from the first call, so "one" and the false flag
        // below show that nothing of the refused call was taken over.
        QVERIFY(!registry.add(QStringLiteral("MYTHING"), answering(QStringLiteral("two")), true));
        QCOMPARE(answerOf(registry, QStringLiteral(" mYtHiNg ")), QStringLiteral("one"));
        const FunctionRegistry::Entry *entry = registry.find(QStringLiteral("mything"));
        QVERIFY(entry);
        QCOMPARE(entry->name, QStringLiteral("MyThing"));
        QVERIFY(!entry->transition);
        QCOMPARE(registry.refused(), QStringList{QStringLiteral("MYTHING")});
        QCOMPARE(registry.size(), 1);
    }

    void replaceAndWrapNeedARegisteredName()
    {
        FunctionRegistry registry;
        QVERIFY(!registry.replace(QStringLiteral("Absent"), answering(QStringLiteral("x")), false));
        QVERIFY(!registry.wrap(QStringLiteral("Absent"), [](const FunctionCall &call, const FunctionRegistry::Handler &inner) {
            return inner(call);
        }));
        QVERIFY(!registry.find(QStringLiteral("Absent")));

        QVERIFY(registry.add(QStringLiteral("Transition1"), answering(QStringLiteral("fade")), true));
        // Replacing finds the entry in another case and, unlike a second add, leaves no refusal
        // behind.
        QVERIFY(registry.replace(QStringLiteral("transition1"), answering(QStringLiteral("wipe")), true));
        QCOMPARE(answerOf(registry, QStringLiteral("Transition1")), QStringLiteral("wipe"));
        QVERIFY(registry.refused().isEmpty());
    }

    // A wrapper runs around the handler before it, keeps its spelling and transition flag, and
    // wrappers stack in the order they were put on.
    void wrappersStack()
    {
        FunctionRegistry registry;
        QVERIFY(registry.add(QStringLiteral("AddInput"), answering(QStringLiteral("added")), true));
        const auto around = [](const QString &tag) {
            return [tag](const FunctionCall &call, const FunctionRegistry::Handler &inner) {
                FunctionResult result = inner(call);
                result.message = tag + QLatin1Char('(') + result.message + QLatin1Char(')');
                return result;
            };
        };
        // The second wrap gets the already wrapped handler as its inner one: added becomes
        // a(added), then b(a(added)).
        QVERIFY(registry.wrap(QStringLiteral("addinput"), around(QStringLiteral("a"))));
        QVERIFY(registry.wrap(QStringLiteral("ADDINPUT"), around(QStringLiteral("b"))));
        QCOMPARE(answerOf(registry, QStringLiteral("AddInput")), QStringLiteral("b(a(added))"));
        QCOMPARE(registry.find(QStringLiteral("addinput"))->name, QStringLiteral("AddInput"));
        QVERIFY(registry.find(QStringLiteral("addinput"))->transition);
    }

    void namesKeepSpellingAndSortWithoutCase()
    {
        FunctionRegistry registry;
        // Added out of order and in mixed case. A case-sensitive sort would give AddInput, Fade,
        // SnapshotInput, b, cut instead.
        for (const char *name : {"cut", "SnapshotInput", "AddInput", "Fade", "b"})
            registry.add(QLatin1String(name), answering(QString()));
        QCOMPARE(registry.names(), (QStringList{"AddInput", "b", "cut", "Fade", "SnapshotInput"}));
    }

    // The engine's own registration goes through the same refusal.
    void engineRefusesATakenName()
    {
        Engine engine(std::make_shared<ManualClock>());
        QVERIFY(engine.functions().refused().isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("function cut is registered already")));
        engine.registerFunction(QStringLiteral("cut"), answering(QStringLiteral("mine")));
        QCOMPARE(engine.functions().refused(), QStringList{QStringLiteral("cut")});
        // Only the message is compared; whether the engine's own cut succeeds here does not
        // matter.
        QVERIFY(engine.executeFunction(QStringLiteral("Cut"), QString(), QString(), QString(), QString(), QString(),
                                       OriginApi).message != QStringLiteral("mine"));
    }
};

VASK_TEST_CLASS(FunctionRegistryTest)
#include "tst_functionregistry.moc"
