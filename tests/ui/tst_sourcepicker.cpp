/*
 * Drives the source picker and the audio and camera dialogs against an engine whose
 * ChangeInputSource only records its calls. Modal dialogs block the code that opens them, so a
 * test arranges the answer first, then calls the picker, then compares what was sent with what was
 * returned. The device lists come from a provider set shared by the whole process: the class
 * installs fakes at its start, some tests swap in their own and put the earlier set back, and the
 * end of the class restores the original. One test asks a real sound server instead and runs in a
 * child process.
 */
#include "common/enginerig.h"
#include "common/pulsefixture.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/functioncall.h"
#include "core/inputitem.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/devicedialogs.h"
#include "ui/addinput/sourcepicker.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace kelm;
using namespace kelm::ui;

namespace {

// Runs `answer` on the next modal dialog once it is shown.
void whenModalShows(std::function<void(QWidget *)> answer)
{
    // The timer has no parent and outlives this call: the tested code then blocks in the dialog's
    // own event loop, which keeps the timer ticking. Call this only when a dialog will follow, as
    // the timer waits until one does. Whatever the answer captures by reference must live that
    // long.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before the answer runs, since the answer may enter an event loop of its own,
            // where another tick would answer a second time. deleteLater() is used because this
            // slot belongs to the timer.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

// Device lists of the tests' own, so that no test but the sound server one asks Qt Multimedia.
AddInputProviders withFakeDevices(AddInputProviders providers)
{
    // Replaces just the audio inputs and the cameras; the other providers stay as the caller
    // passed them.
    providers.audioInputs = [] {
        // A two-channel and an eight-channel device, so the tests can see the channel choices
        // change when switching between them.
        return QList<AudioInputDevice>{{"hw:interface", "Interface", 48000, 2, 2}, {"hw:eight", "Eight", 44100, 8, 8}};
    };
    providers.cameras = [] {
        return QList<CameraDevice>{{"/dev/video9", "Cam", {{QSize(1920, 1080), 30.0, "Format_NV12"}, {QSize(1280, 720), 29.97, "Format_YUYV"}}}};
    };
    return providers;
}

// An engine that takes source changes without carrying them out: it notes what the picker asked
// for and answers with success or with the chosen refusal.
struct PickerRig
{
    testing::EngineRig rig;
    QStringList sent; // "key value" of each ChangeInputSource
    QString refusal;  // non-empty: the function fails with it

    PickerRig()
    {
        // The handler captures this rig, so a rig must stay where it was built for as long as its
        // engine may be called.
        rig.engine->registerFunction(QStringLiteral("ChangeInputSource"), [this](const FunctionCall &call) {
            // Noted before the refusal is looked at, so a refused call counts as sent too.
            sent << call.input + ' ' + call.value;
            return refusal.isEmpty() ? functionSucceeded() : functionFailed(refusal);
        });
    }

    QUuid add(int kind, const QString &file = {})
    {
        const QUuid key = rig.addInput(QStringLiteral("In"), kind);
        // Sets the file straight on the input, so it need not exist and no ChangeInputSource call
        // is recorded.
        rig.engine->findInputForWrite(key)->file = file;
        return key;
    }
};

} // namespace

// The source picker per kind of input, and the capture source dialogs it opens.
class SourcePickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Setting providers hands back the ones replaced. They are kept until cleanupTestCase(),
    // because other test classes can run in the same process.
    void initTestCase() { m_previous = setAddInputProviders(withFakeDevices({})); }
    void cleanupTestCase() { setAddInputProviders(std::move(m_previous)); }

    void goneInputSendsNothing()
    {
        PickerRig p;
        // A fresh key belongs to no input. No dialog answer is arranged, as the picker has to
        // return before opening one.
        QVERIFY(!changeInputSource(*p.rig.engine, QUuid::createUuid(), nullptr));
        QVERIFY(p.sent.isEmpty());
    }

