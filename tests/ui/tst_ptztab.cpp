// The PTZ tab: what each device type shows, the settings it sends and what it leaves alone while
// loading, PTZ virtual inputs, the pad's functions and speeds, and the stop a held move owes the
// camera when the button is let go, loses focus, or the tab hides or goes (bytes checked against
// a VISCA-over-IP camera on loopback).
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/controlhub.h"
#include "control/viscafake.h"
#include "core/controlinterfaces.h"
#include "ui/inputsettings/ptztab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>

using kelm::ControlDevices;
using kelm::FunctionResult;
using kelm::testing::EngineRig;
using kelm::testing::ViscaFake;
using kelm::ui::PtzTab;

namespace {

// Stands in for the control service: it writes down what the tab asks for, in order, and reports
// success, so a test can compare the whole sequence without a camera.
struct RecordedPtz final : ControlDevices
{
    QStringList calls; // "<function> <speed>"
    void refreshActivatorFeedback() override {}
    FunctionResult ptzCommand(const QUuid &, const QString &function, double speed) override
    {
        // QString::arg prints a double in its shortest form, so 0.35 is recorded as "PTZMoveUp
        // 0.35" and a speed of -1 as "-1"; the expected lists rely on this text.
        calls << QStringLiteral("%1 %2").arg(function).arg(speed);
        return kelm::functionSucceeded();
    }
    PtzPosition position{true, 1, 2, 3};
    PtzPosition ptzPosition(const QUuid &) override { return position; }
    FunctionResult ptzMoveTo(const QUuid &, const PtzPosition &) override { return kelm::functionSucceeded(); }
};

// Finds a button by its exact caption, not by an object name. Callers use the result at once, so a
// caption changed in the tab has to be changed in these tests too.
QPushButton *padButton(const QWidget &tab, const QString &text)
{
    for (QPushButton *button : tab.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QLineEdit *addressEdit(const QWidget &tab)
{
    return tab.findChild<QLineEdit *>();
}

// Returns null when no label carries one of the texts, so a QVERIFY around the call is itself the
// check that the message is there. A hidden label counts too; visibility has to be asked
// separately.
QLabel *labelWithText(const QWidget &tab, const QStringList &texts)
{
    for (QLabel *label : tab.findChildren<QLabel *>()) {
        if (texts.contains(label->text()))
            return label;
    }
    return nullptr;
}

QSlider *moveSpeedSlider(const QWidget &tab)
{
    for (QSlider *slider : tab.findChildren<QSlider *>()) {
        if (slider->orientation() == Qt::Horizontal)
            return slider;
    }
    return nullptr;
}

QString speedStop(const QString &function)
{
    return function + QStringLiteral(" -1");
}

} // namespace

class PtzTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The address label reads differently for the two CGI types, the address itself is hidden for
    // None and Test PTZ, and the pad is off for None alone.
    void deviceTypes_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("addressShown");
        QTest::addColumn<bool>("padEnabled");
        QTest::addRow("none") << "None" << QStringLiteral("IP 주소") << false << false;
        QTest::addRow("virtual") << "Virtual PTZ" << QStringLiteral("IP 주소") << true << true;
        QTest::addRow("panasonic") << "Panasonic CGI PTZ" << QStringLiteral("웹 주소") << true << true;
        QTest::addRow("sony cgi") << "Sony CGI PTZ" << QStringLiteral("웹 주소") << true << true;
        QTest::addRow("visca ip") << "Sony VISCA over IP" << QStringLiteral("IP 주소") << true << true;
        QTest::addRow("test camera") << "Test PTZ" << QStringLiteral("IP 주소") << false << true;
        QTest::addRow("uvc") << "UVC PTZ" << QStringLiteral("IP 주소") << true << true;
    }
    void deviceTypes()
    {
        QFETCH(QString, device);
        QFETCH(QString, label);
        QFETCH(bool, addressShown);
        QFETCH(bool, padEnabled);
        EngineRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        rig.input(1).ptzDevice = device;
        PtzTab tab(rig.engine.get(), key);
        // Needed for the isVisible checks below: Qt reports a child as not visible while its
        // parent is hidden.
        tab.show();
        QCOMPARE(tab.findChild<QComboBox *>()->currentText(), device);
        QLabel *addressLabel = labelWithText(tab, {QStringLiteral("IP 주소"), QStringLiteral("웹 주소")});
        QVERIFY(addressLabel);
        QCOMPARE(addressLabel->text(), label);
        QCOMPARE(addressLabel->isVisible(), addressShown);
        QCOMPARE(addressEdit(tab)->isVisible(), addressShown);
        QCOMPARE(padButton(tab, QStringLiteral("↑"))->isEnabled(), padEnabled);
        QCOMPARE(padButton(tab, QStringLiteral("연결"))->isEnabled(), padEnabled);
        QCOMPARE(padButton(tab, QStringLiteral("이 위치에 입력 만들기"))->isEnabled(), padEnabled);
        QCOMPARE(tab.height(), 310);
    }

