/*
 * Checks that the audio outputs page shows stored settings and writes them back without loss.
 * load() fills the controls from a Settings object, and save() writes them into a fresh one, which
 * is then compared. The page gets its devices from a function passed to the constructor, so a
 * fixed list stands in for real hardware. Devices are listed when the page is shown, so loading is
 * tried both before and after that.
 */
#include "common/testmain.h"
#include "core/settings.h"
#include "ui/audio/audiooutputspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

// The combos of the page in grid order: master, master channels, headphones, headphones
// channels, then device and channels of buses A to G, then the default bus.
QList<QComboBox *> outputCombos(AudioOutputsPage &page)
{
    // Children come in the order they were added, which makes the indexes below meaningful. The
    // device of bus n, with A as 1, is at 4 + 2 * (n - 1) and its channels follow; the default bus
    // is last, at 18.
    return page.findChildren<QComboBox *>(Qt::FindDirectChildrenOnly);
}

// Each entry holds the id that is stored in the settings and then the label that the combo shows.
QList<OutputDevice> twoDevices()
{
    return {{QStringLiteral("alsa_output.desk"), QStringLiteral("Desk speakers")},
            {QStringLiteral("alsa_output.booth"), QStringLiteral("Booth")}};
}

} // namespace

class AudioOutputsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsLoadAndSaveUnchanged()
    {
        AudioOutputsPage page(twoDevices);
        page.show();
        page.load(Settings());
        const QList<QComboBox *> combos = outputCombos(page);
        QCOMPARE(combos.size(), 19);
        QCOMPARE(combos[0]->currentText(), QStringLiteral("기본 재생 장치"));
        QCOMPARE(combos[1]->currentText(), QStringLiteral("1 + 2"));
        QCOMPARE(combos[2]->currentText(), QStringLiteral("없음"));
        QCOMPARE(combos[4]->currentText(), QStringLiteral("없음"));
        QCOMPARE(combos[18]->currentText(), QStringLiteral("마스터"));
        QCOMPARE(combos[0]->count(), 4); // default, none, the two devices
        QCOMPARE(combos[4]->count(), 5); // and "사용 (장치 없음)" for a bus
        Settings saved;
        page.save(saved);
        QCOMPARE(saved.audioOutputDevice, QString());
        QCOMPARE(saved.audioHeadphonesDevice, QStringLiteral("none"));
        QCOMPARE(saved.busDevice(1), QString());
        QCOMPARE(saved.audioDefaultBus, QStringLiteral("M"));
    }

    void storedChoicesRoundTrip()
    {
        Settings settings;
        // This id is not among the two devices. The page must keep it as an extra, marked entry,
        // or saving would lose the user's choice.
        settings.audioOutputDevice = QStringLiteral("alsa_output.gone");
        settings.audioHeadphonesDevice = QStringLiteral("alsa_output.booth");
        // Entries are separated by bars in bus order: A is enabled without a device, B is empty
        // and C has the desk speakers.
        settings.audioBusDevices = QStringLiteral("enabled||alsa_output.desk");
        settings.audioBusChannels = QStringLiteral("|3 + 4|33 + 34");
        // A spelling other than the plain letter is accepted on load and saved as "C".
        settings.audioDefaultBus = QStringLiteral("busc");
        settings.audioShowAllBusButtons = true;
        AudioOutputsPage page(twoDevices);
        page.load(settings);
        page.show(); // the devices are listed now and the stored choices kept
        page.load(settings);
        const QList<QComboBox *> combos = outputCombos(page);
        QCOMPARE(combos[0]->currentText(), QStringLiteral("alsa_output.gone (연결 안 됨)"));
        QCOMPARE(combos[0]->count(), 5); // a second load adds no second entry
        QCOMPARE(combos[2]->currentText(), QStringLiteral("Booth"));
        QCOMPARE(combos[4]->currentText(), QStringLiteral("사용 (장치 없음)"));
        QCOMPARE(combos[7]->currentText(), QStringLiteral("3 + 4"));
        QCOMPARE(combos[9]->currentText(), QStringLiteral("1 + 2")); // not a pair of the list
        QCOMPARE(combos[18]->currentText(), QStringLiteral("C"));
        Settings saved;
        page.save(saved);
        QCOMPARE(saved.audioOutputDevice, QStringLiteral("alsa_output.gone"));
        QCOMPARE(saved.audioHeadphonesDevice, QStringLiteral("alsa_output.booth"));
        QCOMPARE(saved.busDevice(1), QStringLiteral("enabled"));
        QCOMPARE(saved.busDevice(3), QStringLiteral("alsa_output.desk"));
        QCOMPARE(saved.busChannels(2), QStringLiteral("3 + 4"));
        QCOMPARE(saved.audioDefaultBus, QStringLiteral("C"));
        QVERIFY(saved.audioShowAllBusButtons);
        // A bus name that is not known falls back to the master.
        settings.audioDefaultBus = QStringLiteral("X");
        page.load(settings);
        QCOMPARE(combos[18]->currentText(), QStringLiteral("마스터"));
    }
};

VASK_TEST_CLASS(AudioOutputsPageTest)
#include "tst_audiooutputspage.moc"
