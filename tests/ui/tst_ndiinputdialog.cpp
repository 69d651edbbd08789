// The NDI input window and menu: what it says when the NDI runtime is missing (the library and the
// folders searched), the receiver's status and detail lines, options and source changes reaching
// the engine, the text being typed surviving refills and status updates, and one window per input.
#include "common/testmain.h"
#include "core/kinds/sourcefunctionsmodule.h"
#include "netvideo/ndidiscovery.h"
#include "netvideo/ndireceiver.h"
#include "tst_inputsettings_rig.h"
#include "ui/inputmenus/inputmenuservices.h"
#include "ui/inputmenus/tilemenus.h"
#include "ui/inputsettings/ndiinputdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <chrono>
#include <thread>

using namespace kelm;
using inputsettingstest::SettingsRig;

namespace {

// A network whose source list the test sets; it hands out no receivers.
class ListedSources : public ndi::Backend
{
public:
    // Held by the backend and its finders through shared_ptr, so a finder still in use keeps the
    // list alive after the backend is gone. The mutex allows the list to be replaced while a
    // finder reads it from another thread.
    struct Shared
    {
        QMutex mutex;
        QList<ndi::SourceEntry> sources;
    };
    class ListFinder : public ndi::Finder
    {
    public:
        explicit ListFinder(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
        bool waitForSources(int ms) override
        {
            // Waits 5 ms at most, whatever the caller asks for, so a changed list is noticed
            // quickly. The result is false even after setSources(), which means a new list is
            // found through currentSources() alone.
            std::this_thread::sleep_for(std::chrono::milliseconds(qMin(ms, 5)));
            return false;
        }
        QList<ndi::SourceEntry> currentSources() override
        {
            // The list is copied into the return value before the lock is released.
            QMutexLocker lock(&m_shared->mutex);
            return m_shared->sources;
        }

    private:
        std::shared_ptr<Shared> m_shared;
    };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    bool status(ndi::Status *status) override
    {
        if (status)
            *status = {};
        return true;
    }
    QString version() override { return QStringLiteral("listed"); }
    std::unique_ptr<ndi::Finder> createFinder(const ndi::FinderOptions &) override
    {
        return std::make_unique<ListFinder>(shared);
    }
    // Because no receiver is ever made, the tests that need a receiver's status put one in place
    // with ndi::setInputStatus().
    std::unique_ptr<ndi::Receiver> createReceiver(const ndi::ReceiverSettings &) override { return nullptr; }
    void setSources(const QStringList &names)
    {
        // Clearing and refilling happen under one lock, so a finder sees the old list or the new
        // one, never a half-filled one. Entries carry a name and no address.
        QMutexLocker lock(&shared->mutex);
        shared->sources.clear();
        for (const QString &name : names)
            shared->sources << ndi::SourceEntry{name, QString()};
    }
};

// Two NDI inputs, the first receiving "STUDIO (Cam 1)" and named after it.
struct NdiRig : SettingsRig
{
    std::shared_ptr<ListedSources> backend = std::make_shared<ListedSources>();

    // Inputs are numbered from 1. With runtime false the listed backend is used, and setSources()
    // then decides what discovery finds.
    explicit NdiRig(bool runtime = false) : SettingsRig(2, InputKind::Ndi)
    {
        rig.addModule<SourceFunctionsModule>();
        rig.input(1).media.ndiSource = QStringLiteral("STUDIO (Cam 1)");
        // Title and source start out equal, which lets the source tests see whether the title
        // follows a change of source.
        rig.input(1).title = QStringLiteral("STUDIO (Cam 1)");
        if (runtime)
            ndi::installBackend(); // the test machine has no NDI runtime
        else
            ndi::setBackend(backend);
    }
    // Order matters: windows are closed first, then their pending deletions are delivered, and the
    // status and backend go last. The base class, which owns the engine, is destroyed after this
    // body, so the dialogs do not outlive the engine they refer to.
    ~NdiRig()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<ui::NdiInputDialog *>(top))
                top->close();
        }
        // deleteLater() needs an event loop to take effect; sending the events here stops a closed
        // window from lingering into the next data row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The status is stored by key outside the rig, so it would otherwise still be there for a
        // later test using the same key.
        ndi::removeInputStatus(rig.key(1));
        ndi::setBackend(nullptr);
    }
    ui::NdiInputDialog *open(int n = 1) { return ui::openNdiInputDialog(engine(), rig.key(n), nullptr); }
};