    void choosingADeviceSendsItAndFillingSendsNothing()
    {
        EngineRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        rig.input(1).ptzDevice = QStringLiteral("Sony ZZ"); // a name the list lacks
        rig.input(1).ptzSpeed = 0.125;
        rig.input(1).ptzAddress = QStringLiteral("10.0.0.1");
        // Taken before the tab exists, so that a setting sent while the widgets are being filled
        // would show as a changed revision below.
        const qint64 before = rig.engine->revision();
        PtzTab tab(rig.engine.get(), key);
        tab.show();
        auto *combo = tab.findChild<QComboBox *>();
        // A stored name the list lacks is shown as None but stays stored, so merely opening the
        // tab does not lose it.
        QCOMPARE(combo->currentText(), QStringLiteral("None"));
        QCOMPARE(rig.engine->revision(), before);
        QCOMPARE(rig.input(1).ptzDevice, QStringLiteral("Sony ZZ"));
        QCOMPARE(moveSpeedSlider(tab)->value(), 13); // 12.5 rounds up

        // setCurrentIndex emits currentIndexChanged but not activated, which needs a user, so the
        // tab has to send the device and swap the address label on a change made from code as
        // well.
        combo->setCurrentIndex(combo->findText(QStringLiteral("Sony CGI PTZ")));
        QCOMPARE(rig.input(1).ptzDevice, QStringLiteral("Sony CGI PTZ"));
        QVERIFY(labelWithText(tab, {QStringLiteral("웹 주소")})->isVisible());
        QVERIFY(addressEdit(tab)->isVisible());

        // setText does not emit editingFinished, so the test emits it by hand. The blanks on both
        // ends must be gone from the stored address.
        addressEdit(tab)->setText(QStringLiteral("  192.168.1.20  "));
        Q_EMIT addressEdit(tab)->editingFinished();
        QCOMPARE(rig.input(1).ptzAddress, QStringLiteral("192.168.1.20"));

        tab.findChild<QCheckBox *>()->setChecked(true);
        QVERIFY(rig.input(1).ptzAlwaysShowPreviewImage);
    }

