// The NDI source page: the AddInput description from typed texts, selections and options, the
// list that discovery fills (kept selection, thumbnails from short-lived receivers), searching
// further addresses, and what the page says when the NDI runtime is missing.
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "netvideo/ndidiscovery.h"
#include "netvideo/ndipicture.h"
#include "ui/net/ndisourcepage.h"
#include "ui/net/netthumbnails.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <thread>

using kelm::ui::NdiSourcePage;
namespace ndi = kelm::ndi;

namespace {

// A network of NDI senders: what finders see, the options they were made with, and receivers
// that hand out one small green picture. Finder and receive threads, and the test thread.
struct FakeNetwork
{
    // Guards the three fields below. Finders and receivers are created and read away from the test
    // thread, so the tests take it before changing the sources as well.
    QMutex mutex;
    QList<ndi::SourceEntry> sources;
    // Collects the extra addresses of all finders made so far; entries are added and never
    // removed.
    QStringList finderExtraIps;
    // Counts receivers created, not those still alive, so it shows whether a picture was fetched
    // more than once.
    int receivers = 0;
};

class FakeFinder : public ndi::Finder
{
public:
    explicit FakeFinder(std::shared_ptr<FakeNetwork> network) : m_network(std::move(network)) {}
    bool waitForSources(int ms) override
    {
        // Cuts the wait to 5 ms at most, so discovery polls often and a changed list reaches the
        // page quickly. It reports no change, and the new list is picked up from currentSources().
        std::this_thread::sleep_for(std::chrono::milliseconds(qMin(ms, 5)));
        return false;
    }
    QList<ndi::SourceEntry> currentSources() override
    {
        QMutexLocker lock(&m_network->mutex);
        return m_network->sources;
    }

private:
    std::shared_ptr<FakeNetwork> m_network;
};

// Delivers a single picture, then reports nothing more for the rest of its life.
class FakeReceiver : public ndi::Receiver
{
public:
    ndi::FrameKind capture(ndi::VideoFrame *video, ndi::AudioFrame *, int) override
    {
        // A caller that passes no video frame gets nothing and does not use up the picture. The
        // short sleep keeps a capture loop from spinning.
        if (m_sent || !video) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return ndi::FrameKind::None;
        }
        m_sent = true;
        // The frame passes on a bare pointer, so the pixels live in a member that stays valid
        // after capture() returns. In little-endian memory 0xFF20C040 lies as 40 C0 20 FF, which
        // BGRX reads as blue 0x40, green 0xC0, red 0x20.
        m_pixels.assign(size_t(32) * 18, 0xFF20C040u);
        *video = ndi::VideoFrame{32, 18, ndi::fourcc('B', 'G', 'R', 'X'), 30, 1, 0, 0,
                                 reinterpret_cast<const quint8 *>(m_pixels.data()), true, 0};
        return ndi::FrameKind::Video;
    }
    // Nothing to release: the vector owns the pixels until the receiver is destroyed.
    void freeVideo() override {}
    void freeAudio() override {}
    void connect(const ndi::ReceiverSettings &) override {}
    int connections() override { return 1; }
    void setTally(bool, bool) override {}
    ndi::Performance performance() override { return {}; }
    int queuedVideoFrames() override { return 0; }

private:
    bool m_sent = false;
    std::vector<quint32> m_pixels;
};

class FakeBackend : public ndi::Backend
{
public:
    explicit FakeBackend(std::shared_ptr<FakeNetwork> network) : m_network(std::move(network)) {}
    bool status(ndi::Status *status) override
    {
        if (status)
            *status = {};
        return true;
    }
    QString version() override { return QStringLiteral("fake"); }
    std::unique_ptr<ndi::Finder> createFinder(const ndi::FinderOptions &options) override
    {
        QMutexLocker lock(&m_network->mutex);
        // Adding an address takes a new finder, so the options are recorded here, where the test
        // can see that the address arrived.
        m_network->finderExtraIps << options.extraIps;
        return std::make_unique<FakeFinder>(m_network);
    }
    std::unique_ptr<ndi::Receiver> createReceiver(const ndi::ReceiverSettings &) override
    {
        QMutexLocker lock(&m_network->mutex);
        // Counted under the lock, because the test thread reads the number through
        // PageRig::receivers().
        ++m_network->receivers;
        return std::make_unique<FakeReceiver>();
    }

private:
    std::shared_ptr<FakeNetwork> m_network;
};

// Tests declare the rig before the page, so the page is destroyed while the fake backend is still
// set. The sandbox is the first member and is therefore in place before the constructor writes its
// setting.
struct PageRig
{
    SettingsSandbox sandbox;
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();

    explicit PageRig(QList<ndi::SourceEntry> sources = {}, bool thumbnails = true)
    {
        network->sources = std::move(sources);
        QSettings().setValue(QStringLiteral("performance/ndiThumbnails"), thumbnails);
        // Set last, once the sources and the thumbnail setting are in place, so the first finder
        // already sees the full list.
        ndi::setBackend(std::make_shared<FakeBackend>(network));
    }
    ~PageRig() { ndi::setBackend(nullptr); }
    int receivers()
    {
        QMutexLocker lock(&network->mutex);
        return network->receivers;
    }
};