// findChild() returns null when no child of type T has that name. Callers dereference the result
// directly, so the name must match the object name set in the dialog.
template<typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

QString statusOf(QWidget *dialog)
{
    return child<QLabel>(dialog, "ndiInputStatus")->text();
}

// Finds a check box by its visible label, so a change of wording in the dialog has to be repeated
// in the tests. Returns null when no label matches.
QCheckBox *option(QWidget *dialog, const QString &text)
{
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// Packs the first character into the lowest byte: 'U', 'Y', 'V', 'Y' becomes 0x59565955. Going
// through quint8 keeps a negative char from spreading its sign bits over the other bytes.
quint32 fourcc(char a, char b, char c, char d)
{
    return quint32(quint8(a)) | quint32(quint8(b)) << 8 | quint32(quint8(c)) << 16 | quint32(quint8(d)) << 24;
}

} // namespace

// Needed for QTest to carry an InputStatus in a data column, since columns store their values by
// metatype.
Q_DECLARE_METATYPE(kelm::ndi::InputStatus)

class NdiInputDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With no receiver, discovery's own finding stands in; a receiver says it itself.
    void missingRuntimeNamesTheLibraryAndFolders_data()
    {
        QTest::addColumn<bool>("receiver");
        QTest::addRow("no receiver for the input") << false;
        QTest::addRow("receiver unavailable") << true;
    }
    void missingRuntimeNamesTheLibraryAndFolders()
    {
        QFETCH(bool, receiver);
        NdiRig rig(true);
        // The first row leaves the input without a status, so the text must come from discovery.
        // The second supplies one whose text lists the same candidate folders, so both rows can
        // expect the same sentence.
        if (receiver) {
            ndi::InputStatus status;
            status.state = ndi::ReceiverState::Unavailable;
            status.statusCode = 3;
            status.statusText = ndi::runtime::runtimeCandidates(QCoreApplication::applicationDirPath()).join(QStringLiteral(", "));
            ndi::setInputStatus(rig.rig.key(1), status);
        }
        QWidget *dialog = rig.open();
        const QString expected = QStringLiteral("NDI®를 쓸 수 없습니다: NDI 런타임 라이브러리 libndi.so.6을(를) 찾을 수 없습니다 (찾아본 폴더: ");
        // Retried because discovery reports its finding some time after the window opens. Just the
        // start is compared, since the folders that follow depend on the machine.
        QTRY_VERIFY2(statusOf(dialog).startsWith(expected), qPrintable(statusOf(dialog)));
        const QString status = statusOf(dialog);
        QVERIFY(status.contains(QDir::cleanPath(QCoreApplication::applicationDirPath())));
        QVERIFY(status.contains(QLatin1String("/usr/lib")));
        QVERIFY(!status.contains(QStringLiteral("설치"))); // no advice to reinstall
        // The options stay usable without a runtime, as they are settings of the input and not of
        // a running receiver.
        QVERIFY(option(dialog, QStringLiteral("낮은 대역폭 모드"))->isEnabled());
    }

    void receiverStatusAndDetail_data()
    {
        QTest::addColumn<ndi::InputStatus>("receiver");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("detail");
        ndi::InputStatus receiving;
        receiving.state = ndi::ReceiverState::Receiving;
        receiving.address = QStringLiteral("192.168.0.20:5961");
        receiving.stats.width = 1920;
        receiving.stats.height = 1080;
        // 30000 / 1001 gives the 29.97 of the expected text, while the measured 29.96 is shown
        // with one decimal and so becomes 30.0.
        receiving.stats.frameRateN = 30000;
        receiving.stats.frameRateD = 1001;
        receiving.stats.receiveFps = 29.96;
        receiving.stats.fourcc = fourcc('U', 'Y', 'V', 'Y');
        receiving.stats.videoFrames = 900;
        receiving.stats.skippedVideoFrames = 2;
        receiving.stats.droppedVideoFrames = 1;
        receiving.stats.audioChannels = 2;
        receiving.stats.audioSampleRate = 48000;
        receiving.stats.tallyPreview = true;
        // The first connection does not count as a reconnection: 3 connects are shown as 2.
        receiving.stats.connects = 3;
        QTest::addRow("receiving")
            << receiving << "받는 중"
            << "영상: 1920x1080, 29.97 fps (받는 중 30.0 fps), UYVY\n받은 프레임 900, 건너뜀 2, 놓침 1\n"
               "소리: 2채널, 48000 Hz\n주소: 192.168.0.20:5961\n탈리: 미리보기\n다시 연결 2번";
        ndi::InputStatus odd;
        odd.state = ndi::ReceiverState::Connecting;
        odd.stats.width = 640;
        odd.stats.height = 360;
        odd.stats.frameRateN = 25;
        // A zero denominator must be shown as 0.00 fps and not be divided by.
        odd.stats.frameRateD = 0;
        // The last byte has no printable form, so the whole code is shown in hex, last character
        // first: 01, then 42 'B', 47 'G', 52 'R'.
        odd.stats.fourcc = fourcc('R', 'G', 'B', '\x01');
        // With both tally flags set, program wins over preview in the text.
        odd.stats.tallyProgram = true;
        odd.stats.tallyPreview = true;
        // One connect means no reconnection, so that line is left out. The sound and address lines
        // are missing too, because this status has neither.
        odd.stats.connects = 1;
        QTest::addRow("no rate, unprintable code")
            << odd << "연결하는 중"
            << "영상: 640x360, 0.00 fps (받는 중 0.0 fps), 0x01424752\n받은 프레임 0, 건너뜀 0, 놓침 0\n탈리: 프로그램";
        ndi::InputStatus missing;
        // Without a picture size the video and frame count lines disappear and the tally line
        // alone remains.
        missing.state = ndi::ReceiverState::NoSource;
        QTest::addRow("source not found") << missing << "소스를 찾을 수 없음" << "탈리: 꺼짐";
        // A default-constructed status reads as stopped.
        ndi::InputStatus stopped;
        QTest::addRow("stopped") << stopped << "멈춤" << "탈리: 꺼짐";
    }
    void receiverStatusAndDetail()
    {
        QFETCH(ndi::InputStatus, receiver);
        QFETCH(QString, status);
        QFETCH(QString, detail);
        NdiRig rig;
        // Set before the window opens, so its first text already shows the status and the
        // comparisons below need no retry.
        ndi::setInputStatus(rig.rig.key(1), receiver);
        QWidget *dialog = rig.open();
        QCOMPARE(statusOf(dialog), status);
        QCOMPARE(child<QLabel>(dialog, "ndiInputDetail")->text(), detail);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("NDI® 입력 설정 - STUDIO (Cam 1)"));
    }

    void optionsReachTheEngine_data()
    {
        // The second column is the engine function and its value, split at the bar. Sound is on by
        // default, so clicking its box sends Off where the other rows send On.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("call");
        QTest::addRow("low bandwidth") << "낮은 대역폭 모드" << "SetNDILowBandwidth|On";
        QTest::addRow("audio only") << "오디오만" << "SetNDIAudioOnly|On";
        QTest::addRow("no sound") << "소리 받기" << "SetNDIAudio|Off";
        QTest::addRow("low latency") << "낮은 지연" << "SetNDILowLatency|On";
    }
    void optionsReachTheEngine()
    {
        QFETCH(QString, box);
        QFETCH(QString, call);
        NdiRig rig;
        QWidget *dialog = rig.open();
        option(dialog, box)->click();
        const QStringList parts = call.split(QLatin1Char('|'));
        // One click must give exactly one call, with the value spelled out.
        QCOMPARE(rig.calls, QStringList{rig.call(parts.at(0), 1, parts.at(1))});
        const InputStreamSettings &media = rig.rig.input(1).media;
        // The sound flag is inverted because it starts on. Each entry is then true when its option
        // has left the default, and a count of 1 shows that the click changed no other option.
        const bool flags[] = {media.ndiLowBandwidth, media.ndiAudioOnly, !media.ndiAudio, media.ndiLowLatency};
        QCOMPARE(std::count(std::begin(flags), std::end(flags), true), 1);
        // Audio only makes no sense without sound, so the sound box is held checked and locked
        // while it is on.
        if (box == QStringLiteral("오디오만")) {
            QVERIFY(option(dialog, QStringLiteral("소리 받기"))->isChecked());
            QVERIFY(!option(dialog, QStringLiteral("소리 받기"))->isEnabled());
        }
        // A change made elsewhere shows at the next update without being sent back.
        rig.calls.clear();
        // Goes straight to the engine and puts the option back to its default.
        QVERIFY(rig.rig.call(parts.at(0), rig.keyText(1), parts.at(1) == QLatin1String("On") ? "Off" : "On").ok);
        // Back at the default, the sound box is checked and the other three are not.
        QTRY_COMPARE(option(dialog, box)->isChecked(), box == QStringLiteral("소리 받기"));
        // The one entry is the call made above; a second would mean the dialog had sent the change
        // back while updating its box.
        QCOMPARE(rig.calls.size(), 1);
    }

    void sourceChangesReachTheEngine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("source"); // the displayed source afterwards
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("refused");
        // The blanks around the name are trimmed before it is sent, and the title, which matched
        // the old source, follows the new one.
        QTest::addRow("another name") << " STUDIO (Cam 2) " << "STUDIO (Cam 2)" << "STUDIO (Cam 2)" << true << false;
        QTest::addRow("an address") << "192.168.0.20:5961" << "192.168.0.20:5961" << "192.168.0.20:5961" << true << false;
        QTest::addRow("unchanged") << "STUDIO (Cam 1)" << "STUDIO (Cam 1)" << "STUDIO (Cam 1)" << false << false;
        // Neither of the form "PC (Name)" nor an address with a port. The call is still sent, the
        // engine refuses it, and the input keeps its source and title.
        QTest::addRow("neither") << "studio" << "STUDIO (Cam 1)" << "STUDIO (Cam 1)" << true << true;
    }
    void sourceChangesReachTheEngine()
    {
        QFETCH(QString, typed);
        QFETCH(QString, source);
        QFETCH(QString, title);
        QFETCH(bool, sent);
        QFETCH(bool, refused);
        NdiRig rig;
        QWidget *dialog = rig.open();
        auto *box = child<QComboBox>(dialog, "ndiSourceBox");
        QCOMPARE(box->currentText(), QStringLiteral("STUDIO (Cam 1)"));
        // Replaces the text without choosing a list entry; nothing is sent until the button is
        // clicked.
        box->setEditText(typed);
        child<QPushButton>(dialog, "ndiChangeSource")->click();
        QCOMPARE(rig.calls.size(), sent ? 1 : 0);
        const InputItem &input = rig.rig.input(1);
        // A named source and an address are stored in different fields, so the address is read
        // when the name is empty.
        QCOMPARE(input.media.ndiSource.isEmpty() ? input.media.ndiUrl : input.media.ndiSource, source);
        QCOMPARE(input.title, title);
        QCOMPARE(statusOf(dialog).startsWith(QStringLiteral("소스를 바꿀 수 없습니다")), refused);
    }

    // Neither the status updates nor a new source list change what the operator is typing; a source
    // no longer announced stays first while the input uses it.
    void typingSurvivesRefills()
    {
        NdiRig rig;
        rig.backend->setSources({QStringLiteral("A-PC (One)"), QStringLiteral("B-PC (Two)")});
        QWidget *dialog = rig.open();
        // Key clicks and focus need an active window.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *box = child<QComboBox>(dialog, "ndiSourceBox");
        // Two announced sources plus the input's own, which the network does not list.
        QTRY_COMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("STUDIO (Cam 1)"));
        box->setFocus();
        box->lineEdit()->clear();
        // Left unfinished on purpose, so the text matches no entry and a refill that selected one
        // would show.
        QTest::keyClicks(box->lineEdit(), QStringLiteral("C-PC (Th"));
        QSignalSpy refills(&ndi::Discovery::instance(), &ndi::Discovery::sourcesChanged);
        rig.backend->setSources({QStringLiteral("A-PC (One)"), QStringLiteral("STUDIO (Cam 1)")});
        // The input's source is now announced and needs no extra entry, and B-PC is gone: A-PC and
        // STUDIO make 2.
        QTRY_COMPARE(box->count(), 2);
        QVERIFY(refills.count() >= 1);
        // Gives the dialog's next timer tick a change to handle, so the typed text is tested
        // against a real status update as well as a refill.
        rig.engine().markChanged(true);
        QSignalSpy ticks(dialog->findChild<QTimer *>(), &QTimer::timeout);
        QVERIFY(ticks.wait(2000));
        QCOMPARE(box->currentText(), QStringLiteral("C-PC (Th"));
        QVERIFY(rig.calls.isEmpty());
    }

    void menuTogglesAndOpensOneWindow()
    {
        NdiRig rig;
        // Set before the menu is built, because the marks are taken from the input at that moment.
        rig.rig.input(1).media.ndiLowLatency = true;
        QWidget tile;
        // Declared after the tile, so the menu is deleted first and the tile is not left to delete
        // it a second time.
        std::unique_ptr<QMenu> menu(ui::ndiInputMenu(&tile, rig.engine(), rig.rig.input(1)));
        const QList<QAction *> actions = menu->actions();
        // The checks below pick actions by position, and separators count as actions, so an
        // inserted entry shifts them.
        QCOMPARE(actions.size(), 8);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("NDI® 설정..."));
        QCOMPARE(actions.at(5)->text(), QStringLiteral("낮은 지연"));
        QVERIFY(actions.at(5)->isChecked());
        QCOMPARE(actions.at(7)->text(), QStringLiteral("NDI®: ndi.video"));
        // An empty value toggles the stored flag whatever the mark showed.
        QCOMPARE(actions.at(3)->text(), QStringLiteral("오디오만"));
        // setChecked() moves the mark without triggering the action. The trigger then flips the
        // mark back to off, yet the stored flag must go from off to on, because the call carries
        // no value.
        actions.at(3)->setChecked(true);
        actions.at(3)->trigger();
        QVERIFY(rig.rig.input(1).media.ndiAudioOnly);
        QCOMPARE(rig.calls, QStringList{rig.call("SetNDIAudioOnly", 1)});
        actions.at(5)->trigger();
        QVERIFY(!rig.rig.input(1).media.ndiLowLatency);

        actions.at(0)->trigger();
        ui::NdiInputDialog *first = rig.open();
        // The window is already open, so this must bring back the same one; the pointer comparison
        // and the count of visible windows both check it.
        actions.at(0)->trigger();
        QCOMPARE(rig.open(), first);
        int open = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            open += qobject_cast<ui::NdiInputDialog *>(top) && top->isVisible() ? 1 : 0;
        QCOMPARE(open, 1);
    }

    // The program's tile menu of an NDI input is this menu, and its settings window leads here.
    void openedFromTheTileAndTheSettingsWindow()
    {
        NdiRig rig;
        QWidget host;
        std::unique_ptr<QMenu> menu(ui::buildPictureMenu(&host, rig.engine(), rig.rig.input(1), false));
        QVERIFY(menu);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("NDI® 설정..."));

        // NdiRig::open() hides the base class function, so the settings window has to be asked for
        // by its qualified name.
        ui::InputSettingsDialog *settings = rig.SettingsRig::open(1);
        QCOMPARE(settings->findChild<QPushButton *>(QStringLiteral("inputSettingsContent"))->text(), QStringLiteral("NDI®"));
        settings->findChild<QPushButton *>(QStringLiteral("inputSettingsNdi"))->click();
        // The click returns nothing, so the window is looked for among the top-level widgets.
        // Hidden ones are skipped, as a closed dialog can exist until its deletion is delivered.
        ui::NdiInputDialog *window = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<ui::NdiInputDialog *>(top); found && found->isVisible())
                window = found;
        }
        QVERIFY(window);
        QCOMPARE(rig.open(), window);
        window->close();
        // The rig's destructor closes NDI windows alone, so the settings window has to be closed
        // here.
        SettingsRig::closeAll();
    }

    void inputThatStopsBeingNdiSaysSo()
    {
        NdiRig rig;
        QWidget *dialog = rig.open();
        // Changed behind the dialog's back; markChanged() then makes its next update look at the
        // input again.
        rig.rig.input(1).type = InputKind::Colour;
        rig.engine().markChanged(true);
        QTRY_COMPARE(statusOf(dialog), QStringLiteral("이 입력은 더 이상 NDI 입력이 아닙니다."));
    }
};

VASK_TEST_CLASS(NdiInputDialogTest)
#include "tst_ndiinputdialog.moc"