    void fileDialogStartsInTheCurrentFolder()
    {
        QTemporaryDir dir;
        PickerRig p;
        // now.png is not created: the dialog needs the folder of the current file, not the file
        // itself.
        const QUuid key = p.add(InputKind::Image, dir.filePath("now.png"));
        QString shownFolder;
        whenModalShows([&shownFolder](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            // If another kind of dialog opens, the folder stays empty and the comparison below
            // fails.
            if (dialog)
                shownFolder = dialog->directory().absolutePath();
            // Closing the dialog counts as cancelling, so the picker returns false and sends
            // nothing.
            modal->close();
        });
        QVERIFY(!changeInputSource(*p.rig.engine, key, nullptr));
        QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
        QVERIFY(p.sent.isEmpty());
    }

    // An empty sent column means that no call is made and the picker returns false. Blanks around
    // a description are passed on untouched, but a text of nothing but blanks counts as no answer.
    void typedDescription_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("sent");
        QTest::addRow("as typed, blanks kept") << "  Browser|https://h|640x360" << true << "  Browser|https://h|640x360";
        QTest::addRow("blank") << "   " << true << "";
        QTest::addRow("cancelled") << "Blank" << false << "";
    }

    void typedDescription()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(QString, sent);
        PickerRig p;
        const QUuid key = p.add(InputKind::Browser);
        whenModalShows([typed, accept](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            dialog->setTextValue(typed);
            accept ? dialog->accept() : dialog->reject();
        });
        QCOMPARE(changeInputSource(*p.rig.engine, key, nullptr), !sent.isEmpty());
        // The recorded call is the input's key without braces, one blank, then the text as typed.
        // The leading blanks of the first data row therefore follow that separator.
        QCOMPARE(p.sent, sent.isEmpty() ? QStringList() : QStringList{key.toString(QUuid::WithoutBraces) + ' ' + sent});
    }

    void failureShowsTheEngineMessage()
    {
        PickerRig p;
        p.refusal = QStringLiteral("Media file not found: /x");
        const QUuid key = p.add(InputKind::Browser);
        QString warning;
        whenModalShows([&warning](QWidget *modal) {
            qobject_cast<QInputDialog *>(modal)->setTextValue("Video|/x");
            qobject_cast<QInputDialog *>(modal)->accept();
            // The warning appears after the input dialog has closed but before changeInputSource()
            // returns, so its answer has to be arranged from within the first one.
            whenModalShows([&warning](QWidget *box) {
                if (auto *message = qobject_cast<QMessageBox *>(box))
                    warning = message->text();
                box->close();
            });
        });
        QVERIFY(!changeInputSource(*p.rig.engine, key, nullptr));
        // The engine's message reaches the user word for word, and the single recorded call shows
        // that a refusal is not retried.
        QCOMPARE(warning, p.refusal);
        QCOMPARE(p.sent.size(), 1);
    }

    void audioApplicationsAndChannels()
    {
        AddInputProviders providers = withFakeDevices({});
        int reads = 0;
        providers.soundApplications = [&reads] {
            ++reads;
            return QList<SoundApplication>{{4242, "player.exe", "Song | Artist", "player - Song | Artist"}};
        };
        // Installed for this test alone and put back at its end, after the inner block has
        // destroyed the dialog.
        const AddInputProviders previous = setAddInputProviders(providers);
        {
            // With the fakes the list runs: 0 nothing chosen, 1 application audio, 2 the
            // two-channel device, 3 the eight-channel one, and system audio last.
            AudioInputDialog dialog(nullptr, true);
            auto *devices = dialog.findChild<QComboBox *>("audioDevices");
            QCOMPARE(devices->itemData(0).toString(), QString());
            QCOMPARE(devices->itemData(devices->count() - 1).toString(), QStringLiteral("System Audio"));
            QVERIFY(!dialog.hasChoice());
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|"));
            devices->setCurrentIndex(1);
            QCOMPARE(reads, 1);
            QVERIFY(dialog.hasChoice());
            // The bar separates the fields of a description, so the one in the title "Song |
            // Artist" is turned into a slash; left alone, it would split the title in two.
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|Application Audio|4242|player.exe|Song / Artist"));
            // Going away and back must reuse the list already read, which the unchanged counter
            // confirms.
            devices->setCurrentIndex(devices->count() - 1);
            devices->setCurrentIndex(1);
            QCOMPARE(reads, 1); // read again only on refresh
            dialog.findChild<QPushButton *>("refreshApplications")->click();
            QCOMPARE(reads, 2);
            QCOMPARE(dialog.inputDescription().left(25), QStringLiteral("AudioInput|Application Au"));
            devices->setCurrentIndex(devices->count() - 1);
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|System Audio"));
            devices->setCurrentIndex(2);
            QCOMPARE(dialog.findChild<QLabel *>("audioFormat")->text(),
                     QStringLiteral("48000 Hz 2채널 (엔진: 48000 Hz 32비트 부동소수 스테레오)"));
            auto *channels = dialog.findChild<QComboBox *>("deviceChannels");
            // Channels are offered as pairs first, then singly: two channels give 1 + 2 = 3
            // entries, eight give 4 + 8 = 12.
            QCOMPARE(channels->count(), 3); // 1+2, 1, 2
            QCOMPARE(channels->itemText(0), QStringLiteral("채널 1+2"));
            // The first pair is the default and is left out of the description; any other choice
            // adds a Channels field.
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|hw:interface"));
            channels->setCurrentIndex(2);
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|hw:interface|Channels=2"));
            devices->setCurrentIndex(3); // eight channels offer the chosen one too
            QCOMPARE(channels->count(), 12);
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|hw:eight|Channels=2"));
            // 7+8 exists on the eight-channel device alone. Switching to two channels falls back
            // to the first pair, so the Channels field disappears again.
            channels->setCurrentIndex(channels->findData("7+8"));
            devices->setCurrentIndex(2); // not offered by two channels: the first
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|hw:interface"));
        }
        setAddInputProviders(previous);
    }

    void noProgramWithSound()
    {
        AudioInputDialog dialog(nullptr, false);
        auto *devices = dialog.findChild<QComboBox *>("audioDevices");
        // Index 1 is application audio. With no program to pick, the entry by itself is no choice,
        // and the first button of the box is disabled.
        devices->setCurrentIndex(1);
        QVERIFY(!dialog.hasChoice());
        QVERIFY(!dialog.findChild<QDialogButtonBox *>()->buttons().constFirst()->isEnabled());
    }

    void cameraDescription()
    {
        CameraInputDialog dialog(nullptr, true);
        QVERIFY(dialog.hasCamera());
        auto *formats = dialog.findChild<QComboBox *>("cameraFormats");
        auto *audio = dialog.findChild<QComboBox *>("cameraAudio");
        // The two formats of the fake camera follow an entry that leaves the format open. A whole
        // frame rate is written without decimals, 30.0 as 30p, while 29.97 keeps them.
        QCOMPARE(formats->count(), 3);
        QCOMPARE(formats->itemText(1), QStringLiteral("1920x1080  30p  Format_NV12"));
        QCOMPARE(formats->itemText(2), QStringLiteral("1280x720  29.97p  Format_YUYV"));
        // The fields are device, size, frame rate and audio device. Unset ones stay empty but keep
        // their bars, so the audio device is always in the fourth place.
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Camera|/dev/video9|||"));
        audio->setCurrentIndex(audio->findData("hw:eight"));
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Camera|/dev/video9|||hw:eight"));
        formats->setCurrentIndex(2);
        audio->setCurrentIndex(0);
        // Choosing a format fills in the size and the rate; the pixel format is shown in the list
        // but not sent.
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Camera|/dev/video9|1280x720|29.97|"));
    }

    void noCamera()
    {
        AddInputProviders providers = withFakeDevices({});
        // A provider returning an empty list means there are no cameras; it is not the same as an
        // unset provider, which lets the real devices through.
        providers.cameras = [] { return QList<CameraDevice>(); };
        const AddInputProviders previous = setAddInputProviders(providers);
        {
            CameraInputDialog dialog(nullptr, false);
            QVERIFY(!dialog.hasCamera());
            QVERIFY(!dialog.findChild<QComboBox *>("cameraDevices")->isEnabled());
            QVERIFY(!dialog.findChild<QDialogButtonBox *>()->buttons().constFirst()->isEnabled());
        }
        setAddInputProviders(previous);
    }

    // Qt Multimedia's own device list, from a private sound server with a four-channel source.
    // Qt keeps the first sound server connection of a process, and other classes of this program
    // may have made one already: the check runs in a fresh copy of this program.
    void soundServerDevicesAreListed()
    {
        // The variable tells the two runs apart: without it the test starts this program again for
        // this one function, and with it the copy goes on to the real check.
        if (qEnvironmentVariableIsEmpty("VASK_SOURCEPICKER_CHILD")) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("VASK_SOURCEPICKER_CHILD"), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            // With both channels merged, the output attached to a skip or a failure holds
            // everything the child wrote.
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("SourcePickerTest"), QStringLiteral("soundServerDevicesAreListed")});
            QVERIFY(child.waitForFinished(120000));
            const QByteArray output = child.readAll();
            // A skipped test still ends with exit code 0, so the skip has to be read from the
            // child's output or it would count as a pass here. The text must match Qt Test's own
            // line, blanks included.
            if (output.contains("SKIP   : SourcePickerTest::soundServerDevicesAreListed()"))
                QSKIP(output.constData());
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
            return;
        }
        vasktest::PulseFixture pulse;
        QString why;
        // Where no private sound server can be started the test is skipped with the reason, which
        // the parent run then repeats.
        if (!pulse.start({{QStringLiteral("vask_addinput"), 4, QStringLiteral("Add_Input")}}, &why))
            QSKIP(qPrintable(why));
        const QString source = QStringLiteral("vask_addinput_in");
        // Puts a four-channel source on top of the monitor of the fixture's sink. Its channels are
        // matched one to one and not mixed, and the description Four_In is the name the dialog
        // should show.
        QVERIFY(pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                             QStringLiteral("source_name=%1").arg(source), QStringLiteral("master=vask_addinput.monitor"),
                             QStringLiteral("channels=4"),
                             QStringLiteral("master_channel_map=%1").arg(vasktest::PulseFixture::channelMap(4)),
                             QStringLiteral("channel_map=aux0,aux1,aux2,aux3"), QStringLiteral("remix=no"),
                             QStringLiteral("source_properties=device.description=Four_In")}));
        AddInputProviders providers = withFakeDevices({});
        // Without a provider the list comes from Qt Multimedia, while the cameras stay faked.
        providers.audioInputs = nullptr;
        const AddInputProviders previous = setAddInputProviders(providers);
        // Asks for the device list anew on every call, so the wait below can notice the source
        // once it turns up.
        const auto listed = [&source] {
            for (const AudioInputDevice &device : audioInputDevices()) {
                if (device.id == source)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed(), 30000); // the sound server answers slowly on a busy machine
        {
            // Built only after the source has been listed, so that it is there to be found by its
            // id.
            AudioInputDialog dialog(nullptr, true);
            auto *devices = dialog.findChild<QComboBox *>("audioDevices");
            devices->setCurrentIndex(devices->findData(source));
            QCOMPARE(devices->currentText(), QStringLiteral("Four_In"));
            auto *channels = dialog.findChild<QComboBox *>("deviceChannels");
            QStringList offered;
            for (int i = 0; i < channels->count(); ++i)
                offered << channels->itemData(i).toString();
            // Four channels give two pairs and four single ones, in the same order as with the
            // fake devices; index 1 is therefore 3+4.
            QCOMPARE(offered, (QStringList{"1+2", "3+4", "1", "2", "3", "4"}));
            channels->setCurrentIndex(1);
            QCOMPARE(dialog.inputDescription(), "AudioInput|" + source + "|Channels=3+4");
        }
        setAddInputProviders(previous);
    }

private:
    // The providers that were in place before this class ran; they are moved back at its end, so
    // they can be restored once.
    AddInputProviders m_previous;
};

VASK_TEST_CLASS(SourcePickerTest)
#include "tst_sourcepicker.moc"