    void speedIsStoredOnlyWhenTheHandleIsLetGo()
    {
        EngineRig rig;
        RecordedPtz ptz;
        rig.engine->services().provide<kelm::ControlDevices>(&ptz);
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        rig.input(1).ptzDevice = QStringLiteral("Test PTZ");
        PtzTab tab(rig.engine.get(), key);
        tab.show();
        QSlider *speed = moveSpeedSlider(tab);
        // The slider counts in hundredths, so 35 means 0.35. A value set this way brings no
        // sliderReleased, and the input keeps its 0.5.
        speed->setValue(35); // as the keyboard moves it
        QCOMPARE(rig.input(1).ptzSpeed, 0.5);

        // The pad takes the speed from the slider and not from the input: the press sends 0.35
        // while 0.5 is still stored. The release adds the stop, and the click on ● adds one
        // command with no stop after it.
        QTest::mousePress(padButton(tab, QStringLiteral("↑")), Qt::LeftButton);
        QTest::mouseRelease(padButton(tab, QStringLiteral("↑")), Qt::LeftButton);
        QTest::mouseClick(padButton(tab, QStringLiteral("●")), Qt::LeftButton);
        QCOMPARE(ptz.calls, (QStringList{QStringLiteral("PTZMoveUp 0.35"), speedStop(QStringLiteral("PTZMoveStop")),
                                         QStringLiteral("PTZHome -1")}));

        Q_EMIT speed->sliderReleased();
        QCOMPARE(rig.input(1).ptzSpeed, 0.35);
        // ptz is declared after rig and so destroyed before it; withdrawing it keeps the engine
        // from holding a pointer to a dead object.
        rig.engine->services().withdraw<kelm::ControlDevices>();
    }

    void virtualInputShowsItsCamera()
    {
        EngineRig rig;
        RecordedPtz ptz;
        rig.engine->services().provide<kelm::ControlDevices>(&ptz);
        rig.addInputs(4, QStringLiteral("In"));
        rig.input(2).ptzDevice = QStringLiteral("Sony VISCA over IP");
        rig.input(2).ptzAddress = QStringLiteral("10.0.0.2");
        // Inputs 1 to 4 exist, so the new virtual input is number 5. It points at the camera of
        // input 2 and takes the position reported now, pan 1.
        QVERIFY(rig.call(QStringLiteral("PTZCreateVirtualInput"), rig.key(2).toString(QUuid::WithoutBraces)).ok);
        const QUuid virtualKey = rig.key(5);
        PtzTab tab(rig.engine.get(), virtualKey);
        tab.show();
        QVERIFY(!tab.findChild<QComboBox *>()->isEnabled());
        QVERIFY(!addressEdit(tab)->isVisible());
        QVERIFY(!padButton(tab, QStringLiteral("연결"))->isEnabled());
        QPushButton *update = padButton(tab, QStringLiteral("입력 5 업데이트"));
        QVERIFY(update && update->isVisible());
        QVERIFY(labelWithText(tab, {QStringLiteral("PTZ 가상 입력 (카메라: 입력 2)")}));

        QCOMPARE(rig.input(5).ptzPan, 1);
        // The click has to ask the service again: a position kept from the creation would leave
        // the pan at 1.
        ptz.position.pan = 7;
        QTest::mouseClick(update, Qt::LeftButton);
        QCOMPARE(rig.input(5).ptzPan, 7);
        rig.engine->services().withdraw<kelm::ControlDevices>();
        QTest::mouseClick(update, Qt::LeftButton); // the failure shows in the status label
        QVERIFY(labelWithText(tab, {QStringLiteral("PTZ control is not available.")}));
    }

    void connectShowsTheOutcome()
    {
        EngineRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        rig.input(1).ptzDevice = QStringLiteral("Sony VISCA over IP");
        // A host name rather than a number: the hub refuses it with an error instead of looking it
        // up.
        rig.input(1).ptzAddress = QStringLiteral("cam.local");
        PtzTab tab(rig.engine.get(), key);
        QTest::mouseClick(padButton(tab, QStringLiteral("연결")), Qt::LeftButton);
        QVERIFY(labelWithText(tab, {QStringLiteral("PTZ 제어를 쓸 수 없습니다.")}));
        // The same click gives another answer once the hub exists: without a control service the
        // tab shows its own text, with one it shows the error that came back.
        kelm::control::ControlHub hub(*rig.engine, rig.engine->settings());
        QTest::mouseClick(padButton(tab, QStringLiteral("연결")), Qt::LeftButton);
        QVERIFY(labelWithText(tab, {QStringLiteral("PTZ address is not an IP address: cam.local")}));
        rig.input(1).ptzDevice = QStringLiteral("Test PTZ");
        QTest::mouseClick(padButton(tab, QStringLiteral("연결")), Qt::LeftButton);
        QVERIFY(labelWithText(tab, {QStringLiteral("연결됨")}));
    }

