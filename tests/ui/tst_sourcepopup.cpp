// The source popup for inputs a drop has just made: its kinds and defaults, what "넣기" sends
// through "SourceSet" (and what it holds back), and how it gets out of the way when ignored.
#include "common/testmain.h"
#include "materialrig.h"
#include "news/sourceinfo.h"
#include "ui/layouteditor/sourcepopup.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;
using materialtest::MaterialRig;

namespace sourcepopuptest {

// Gives each "SourceSet" call sent from index from onwards as "input value", in the order sent.
// Callers take from as rig.sent.size() right before the step under test, so calls made while the
// rig was set up are left out, and calls of other functions are skipped.
QStringList sourceSets(const MaterialRig &rig, qsizetype from)
{
    QStringList out;
    for (qsizetype i = from; i < rig.sent.size(); ++i) {
        if (rig.sent.at(i).function == QLatin1String("SourceSet"))
            out << rig.sent.at(i).input + QLatin1Char(' ') + rig.sent.at(i).value;
    }
    return out;
}

} // namespace sourcepopuptest

using namespace sourcepopuptest;

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class SourcePopupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The value column has two uses: it is the exact JSON text each input must be sent, and when
    // empty it also means that applySourceToInputs must return false.
    void applyToInputs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("value"); // empty: nothing sent
        QTest::addRow("kind key, provider trimmed") << QStringLiteral("source") << QStringLiteral(" 연합뉴스 ")
                                                    << QStringLiteral("{\"kind\":\"source\",\"provider\":\"연합뉴스\"}");
        QTest::addRow("Korean label") << QStringLiteral("출처") << QStringLiteral("KBS")
                                      << QStringLiteral("{\"kind\":\"source\",\"provider\":\"KBS\"}");
        QTest::addRow("key in capitals") << QStringLiteral("CCTV") << QStringLiteral("KBS")
                                         << QStringLiteral("{\"kind\":\"cctv\",\"provider\":\"KBS\"}");
        QTest::addRow("none with a provider") << QStringLiteral("none") << QStringLiteral("KBS")
                                              << QStringLiteral("{\"kind\":\"none\",\"provider\":\"KBS\"}");
        // An unknown kind drops to none, but the provider still has content, so the call goes out.
        // Only none together with an empty provider is held back, as the last two rows show.
        QTest::addRow("unknown kind counts as none") << QStringLiteral("rumour") << QStringLiteral("KBS")
                                                     << QStringLiteral("{\"kind\":\"none\",\"provider\":\"KBS\"}");
        // Twenty letters, A to T, go in and the first sixteen, A to P, come out.
        QTest::addRow("provider cut to 16") << QStringLiteral("courtesy") << QStringLiteral("ABCDEFGHIJKLMNOPQRST")
                                            << QStringLiteral("{\"kind\":\"courtesy\",\"provider\":\"ABCDEFGHIJKLMNOP\"}");
        // Here a kind alone is enough to send. The popup is stricter and sends nothing without a
        // provider, see applyWithEmptyProviderSendsNothing.
        QTest::addRow("kind without provider") << QStringLiteral("footage") << QString()
                                               << QStringLiteral("{\"kind\":\"footage\",\"provider\":\"\"}");
        // Three blanks trim to an empty provider and the empty kind counts as none, so no input is
        // touched.
        QTest::addRow("none and blanks") << QString() << QStringLiteral("   ") << QString();
        QTest::addRow("없음 and nothing") << QStringLiteral("없음") << QString() << QString();
    }
    void applyToInputs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, provider);
        QFETCH(QString, value);
        MaterialRig rig;
        const qsizetype from = rig.sent.size();
        const bool ok = applySourceToInputs(*rig.engine, {rig.key(1), rig.key(2)}, kind, provider);
        QCOMPARE(ok, !value.isEmpty());
        if (value.isEmpty()) {
            QCOMPARE(sourceSets(rig, from), QStringList());
            return;
        }
        // Compared as text, so the key order, the compact JSON without spaces and the order of the
        // inputs all count. One call per input is expected, with nothing sent twice.
        QCOMPARE(sourceSets(rig, from), (QStringList{MaterialRig::text(rig.key(1)) + QLatin1Char(' ') + value,
                                                     MaterialRig::text(rig.key(2)) + QLatin1Char(' ') + value}));
        // Reads the expected values back out of the JSON and checks them against the engine's own
        // input, so a call that was sent but not carried out fails here. The second input is used,
        // which shows that the work did not stop after the first.
        const QJsonObject object = QJsonDocument::fromJson(value.toUtf8()).object();
        const news::SourceInfo &stored = rig.engine->findInput(rig.key(2))->newsGraphics.source;
        QCOMPARE(stored.provider, object.value(QStringLiteral("provider")).toString());
        QCOMPARE(news::sourceKindKey(stored.kind), object.value(QStringLiteral("kind")).toString());
    }

    // The unknown id comes first in the list, so the provider found on input 3 proves that the
    // loop went on past it. The false result therefore means that not every input was set, not
    // that none was.
    void removedInputDoesNotStopTheOthers()
    {
        MaterialRig rig;
        const QUuid gone = QUuid::createUuid();
        QVERIFY(!applySourceToInputs(*rig.engine, {gone, rig.key(3)}, QStringLiteral("source"), QStringLiteral("KBS")));
        QCOMPARE(rig.engine->findInput(rig.key(3))->newsGraphics.source.provider, QStringLiteral("KBS"));
        // An empty list has nothing that could fail and gives true, unlike an empty source, which
        // gives false.
        QVERIFY(applySourceToInputs(*rig.engine, {}, QStringLiteral("source"), QStringLiteral("KBS")));
    }

    void popupStartsWithCourtesyAndCountsTheInputs()
    {
        MaterialRig rig;
        QWidget parent;
        // A QPointer turns null when the popup is deleted, which is how the tests see it go
        // without touching a dead pointer.
        QPointer<SourcePopup> popup =
            showSourcePopup(*rig.engine, {rig.key(1), rig.key(2), rig.key(3)}, &parent, QPoint(100, 50));
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->objectName(), QStringLiteral("materialSourcePopup"));
        // The popup opens 12 px right of and below the point it is given: 100 + 12 and 50 + 12.
        QCOMPARE(popup->pos(), QPoint(112, 62));
        // Asked for without a name, so the title has to be the first label that findChild meets in
        // the popup.
        QCOMPARE(popup->findChild<QLabel *>()->text(), QStringLiteral("새 입력 3개 · 출처 (선택)"));
        auto *kinds = popup->findChild<QComboBox *>(QStringLiteral("materialSourceKind"));
        QStringList texts;
        QStringList keys;
        for (int i = 0; i < kinds->count(); ++i) {
            texts << kinds->itemText(i);
            keys << kinds->itemData(i).toString();
        }
        // Both lists run in step: the label at an index is what is shown, the key at that index is
        // the item's data. A new kind has to go into both at the same place.
        QCOMPARE(texts, (QStringList{"자료화면", "화면제공", "출처", "재연", "연출", "AI 생성", "CCTV", "시청자 제공", "없음"}));
        QCOMPARE(keys, (QStringList{"footage", "courtesy", "source", "reenactment", "staged", "ai", "cctv", "viewer", "none"}));
        // The starting choice is the second entry, so it has to be set on purpose; a combo box
        // filled with items would otherwise start at the first.
        QCOMPARE(kinds->currentData().toString(), QStringLiteral("courtesy"));
        auto *provider = popup->findChild<QLineEdit *>(QStringLiteral("materialSourceProvider"));
        // Typed as key events, so the field itself has to stop at 16 characters, the same limit
        // that applySourceToInputs keeps.
        QTest::keyClicks(provider, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        QCOMPARE(provider->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        popup->close();
        QTRY_VERIFY(popup.isNull()); // deleted on close
    }

    void applyWithEmptyProviderSendsNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addRow("empty") << QString();
        QTest::addRow("blanks") << QStringLiteral("   ");
    }
    void applyWithEmptyProviderSendsNothing()
    {
        QFETCH(QString, typed);
        MaterialRig rig;
        QWidget parent;
        QPointer<SourcePopup> popup = showSourcePopup(*rig.engine, {rig.key(1)}, &parent, QPoint());
        QTest::keyClicks(popup->findChild<QLineEdit *>(QStringLiteral("materialSourceProvider")), typed);
        // Taken after the typing and just before the click, so only what the button sends is
        // counted.
        const qsizetype from = rig.sent.size();
        popup->findChild<QPushButton *>(QStringLiteral("materialSourceApply"))->click();
        QCOMPARE(sourceSets(rig, from), QStringList());
        // The popup closes even though nothing was sent; an empty provider is a way out, not an
        // error that keeps it open.
        QTRY_VERIFY(popup.isNull());
    }

    // Return in the field does the same as the apply button. The leading blank must be gone from
    // what is stored, and both inputs must carry the chosen kind instead of the courtesy default.
    void returnInTheProviderCreditsEveryInput()
    {
        MaterialRig rig;
        QWidget parent;
        QPointer<SourcePopup> popup = showSourcePopup(*rig.engine, {rig.key(1), rig.key(2)}, &parent, QPoint());
        auto *kinds = popup->findChild<QComboBox *>(QStringLiteral("materialSourceKind"));
        kinds->setCurrentIndex(kinds->findText(QStringLiteral("출처")));
        auto *provider = popup->findChild<QLineEdit *>(QStringLiteral("materialSourceProvider"));
        QTest::keyClicks(provider, QStringLiteral(" KBS"));
        QTest::keyClick(provider, Qt::Key_Return);
        for (int n : {1, 2}) {
            const news::SourceInfo &source = rig.engine->findInput(rig.key(n))->newsGraphics.source;
            QCOMPARE(source.provider, QStringLiteral("KBS"));
            QCOMPARE(news::sourceKindKey(source.kind), QStringLiteral("source"));
        }
        QTRY_VERIFY(popup.isNull());
    }

    // One wait of the popup's ten seconds for both cases.
    void ignoredPopupClosesTypedOneStays()
    {
        // The two popups open one right after the other, so their waits overlap. They differ only
        // in the one letter typed into the second, which is enough to keep it open.
        MaterialRig rig;
        QWidget parent;
        QPointer<SourcePopup> ignored = showSourcePopup(*rig.engine, {rig.key(1)}, &parent, QPoint());
        QPointer<SourcePopup> typed = showSourcePopup(*rig.engine, {rig.key(2)}, &parent, QPoint());
        QTest::keyClicks(typed->findChild<QLineEdit *>(QStringLiteral("materialSourceProvider")), QStringLiteral("K"));
        // Twice the ten seconds, so a slow machine does not fail the test.
        QTRY_VERIFY_WITH_TIMEOUT(ignored.isNull(), 20000);
        QVERIFY(!typed.isNull());
        QVERIFY(typed->isVisible());
        typed->close();
    }
};

VASK_TEST_CLASS(SourcePopupTest)
#include "tst_sourcepopup.moc"
