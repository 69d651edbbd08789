#include "common/enginerig.h"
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
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

struct PickerRig
{
    testing::EngineRig rig;
    QStringList sent; // "key value" of each ChangeInputSource
    QString refusal;  // non-empty: the function fails with it

    PickerRig()
    {
        rig.engine->registerFunction(QStringLiteral("ChangeInputSource"), [this](const FunctionCall &call) {
            sent << call.input + ' ' + call.value;
            return refusal.isEmpty() ? functionSucceeded() : functionFailed(refusal);
        });
    }

    QUuid add(int kind, const QString &file = {})
    {
        const QUuid key = rig.addInput(QStringLiteral("In"), kind);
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
    void goneInputSendsNothing()
    {
        PickerRig p;
        QVERIFY(!changeInputSource(*p.rig.engine, QUuid::createUuid(), nullptr));
        QVERIFY(p.sent.isEmpty());
    }

    void fileDialogStartsInTheCurrentFolder()
    {
        QTemporaryDir dir;
        PickerRig p;
        const QUuid key = p.add(InputKind::Image, dir.filePath("now.png"));
        QString shownFolder;
        whenModalShows([&shownFolder](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (dialog)
                shownFolder = dialog->directory().absolutePath();
            modal->close();
        });
        QVERIFY(!changeInputSource(*p.rig.engine, key, nullptr));
        QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
        QVERIFY(p.sent.isEmpty());
    }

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
            whenModalShows([&warning](QWidget *box) {
                if (auto *message = qobject_cast<QMessageBox *>(box))
                    warning = message->text();
                box->close();
            });
        });
        QVERIFY(!changeInputSource(*p.rig.engine, key, nullptr));
        QCOMPARE(warning, p.refusal);
        QCOMPARE(p.sent.size(), 1);
    }

    void audioApplicationsAndChannels()
    {
        AddInputProviders providers;
        int reads = 0;
        providers.soundApplications = [&reads] {
            ++reads;
            return QList<SoundApplication>{{4242, "player.exe", "Song | Artist", "player - Song | Artist"}};
        };
        const AddInputProviders previous = setAddInputProviders(providers);
        {
            AudioInputDialog dialog(nullptr, true);
            auto *devices = dialog.findChild<QComboBox *>("audioDevices");
            QCOMPARE(devices->itemData(0).toString(), QString());
            QCOMPARE(devices->itemData(devices->count() - 1).toString(), QStringLiteral("System Audio"));
            QVERIFY(!dialog.hasChoice());
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|"));
            devices->setCurrentIndex(1);
            QCOMPARE(reads, 1);
            QVERIFY(dialog.hasChoice());
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|Application Audio|4242|player.exe|Song / Artist"));
            devices->setCurrentIndex(devices->count() - 1);
            devices->setCurrentIndex(1);
            QCOMPARE(reads, 1); // read again only on refresh
            dialog.findChild<QPushButton *>("refreshApplications")->click();
            QCOMPARE(reads, 2);
            QCOMPARE(dialog.inputDescription().left(25), QStringLiteral("AudioInput|Application Au"));
            devices->setCurrentIndex(devices->count() - 1);
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|System Audio"));
            // A device that is not present offers the choices of two channels.
            devices->insertItem(2, "Interface", "hw:interface");
            devices->setCurrentIndex(2);
            auto *channels = dialog.findChild<QComboBox *>("deviceChannels");
            QCOMPARE(channels->count(), 3);
            QCOMPARE(channels->itemText(0), QStringLiteral("채널 1+2"));
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|hw:interface"));
            channels->setCurrentIndex(2);
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|hw:interface|Channels=2"));
            devices->insertItem(3, "Other", "hw:other");
            devices->setCurrentIndex(3); // keeps the chosen channel
            QCOMPARE(dialog.inputDescription(), QStringLiteral("AudioInput|hw:other|Channels=2"));
        }
        setAddInputProviders(previous);
    }

    void noProgramWithSound()
    {
        AudioInputDialog dialog(nullptr, false);
        auto *devices = dialog.findChild<QComboBox *>("audioDevices");
        devices->setCurrentIndex(1);
        QVERIFY(!dialog.hasChoice());
        QVERIFY(!dialog.findChild<QDialogButtonBox *>()->buttons().constFirst()->isEnabled());
    }

    void cameraDescription()
    {
        CameraInputDialog dialog(nullptr, true);
        auto *devices = dialog.findChild<QComboBox *>("cameraDevices");
        auto *formats = dialog.findChild<QComboBox *>("cameraFormats");
        auto *audio = dialog.findChild<QComboBox *>("cameraAudio");
        QCOMPARE(formats->itemText(0), QStringLiteral("기본값"));
        devices->insertItem(0, "Cam", "/dev/video9");
        devices->setCurrentIndex(0);
        formats->addItem("1920x1080  30p  NV12", "1920x1080|30");
        formats->addItem("1280x720  29.97p  NV12", "1280x720|29.97");
        audio->addItem("Mic", "mic-id");
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Camera|/dev/video9|||"));
        audio->setCurrentIndex(audio->count() - 1);
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Camera|/dev/video9|||mic-id"));
        formats->setCurrentIndex(1);
        audio->setCurrentIndex(0);
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Camera|/dev/video9|1920x1080|30|"));
    }
};

VASK_TEST_CLASS(SourcePickerTest)
#include "tst_sourcepicker.moc"