    // Every way a held move can end must reach the camera as a stop.
    void heldMoveEndsInStop_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addRow("release") << "release";
        QTest::addRow("focus loss") << "focus";
        QTest::addRow("window deactivated") << "deactivate";
        QTest::addRow("close") << "close";
        QTest::addRow("page hidden") << "page";
        QTest::addRow("destroy") << "destroy";
    }
    void heldMoveEndsInStop()
    {
        QFETCH(QString, ending);
        EngineRig rig;
        ViscaFake camera;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        rig.input(1).ptzDevice = QStringLiteral("Sony VISCA over IP");
        rig.input(1).ptzAddress = camera.address();
        kelm::control::ControlHub hub(*rig.engine, rig.engine->settings());
        rig.engine->services().provide<kelm::ControlDevices>(&hub);
        // The tab as a page of a window, as the settings dialog holds it.
        QWidget window;
        // The test owns the tab while the window is its Qt parent. Deleting a child takes it off
        // the parent's list, and tab is declared after window, so it is not deleted twice.
        auto tab = std::make_unique<PtzTab>(rig.engine.get(), key);
        tab->setParent(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QPushButton *up = padButton(*tab, QStringLiteral("↑"));
        // A button that holds the focus is let go by Qt itself when the focus leaves; one that
        // does not (pressed in a window without focus) gets no such help, so the tab owes the stop.
        if (ending == QLatin1String("close") || ending == QLatin1String("destroy") || ending == QLatin1String("page"))
            up->setFocusPolicy(Qt::NoFocus);
        QTest::mousePress(up, Qt::LeftButton);
        // Datagrams arrive through the event loop, hence the waiting comparison. Index 0 is the
        // reset, index 1 the move and index 2 the stop; the counters in the headers of the last
        // two read 1 and 2, and the direction pair 03 01 becomes 03 03.
        QTRY_COMPARE(camera.received.size(), 2); // sequence reset, then tilt up at speed 0.5
        QCOMPARE(camera.hexAt(1), QStringLiteral("01 00 00 09 00 00 00 01 81 01 06 01 0d 0b 03 01 ff"));

        if (ending == QLatin1String("release")) {
            QTest::mouseRelease(up, Qt::LeftButton);
        } else if (ending == QLatin1String("focus")) {
            QVERIFY(up->hasFocus());
            addressEdit(*tab)->setFocus(Qt::OtherFocusReason);
        } else if (ending == QLatin1String("deactivate")) {
            QEvent deactivate(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(tab.get(), &deactivate);
        } else if (ending == QLatin1String("close")) {
            window.close();
        } else if (ending == QLatin1String("page")) {
            tab->hide();
        } else {
            tab.reset();
        }
        // At least three, not exactly three: this waits for the stop to arrive, and the count at
        // the end catches a second one.
        QTRY_VERIFY(camera.received.size() >= 3);
        QCOMPARE(camera.hexAt(2), QStringLiteral("01 00 00 09 00 00 00 02 81 01 06 01 0d 0b 03 03 ff"));
        // Exactly one stop, whatever Qt does with the button afterwards.
        if (tab)
            QTest::mouseRelease(up, Qt::LeftButton);
        // After the destroy case tab is already null and up points nowhere, which is why the
        // release above is skipped. In the other cases the tab goes now, having sent its stop, and
        // must not send another.
        tab.reset();
        // Gives a surplus stop time to arrive before the counting.
        QTest::qWait(100);
        const int stops = int(std::count_if(camera.received.begin(), camera.received.end(), [](const QByteArray &d) {
            return d.endsWith(QByteArray::fromHex("0303ff"));
        }));
        QCOMPARE(stops, 1);
        rig.engine->services().withdraw<kelm::ControlDevices>();
    }
};

VASK_TEST_CLASS(PtzTabTest)
#include "tst_ptztab.moc"
