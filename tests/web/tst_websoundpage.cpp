// A web page input's sound, taken inside real pages served on loopback: Web Audio, an audio
// element and a child frame of another origin each play 440 Hz, and the input's ring must hold
// 440 Hz (by its spectrum) while the page itself stays muted.
#include "audio/audioring.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/inputitem.h"
#include "media/inputsourcemanager.h"
#include "media/sourcefixture.h"
#include "media/webpagesource.h"
#include "platform/loopbackfixture.h"
#include "webview/webengine.h"
#include "web/webpagefixture.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace kelm;

namespace {

// A page whose script plays a 440 Hz oscillator through its own AudioContext.
const QByteArray kOscillatorPage = R"(<!DOCTYPE html><html><body><script>
var c = new AudioContext();
var o = c.createOscillator();
var g = c.createGain();
o.frequency.value = 440;
g.gain.value = 0.5;
o.connect(g);
g.connect(c.destination);
o.start();
c.resume();
</script></body></html>)";

// A red page that plays 440 Hz.
const QByteArray kRedSoundPage = R"(<!DOCTYPE html><html><body style="margin:0;background:#ff0000"><script>
var c = new AudioContext(), o = c.createOscillator();
o.frequency.value = 440;
o.connect(c.destination);
o.start();
</script></body></html>)";

// Half a second of the ring at a time until it holds 440 Hz; the amplitude at 440 Hz and the peak.
// A window that a starved page process filled only in part smears its peak, so the wait goes on
// past such windows; a page whose sound is steadily off pitch still fails after 30 s.
std::pair<double, double> waitForTone(audio::AudioRing &ring)
{
    double peak = 0;
    double amplitude = 0;
    QElapsedTimer clock;
    clock.start();
    const auto heard = [&] { return amplitude >= 0.1 && std::abs(peak - 440.0) < 3 * vasktest::Spectrum::binHz(); };
    while (!heard() && clock.elapsed() < 30000) {
        const vasktest::Spectrum spectrum(vasktest::drainRing(ring, 500));
        peak = spectrum.peakHz();
        amplitude = spectrum.amplitudeAt(440);
    }
    return {amplitude, peak};
}

// A page with an audio element playing a looped one-second 440 Hz WAV made in the page.
const QByteArray kAudioElementPage = R"(<!DOCTYPE html><html><body><audio id="a" loop></audio><script>
var rate = 48000, n = rate, data = new DataView(new ArrayBuffer(44 + n * 2));
function text(at, s) { for (var i = 0; i < s.length; ++i) data.setUint8(at + i, s.charCodeAt(i)); }
text(0, 'RIFF'); data.setUint32(4, 36 + n * 2, true); text(8, 'WAVEfmt ');
data.setUint32(16, 16, true); data.setUint16(20, 1, true); data.setUint16(22, 1, true);
data.setUint32(24, rate, true); data.setUint32(28, rate * 2, true); data.setUint16(32, 2, true);
data.setUint16(34, 16, true); text(36, 'data'); data.setUint32(40, n * 2, true);
for (var i = 0; i < n; ++i) data.setInt16(44 + i * 2, Math.round(16000 * Math.sin(2 * Math.PI * 440 * i / rate)), true);
var a = document.getElementById('a');
a.src = URL.createObjectURL(new Blob([data.buffer], {type: 'audio/wav'}));
a.play();
</script></body></html>)";

} // namespace

class TestWebSoundPage : public QObject
{
    Q_OBJECT

private slots:
    void pageSound_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("mode"); // how the page script says it captures
        QTest::addRow("web audio") << "oscillator.html" << "mode:worklet";
        QTest::addRow("audio element") << "element.html" << "mode:worklet";
        QTest::addRow("frame of another origin") << "framed.html" << "mode:worklet";
        QTest::addRow("policy refuses the worklet module") << "strict.html" << "mode:script \\w+";
    }

    void pageSound()
    {
        QFETCH(QString, page);
        QFETCH(QString, mode);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Web Browser sound: " + mode + "$"));
        SettingsSandbox sandbox;
        webtest::PageServer server;
        server.add(QStringLiteral("oscillator.html"), kOscillatorPage);
        server.add(QStringLiteral("element.html"), kAudioElementPage);
        // Inline scripts only: no module from a blob address, so no worklet.
        server.add(QStringLiteral("strict.html"), QByteArray(kOscillatorPage).replace(
            "<html>", "<html><head><meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'unsafe-inline'\"></head>"));
        // 127.0.0.1 and localhost are two origins: the frame's sound has to come through the top document.
        const QString child = server.url(QStringLiteral("oscillator.html")).replace(QLatin1String("127.0.0.1"), QLatin1String("localhost"));
        server.add(QStringLiteral("framed.html"),
                   "<!DOCTYPE html><html><body><iframe src=\"" + child.toUtf8() + "\"></iframe></body></html>");

        kelm::web::installWebHost();
        mediatest::MediaRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Page"), InputKind::Browser);
        InputItem &item = rig.item(key);
        item.media.url = server.url(page);
        item.media.width = 320;
        item.media.height = 180;
        media::BrowserSource source(item, rig.context(), nullptr);
        QVERIFY(source.host());
        QVERIFY(source.ring());
        // The page starts its sound when it likes (an element first loads its media).
        const auto [amplitude, peak] = waitForTone(*source.ring());
        QVERIFY2(amplitude > 0.1, qPrintable(QString("amplitude %1 at 440 Hz").arg(amplitude)));
        QVERIFY2(std::abs(peak - 440.0) < 3 * vasktest::Spectrum::binHz(), qPrintable(QString("peak at %1 Hz").arg(peak)));
    }

    // "Browser|<url>" from the API becomes an input that shows the page and has its sound, through
    // the program's own source kinds.
    void addInputShowsPageWithSound()
    {
        SettingsSandbox sandbox;
        webtest::PageServer server;
        server.add(QStringLiteral("red.html"), kRedSoundPage);
        kelm::web::installWebHost();
        mediatest::MediaRig rig;
        media::InputSourceManager manager(*rig.engine, *rig.cache, *rig.audio, nullptr, rig.engine->settings());
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, "Browser|" + server.url(QStringLiteral("red.html")) + "|320x180").ok);
        const QUuid key = rig.engine->lastAddedInput;
        QVERIFY(rig.engine->findInput(key)->hasAudio);
        media::MediaSource *source = manager.sources().source(key);
        QVERIFY(source);
        QVERIFY(source->ring());
        QTRY_VERIFY_WITH_TIMEOUT((rig.cache->update(), !rig.cache->image(key).isNull()
                                  && rig.cache->image(key).pixelColor(32, 18) == QColor(255, 0, 0)),
                                 30000);
        const auto [amplitude, peak] = waitForTone(*source->ring());
        QVERIFY2(amplitude > 0.1, qPrintable(QString("amplitude %1 at 440 Hz").arg(amplitude)));
        QVERIFY2(std::abs(peak - 440.0) < 3 * vasktest::Spectrum::binHz(), qPrintable(QString("peak at %1 Hz").arg(peak)));
    }
};

VASK_TEST_CLASS(TestWebSoundPage)
#include "tst_websoundpage.moc"
