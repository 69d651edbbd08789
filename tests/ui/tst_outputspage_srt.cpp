// An SRT output set up in the network dialog of the outputs page reaches srt-live-transmit on
// loopback once the settings dialog is accepted, with its pass phrase kept out of the settings.
#include "common/testmain.h"
#include "media/mediafixture.h"
#include "media/srtpeer.h"
#include "outputpageslive.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/callenginefunction.h"
#include "ui/output/outputssettingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using outputpageslivetest::LiveRig;
using ui::callEngineFunction;

class OutputsPageSrtTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void srtOutputReachesPeer()
    {
        // Without a working libav the test is skipped, with the reason in why, so a machine
        // lacking it does not count as a failure.
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        // Sixteen characters, within the 10 to 79 that SRT accepts for a pass phrase. The text is
        // distinctive so that the searches for it further down can match nothing else.
        const QString passphrase = QStringLiteral("page-phrase-7713");
        QTemporaryDir dir;
        const QString received = dir.filePath(QStringLiteral("received.ts"));
        const int port = srttest::freshPort();
        // The peer is up before the output exists: the output is set to Caller below and needs
        // someone listening on this port with the same pass phrase.
        srttest::SrtPeer peer(srttest::peerUri(false, port, passphrase), received);
        QVERIFY(peer.started());

        LiveRig rig;
        auto *page = new ui::OutputsSettingsPage(&rig.engine(), &rig.settingsDialog);
        rig.settingsDialog.show();
        // Registered before the click that opens the network dialog, because click() returns only
        // after that modal dialog has closed. The handler therefore has to fill in the fields and
        // accept the dialog itself.
        commandstest::whenModalOpens([port, passphrase](QWidget *modal) {
            modal->findChild<QCheckBox *>(QStringLiteral("netSrt"))->setChecked(true);
            modal->findChild<QComboBox *>(QStringLiteral("netSrtType"))->setCurrentText(QStringLiteral("Caller"));
            auto *host = modal->findChild<QLineEdit *>(QStringLiteral("netSrtHost"));
            QTest::keyClicks(host, QStringLiteral("127.0.0.1"));
            modal->findChild<QSpinBox *>(QStringLiteral("netSrtPort"))->setValue(port);
            modal->findChild<QSpinBox *>(QStringLiteral("netSrtLatency"))->setValue(120);
            QTest::keyClicks(modal->findChild<QLineEdit *>(QStringLiteral("netSrtPassphrase")), passphrase);
            modal->findChild<QComboBox *>(QStringLiteral("netSrtKeyLength"))->setCurrentText(QStringLiteral("16"));
            modal->findChild<QComboBox *>(QStringLiteral("netSrtPreset"))->setCurrentText(QStringLiteral("H264 1.5mbps AAC 128kbps"));
            // This box is found by its label and switched off so that the encode does not depend
            // on the graphics hardware of the machine.
            for (QCheckBox *box : modal->findChildren<QCheckBox *>()) {
                if (box->text() == QStringLiteral("하드웨어 인코더 사용"))
                    box->setChecked(false);
            }
            qobject_cast<QDialog *>(modal)->accept();
        });
        page->findChild<QPushButton *>(QStringLiteral("outputNet2"))->click();
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("outputSrt2"))->text(), QStringLiteral("On"));
        // The page counts outputs from one and the engine from zero: button outputSrt2 is
        // srtOutputs[1] here, "1" in StopSRTOutput and net[1] in the stored settings.
        QVERIFY(!rig.engine().state().srtOutputs[1].running); // nothing before OK
        rig.settingsDialog.accept();

        QTRY_VERIFY_WITH_TIMEOUT(rig.engine().state().srtOutputs[1].running, 5000);
        QTRY_VERIFY2_WITH_TIMEOUT(rig.engine().state().srtOutputs[1].text.contains(QStringLiteral("송출 중")),
                                  qPrintable(rig.engine().state().srtOutputs[1].text), 20000);
        // The running flag and the status text are the engine's own view; the growing file shows
        // that the peer really decrypted and wrote the stream.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(received).size() > 30000, 20000);
        QVERIFY(!rig.engine().state().srtOutputs[1].text.contains(passphrase));
        callEngineFunction(rig.engine(), QStringLiteral("StopSRTOutput"), QString(), QStringLiteral("1"));
        QTRY_VERIFY(!rig.engine().state().srtOutputs[1].running);
        // The file is probed only after the output has stopped and the peer has finished, so
        // nothing is still writing to it.
        peer.finish();
        QCOMPARE(mediatest::probeField(received, "v", "codec_name"), QStringLiteral("h264"));
        QCOMPARE(mediatest::probeField(received, "v", "width"), QStringLiteral("320"));

        // The pass phrase lives in the secret store alone.
        QSettings().sync();
        // Finding the address first proves that the settings were written; otherwise the search
        // for the pass phrase could come back empty merely because nothing was saved.
        QVERIFY(SettingsSandbox::readText(rig.sandbox.nativeStorePath()).contains("127.0.0.1"));
        QVERIFY(rig.sandbox.filesContaining(passphrase.toUtf8()).isEmpty());
        const OutputsConfig stored = Settings::load().outputs;
        QCOMPARE(stored.net[1].srtPassphrase, passphrase);
        QVERIFY(stored.net[1].srt);
    }
};

VASK_TEST_CLASS(OutputsPageSrtTest)
#include "tst_outputspage_srt.moc"