// Returns null when no child of that type has the name; callers use the result unchecked, so names
// must match those in the page.
template<typename T>
T *child(NdiSourcePage &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

QCheckBox *option(NdiSourcePage &page, const QString &text)
{
    for (QCheckBox *box : page.findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

QString status(NdiSourcePage &page)
{
    return child<QLabel>(page, "ndiStatus")->text();
}

} // namespace

class NdiPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Receivers handed to deleteLater after their first picture go now, not at exit.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void typedTextsGiveTheirDescription_data()
    {
        // An empty description means the text cannot be added as it stands. It may still be
        // searchable, which enables the search button.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("searchable");
        QTest::addRow("source name") << "STUDIO-PC (Camera 1)" << "NDI|STUDIO-PC (Camera 1)" << false;
        // Blanks are trimmed and the port is rewritten as a number: 05961 becomes 5961.
        QTest::addRow("address, blanks, leading zero") << "  192.168.0.20:05961 " << "NDI|192.168.0.20:5961" << false;
        QTest::addRow("host name and port") << "studio.local:5961" << "NDI|studio.local:5961" << false;
        // Without a port there is nothing to connect to, but the address can be searched for
        // sources.
        QTest::addRow("bare address") << "192.168.0.20" << "" << true;
        QTest::addRow("port 0") << "192.168.0.20:0" << "" << false;
        QTest::addRow("port above 65535") << "192.168.0.20:70000" << "" << false;
        // 300 is above 255, and the text must not pass as a host name instead.
        QTest::addRow("part above 255") << "192.168.0.300:5961" << "" << false;
        // The bar separates the parts of a description, so a name containing one would be cut in
        // two.
        QTest::addRow("bar in the name") << "PC (Cam|Audio)" << "" << false;
    }
    void typedTextsGiveTheirDescription()
    {
        QFETCH(QString, typed);
        QFETCH(QString, description);
        QFETCH(bool, searchable);
        PageRig rig;
        NdiSourcePage page;
        child<QLineEdit>(page, "ndiAddress")->setText(typed);
        QCOMPARE(page.description(), description);
        QCOMPARE(child<QPushButton>(page, "ndiSearchAddress")->isEnabled(), searchable);
        // Just the bar gets an explanation; the other unusable texts give an empty description and
        // no refusal text.
        QCOMPARE(page.refusalText().isEmpty(), !typed.contains(QLatin1Char('|')));
    }

    void optionsFollowTheSource_data()
    {
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("unchecked");
        QTest::addColumn<QString>("suffix");
        // Options are appended in a fixed order, whichever order the boxes were ticked in.
        QTest::addRow("all on") << QStringList{"낮은 대역폭 모드", "오디오만", "낮은 지연"} << QStringList{}
                                << "|LowBandwidth|AudioOnly|LowLatency";
        // Sound is the default and adds nothing; switching it off is what adds a part.
        QTest::addRow("no sound") << QStringList{} << QStringList{"소리 받기"} << "|NoAudio";
        QTest::addRow("audio only wins over no sound") << QStringList{"오디오만"} << QStringList{} << "|AudioOnly";
    }
    void optionsFollowTheSource()
    {
        QFETCH(QStringList, checked);
        QFETCH(QStringList, unchecked);
        QFETCH(QString, suffix);
        PageRig rig;
        NdiSourcePage page;
        child<QLineEdit>(page, "ndiAddress")->setText(QStringLiteral("STUDIO-PC (Camera 1)"));
        for (const QString &text : checked)
            option(page, text)->setChecked(true);
        for (const QString &text : unchecked)
            option(page, text)->setChecked(false);
        QCOMPARE(page.description(), QStringLiteral("NDI|STUDIO-PC (Camera 1)") + suffix);
    }

    void audioOnlyHoldsSoundOn()
    {
        PageRig rig;
        NdiSourcePage page;
        QCheckBox *sound = option(page, QStringLiteral("소리 받기"));
        // Switched off first, so the later checks show that audio only turns it on, and that
        // releasing audio only unlocks the box without restoring the earlier off.
        sound->setChecked(false);
        option(page, QStringLiteral("오디오만"))->setChecked(true);
        QVERIFY(sound->isChecked());
        QVERIFY(!sound->isEnabled());
        option(page, QStringLiteral("오디오만"))->setChecked(false);
        QVERIFY(sound->isEnabled());
        QVERIFY(sound->isChecked());
    }

    void listedSourcesAreChosenAndKeptAcrossRefreshes()
    {
        // Given out of order, to show that the list sorts by name: ALPHA comes first although it
        // was announced second.
        PageRig rig({{QStringLiteral("beta (Cam)"), QStringLiteral("10.0.0.2:5961")},
                     {QStringLiteral("ALPHA (Cam 1)"), QString()}});
        NdiSourcePage page;
        auto *list = child<QListWidget>(page, "ndiSources");
        QTRY_COMPARE(list->count(), 2);
        // The part in brackets goes on the first line and the machine name below it.
        QCOMPARE(list->item(0)->text(), QStringLiteral("Cam 1\nALPHA"));
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("beta (Cam)\n10.0.0.2:5961"));
        QCOMPARE(status(page), QStringLiteral("NDI 소스 2개"));
        auto *address = child<QLineEdit>(page, "ndiAddress");
        // Text and selection exclude each other, so there has to be text here for the selection to
        // clear.
        address->setText(QStringLiteral("x.local:1"));
        list->item(1)->setSelected(true);
        QVERIFY(address->text().isEmpty()); // a selection clears the typed text
        QCOMPARE(page.description(), QStringLiteral("NDI|beta (Cam)"));

        QSignalSpy selection(list, &QListWidget::itemSelectionChanged);
        {
            QMutexLocker lock(&rig.network->mutex);
            // Index 0 is the announced order; in the sorted list this is row 1. The name changes
            // in case alone, so it still counts as the same source.
            rig.network->sources[0].name = QStringLiteral("BETA (Cam)");
        }
        // The description takes the new spelling once discovery has refreshed the list.
        QTRY_COMPARE(page.description(), QStringLiteral("NDI|BETA (Cam)"));
        // The refresh must keep the selection without signalling a change, since a listener would
        // take the signal for a choice made by the user.
        QCOMPARE(selection.size(), 0);

        address->setText(QStringLiteral("x.local:1"));
        QVERIFY(list->selectedItems().isEmpty()); // typing clears the selection
        // Names are matched without regard to case.
        page.selectSource(QStringLiteral("alpha (cam 1)"));
        QCOMPARE(list->currentRow(), 0);
        // A source that is not in the list goes into the address field, so the request is not
        // lost.
        page.selectSource(QStringLiteral("GAMMA (Cam)"));
        QCOMPARE(address->text(), QStringLiteral("GAMMA (Cam)"));
    }

    void thumbnailsArriveFromReceivers()
    {
        PageRig rig({{QStringLiteral("DESK (Cam)"), QString()}});
        NdiSourcePage page;
        auto *list = child<QListWidget>(page, "ndiSources");
        QTRY_COMPARE(list->count(), 1);
        // The green picture replaces the grey placeholder once its first frame came through.
        QTRY_COMPARE(list->item(0)->icon().pixmap(kelm::ui::kSourceTileSize).toImage().pixelColor(64, 36),
                     QColor(0x20, 0xC0, 0x40));
        QCOMPARE(rig.receivers(), 1);
        // At 5 ms or less per finder wait, this leaves room for several refreshes, each a chance
        // to open another receiver.
        QTest::qWait(50);
        QCOMPARE(rig.receivers(), 1); // cached: refreshes open no second receiver
    }

    void thumbnailsCanBeSwitchedOff()
    {
        PageRig rig({{QStringLiteral("DESK (Cam)"), QString()}}, false);
        NdiSourcePage page;
        auto *list = child<QListWidget>(page, "ndiSources");
        QTRY_COMPARE(list->count(), 1);
        // Time for a receiver to be opened by mistake; checking at once would prove nothing.
        QTest::qWait(50);
        QCOMPARE(rig.receivers(), 0);
    }

    void typedAddressIsSearchedToo()
    {
        PageRig rig;
        NdiSourcePage page;
        auto *address = child<QLineEdit>(page, "ndiAddress");
        address->setText(QStringLiteral("192.168.0.20"));
        // Return in the field starts the search, just as the button does.
        QTest::keyClick(address, Qt::Key_Return);
        QVERIFY(address->text().isEmpty());
        QVERIFY(status(page).endsWith(QStringLiteral("  (더 찾는 주소: 192.168.0.20)")));
        // Retried, because the finder with the extra address is created some time after the key
        // press.
        QTRY_VERIFY(rig.network->finderExtraIps.contains(QStringLiteral("192.168.0.20")));
    }

    void missingRuntimeIsReported()
    {
        // PageRig would install the fake backend, so this test sets up its own sandbox and uses
        // the real one.
        SettingsSandbox sandbox;
        ndi::installBackend(); // no NDI runtime is installed on the test machine
        {
            // The inner scope destroys the page before the backend is taken away below.
            NdiSourcePage page;
            QTRY_VERIFY(status(page).startsWith(QStringLiteral("NDI®를 쓸 수 없습니다: NDI 런타임 라이브러리 libndi.so.6을(를) 찾을 수 없습니다 (찾아본 폴더: ")));
            // The field stays usable, so a source can still be typed in while the runtime is
            // missing.
            QVERIFY(child<QLineEdit>(page, "ndiAddress")->isEnabled());
        }
        ndi::setBackend(nullptr);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it for Q_OBJECT
// to link.
VASK_TEST_CLASS(NdiPageTest)
#include "tst_ndipage.moc"
