// The stream settings dialog: what it shows of a Stream input, which rows each type shows, and
// the SetStreamProperty calls its OK sends (only changes, in a fixed order, the address's
// password kept with the input's secret), with failures gathered into one warning.
#include "common/testmain.h"
#include "inputbarrig.h"
#include "tst_inputmenus_rig.h"
#include "ui/inputmenus/streamsettingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>

using inputbartest::InputBarRig;
using kelm::ui::StreamSettingsDialog;

namespace {

// A Stream input and the values its SetStreamProperty calls carried, in order. The stand-in
// stores Passphrase where the engine keeps the secret and fails on properties listed in refuse.
struct StreamRig
{
    InputBarRig rig{1};
    QStringList values;
    QStringList refuse;

    StreamRig()
    {
        rig.rig.input(1).type = kelm::InputKind::Stream;
        rig.rig.input(1).title = QStringLiteral("Camera feed");
        inputmenustest::standIn(rig.engine(), QStringLiteral("SetStreamProperty"), [this](const kelm::FunctionCall &call) {
            values << call.value;
            const QString name = call.value.section(QLatin1Char(','), 0, 0);
            if (refuse.contains(name))
                return kelm::functionFailed(QStringLiteral("%1 refused.").arg(name));
            if (name == QLatin1String("Passphrase"))
                rig.rig.input(1).media.srtPassphrase = call.value.section(QLatin1Char(','), 1);
            return kelm::functionSucceeded();
        });
    }
    kelm::InputStreamSettings &media() { return rig.rig.input(1).media; }
};

template <class W>
W *field(StreamSettingsDialog &dialog, const char *name)
{
    W *widget = dialog.findChild<W *>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}

} // namespace

class StreamSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheStoredSettings()
    {
        StreamRig s;
        s.media().streamType = QStringLiteral("SRT (Listener)");
        s.media().srtPort = 9100;
        s.media().srtKeyLength = 24;
        s.media().audioTrack = 7;
        s.media().srtPassphrase = QStringLiteral("long enough secret");
        StreamSettingsDialog dialog(s.rig.engine(), s.rig.rig.key(1));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("스트림 설정 - Camera feed"));
        QCOMPARE(field<QComboBox>(dialog, "streamType")->currentText(), QStringLiteral("SRT (Listener)"));
        QCOMPARE(field<QSpinBox>(dialog, "srtPort")->value(), 9100);
        QCOMPARE(field<QComboBox>(dialog, "srtKeyLength")->currentText(), QStringLiteral("24"));
        QCOMPARE(field<QComboBox>(dialog, "streamAudioTrack")->currentIndex(), 4); // clamped
        QLineEdit *passphrase = field<QLineEdit>(dialog, "srtPassphrase");
        QCOMPARE(passphrase->text(), QStringLiteral("long enough secret"));
        QCOMPARE(passphrase->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.width(), 520);
    }

    void rowsFollowTheType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("srt");
        QTest::addColumn<bool>("bind");
        QTest::addRow("RTSP over UDP") << "RTSP over UDP" << false << false;
        QTest::addRow("TS over UDP") << "Transport Stream over UDP" << false << true;
        QTest::addRow("TS over TCP") << "Transport Stream over TCP" << false << true;
        QTest::addRow("TS over TCP pull") << "Transport Stream over TCP Pull" << false << false;
        QTest::addRow("URL") << "URL" << false << false;
        QTest::addRow("SRT caller") << "SRT (Caller)" << true << false;
        QTest::addRow("SRT listener") << "SRT (Listener)" << true << true;
        QTest::addRow("SRT rendezvous") << "SRT (Rendezvous)" << true << false;
    }
    void rowsFollowTheType()
    {
        QFETCH(QString, type);
        QFETCH(bool, srt);
        QFETCH(bool, bind);
        StreamRig s;
        StreamSettingsDialog dialog(s.rig.engine(), s.rig.rig.key(1));
        field<QComboBox>(dialog, "streamType")->setCurrentText(type);
        auto *form = dialog.findChild<QFormLayout *>();
        const auto shown = [&](const char *name) { return form->isRowVisible(dialog.findChild<QWidget *>(QLatin1String(name))); };
        for (const char *name : {"srtHost", "srtPort", "srtLatency", "srtDecoderDelay", "srtStreamId", "srtPassphrase", "srtKeyLength"})
            QVERIFY2(shown(name) == srt, name);
        for (const char *name : {"streamUrl", "streamBuffer", "streamLowLatency"})
            QVERIFY2(shown(name) == !srt, name);
        QCOMPARE(shown("streamBindAddress"), bind);
        QVERIFY(shown("streamAudioTrack"));
        QVERIFY(shown("streamHardwareDecoder"));
    }

    void okSendsOnlyWhatChanged()
    {
        StreamRig s;
        s.media().streamType = QStringLiteral("SRT (Caller)");
        s.media().url = QStringLiteral("rtsp://cam/1");
        StreamSettingsDialog dialog(s.rig.engine(), s.rig.rig.key(1));
        field<QSpinBox>(dialog, "srtPort")->setValue(9000);
        field<QLineEdit>(dialog, "streamUrl")->setText(QStringLiteral("  rtsp://cam/1 \t")); // the same address
        dialog.apply();
        QCOMPARE(s.values, QStringList{"Port,9000"});
        QCOMPARE(s.rig.calls.value(0).section(QLatin1Char('|'), 0, 1),
                 QStringLiteral("SetStreamProperty|") + s.rig.keyText(1));
    }

    void changesGoInTheirOrder()
    {
        StreamRig s;
        StreamSettingsDialog dialog(s.rig.engine(), s.rig.rig.key(1));
        field<QLineEdit>(dialog, "streamBindAddress")->setText(QStringLiteral(" 127.0.0.1 "));
        field<QComboBox>(dialog, "streamAudioTrack")->setCurrentIndex(2);
        field<QLineEdit>(dialog, "srtHost")->setText(QStringLiteral("studio.example"));
        field<QComboBox>(dialog, "streamType")->setCurrentText(QStringLiteral("SRT (Caller)"));
        field<QSpinBox>(dialog, "srtLatency")->setValue(120);
        field<QLineEdit>(dialog, "srtStreamId")->setText(QStringLiteral(" id "));
        field<QCheckBox>(dialog, "streamHardwareDecoder")->setChecked(false);
        dialog.apply();
        QCOMPARE(s.values, (QStringList{"StreamType,SRT (Caller)", "Host,studio.example", "Latency,120", "StreamId, id ",
                                        "AudioTrack,2", "HardwareDecoder,False", "BindAddress,127.0.0.1"}));
    }

    void storedValuesOutsideTheChoicesAreSentAsShown_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<int>("track");
        QTest::addColumn<QStringList>("values");
        QTest::addRow("key length 0 shows 16") << "SRT (Caller)" << 0 << 0 << QStringList{"KeyLength,16"};
        QTest::addRow("unknown type shows the first") << "VLC" << 32 << 0 << QStringList{"StreamType,RTSP over UDP"};
        QTest::addRow("track 9 shows 4") << "URL" << 32 << 9 << QStringList{"AudioTrack,4"};
    }
    void storedValuesOutsideTheChoicesAreSentAsShown()
    {
        QFETCH(QString, type);
        QFETCH(int, keyLength);
        QFETCH(int, track);
        QFETCH(QStringList, values);
        StreamRig s;
        s.media().streamType = type;
        s.media().srtKeyLength = keyLength;
        s.media().audioTrack = track;
        StreamSettingsDialog dialog(s.rig.engine(), s.rig.rig.key(1));
        dialog.apply();
        QCOMPARE(s.values, values);
    }

    void allTracksIsZero()
    {
        StreamRig s;
        s.media().audioTrack = 3;
        StreamSettingsDialog dialog(s.rig.engine(), s.rig.rig.key(1));
        field<QComboBox>(dialog, "streamAudioTrack")->setCurrentText(QStringLiteral("전체"));
        dialog.apply();
        QCOMPARE(s.values, QStringList{"AudioTrack,0"});
    }

    void okComparesWithTheSettingsAtThatMoment()
    {
        StreamRig s;
        StreamSettingsDialog dialog(s.rig.engine(), s.rig.rig.key(1));
        field<QSpinBox>(dialog, "streamBuffer")->setValue(800);
        s.media().bufferMs = 800; // someone else set the same meanwhile
        s.media().lowLatency = true; // and changed what this dialog still shows as off
        dialog.apply();
        QCOMPARE(s.values, QStringList{"LowLatency,False"});
    }

    void theSrtPassphraseStaysTheInputsSecret()
    {
        StreamRig s;
        s.media().streamType = QStringLiteral("SRT (Caller)");
        StreamSettingsDialog dialog(s.rig.engine(), s.rig.rig.key(1));
        field<QLineEdit>(dialog, "srtPassphrase")->setText(QStringLiteral(" spaced passphrase "));
        dialog.apply();
        QCOMPARE(s.values, QStringList{"Passphrase, spaced passphrase "}); // typed as is
        QCOMPARE(s.media().srtPassphrase, QStringLiteral(" spaced passphrase "));
    }

    // A password typed into the address goes to the input's secret; the address the production
    // keeps (and saves in its file) never holds it.
    void anAddressPasswordGoesToTheSecret_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("values");
        QTest::addRow("user and password") << "rtsp://operator:s3cret@10.0.0.5:554/live"
                                           << QStringList{"Url,rtsp://operator@10.0.0.5:554/live", "Passphrase,s3cret"};
        QTest::addRow("encoded password") << "rtsp://op:p%40ss@cam/1"
                                          << QStringList{"Url,rtsp://op@cam/1", "Passphrase,p@ss"};
        QTest::addRow("no password") << "rtsp://op@cam/1" << QStringList{"Url,rtsp://op@cam/1"};
    }
    void anAddressPasswordGoesToTheSecret()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, values);
        StreamRig s;
        StreamSettingsDialog dialog(s.rig.engine(), s.rig.rig.key(1));
        field<QLineEdit>(dialog, "streamUrl")->setText(typed);
        dialog.apply();
        QCOMPARE(s.values, values);
    }

    void failuresAreShownTogether()
    {
        StreamRig s;
        s.refuse = QStringList{"Port", "Host"};
        StreamSettingsDialog dialog(s.rig.engine(), s.rig.rig.key(1));
        field<QLineEdit>(dialog, "srtHost")->setText(QStringLiteral("bad host"));
        field<QSpinBox>(dialog, "srtPort")->setValue(7000);
        field<QSpinBox>(dialog, "srtLatency")->setValue(300);
        QString title;
        QString text;
        int boxes = 0;
        commandstest::whenModalOpens([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return;
            ++boxes;
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        dialog.apply();
        QCOMPARE(boxes, 1);
        QCOMPARE(title, dialog.windowTitle());
        QCOMPARE(text, QStringLiteral("Host refused.\nPort refused."));
        QCOMPARE(s.values.last(), QStringLiteral("Latency,300")); // sent after the failures
    }

    void aMissingInputShowsDefaultsAndSendsNothing()
    {
        StreamRig s;
        StreamSettingsDialog dialog(s.rig.engine(), QUuid::createUuid());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("스트림 설정 - "));
        QCOMPARE(field<QSpinBox>(dialog, "streamBuffer")->value(), 300);
        QCOMPARE(field<QSpinBox>(dialog, "srtLatency")->value(), 200);
        QVERIFY(field<QCheckBox>(dialog, "streamHardwareDecoder")->isChecked());
        field<QSpinBox>(dialog, "srtPort")->setValue(6000);
        dialog.apply();
        QVERIFY(s.values.isEmpty());
    }
};

VASK_TEST_CLASS(StreamSettingsTest)
#include "tst_streamsettings.moc"
