#include "common/testmain.h"
#include "ui/showonce.h"

#include <QDialog>
#include <QPointer>
#include <QTest>

using namespace kelm::ui;

namespace {

class NoteWindow : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;
};

class OtherWindow : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;
};

} // namespace

// One modeless window per class and key: asked again, the open one is presented; closed, it is
// deleted and the next request makes another.
class ShowOnceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneWindowPerClassAndKey()
    {
        QWidget host;
        const QUuid a = QUuid::createUuid();
        const QUuid b = QUuid::createUuid();
        int made = 0;
        const auto make = [&host, &made] {
            ++made;
            return new NoteWindow(&host);
        };
        QPointer<NoteWindow> first = showOnce<NoteWindow>(a, make);
        QVERIFY(first && first->isVisible());
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        first->hide(); // hidden by hand, it is no longer the open one
        QPointer<NoteWindow> again = showOnce<NoteWindow>(a, make);
        QVERIFY(again != first);
        QCOMPARE(made, 2);
        delete first.data();

        QCOMPARE(showOnce<NoteWindow>(a, make), again.data());
        QCOMPARE(made, 2);
        QVERIFY(again->isVisible());
        QPointer<NoteWindow> other = showOnce<NoteWindow>(b, make);
        QVERIFY(other && other != again);
        QPointer<OtherWindow> otherKind =
            showOnce<OtherWindow>(a, [&host] { return new OtherWindow(&host); });
        QVERIFY(otherKind);
        QCOMPARE(openWindow<NoteWindow>(a), again.data());
        QCOMPARE(openWindow<OtherWindow>(a), otherKind.data());
        QCOMPARE(openWindow<OtherWindow>(b), nullptr);
        QCOMPARE(openWindows<NoteWindow>(), QList<NoteWindow *>({again.data(), other.data()}));

        // Closed: gone at once for the helper, deleted on a later turn.
        again->close();
        QCOMPARE(openWindow<NoteWindow>(a), nullptr);
        QCOMPARE(openWindows<NoteWindow>(), QList<NoteWindow *>({other.data()}));
        QTRY_VERIFY(again.isNull());
        QPointer<NoteWindow> third = showOnce<NoteWindow>(a, make);
        QVERIFY(third && third != again);
        QCOMPARE(made, 4);
    }

    void aMakerMayRefuse()
    {
        const QUuid key = QUuid::createUuid();
        QCOMPARE(showOnce<NoteWindow>(key, []() -> NoteWindow * { return nullptr; }), nullptr);
        QCOMPARE(openWindow<NoteWindow>(key), nullptr);
    }
};

VASK_TEST_CLASS(ShowOnceTest)
#include "tst_showonce.moc"
