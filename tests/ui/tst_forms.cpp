#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputform.h"
#include "ui/addinput/networksourcepages.h"
#include "netvideo/ndibackend.h"
#include "ui/net/ndisourcepage.h"
#include "ui/net/omtsourcepage.h"
#include "ui/addinput/titlecatalogue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kelm::ui;

namespace {

void makeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

std::unique_ptr<InputForm> makeForm(AddInputType type)
{
    return std::unique_ptr<InputForm>(createInputForm(type, nullptr));
}

template <class W>
W *child(QObject *form, const char *name)
{
    W *found = form->findChild<W *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Installs providers for one test and restores the previous ones.
struct ProvidersScope
{
    explicit ProvidersScope(AddInputProviders providers) : previous(setAddInputProviders(std::move(providers))) {}
    ~ProvidersScope() { setAddInputProviders(std::move(previous)); }
    AddInputProviders previous;
};


// Stands in for the NDI and OMT pages: the choice is the text it was given.
class FakeSourcePage : public InputForm
{
    Q_OBJECT

public:
    FakeSourcePage(QWidget *parent, QString prefix) : InputForm(parent), m_prefix(std::move(prefix)) {}
    QString description() const override { return choice.isEmpty() ? QString() : m_prefix + choice; }
    NetworkSourcePage page()
    {
        return {this, [this] { return description(); }, [] { return QString(); },
                [this](const QString &text) { selections << text; }};
    }
    QString choice;
    QStringList selections;

private:
    QString m_prefix;
};

} // namespace

// Each add-input form's description from its fields, the fields that would be split by "|", and
// what a form keeps (recent lists, the remembered page).
class FormsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pathForms_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed"); // "@" stands for the fixture folder
        QTest::addColumn<bool>("noThumbnails");
        QTest::addColumn<QString>("expected"); // "@" likewise; empty: no description
        QTest::addColumn<bool>("refused");
        QTest::addRow("sequence first frame") << 5 << "@/seq/img0001.png" << false << "ImageSequence|@/seq/img0001.png" << false;
        QTest::addRow("sequence blanks around") << 5 << "  @/seq/img0001.png  " << false << "ImageSequence|@/seq/img0001.png" << false;
        QTest::addRow("sequence name with bar") << 5 << "@/a|b0001.png" << false << "ImageSequence|@/a|b0001.png" << false;
        QTest::addRow("sequence folder given") << 5 << "@/seq" << false << "" << false;
        QTest::addRow("sequence missing") << 5 << "@/none.png" << false << "" << false;
        QTest::addRow("presentation") << 10 << "@/deck.pptx" << false << "PowerPoint|@/deck.pptx" << false;
        QTest::addRow("presentation name with bar") << 10 << "@/q1|q2.pptx" << false << "PowerPoint|@/q1|q2.pptx" << false;
        QTest::addRow("photos") << 4 << "@/photos" << false << "Photos|@/photos" << false;
        QTest::addRow("photos capital suffix") << 4 << "@/caps" << false << "Photos|@/caps" << false;
        QTest::addRow("photos no thumbnails") << 4 << "@/photos" << true << "Photos|@/photos|NoThumbnails" << false;
        QTest::addRow("photos without pictures") << 4 << "@/seq/notes" << false << "" << false;
        QTest::addRow("photos file given") << 4 << "@/deck.pptx" << false << "" << false;
        QTest::addRow("photos folder with bar") << 4 << "@/trip|day" << false << "" << true;
        QTest::addRow("white space only") << 10 << "   " << false << "" << false;
    }

    void pathForms()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(bool, noThumbnails);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        SettingsSandbox sandbox;
        QTemporaryDir dir;
        for (const char *file : {"seq/img0001.png", "seq/img0002.png", "a|b0001.png", "deck.pptx", "q1|q2.pptx",
                                 "photos/one.jpg", "photos/readme.txt", "caps/SHOT.JPG", "seq/notes/a.txt", "trip|day/p.png"})
            makeFile(dir.filePath(file));
        auto form = makeForm(kind);
        QSignalSpy changed(form.get(), &InputForm::changed);
        form->preset(QString(typed).replace("@", dir.path()));
        QVERIFY(changed.count() >= 1);
        if (kind == 4)
            form->findChild<QCheckBox *>()->setChecked(noThumbnails);
        QCOMPARE(form->description(), QString(expected).replace("@", dir.path()));
        QCOMPARE(!form->refusalText().isEmpty(), refused);
    }

    void pathFormRecentList()
    {
        SettingsSandbox sandbox;
        QTemporaryDir dir;
        makeFile(dir.filePath("deck.pptx"));
        QSettings().setValue("inputSelect/recent/powerPoint", QStringList{"/x.pptx", dir.filePath("deck.pptx"), "/y.pptx"});
        auto form = makeForm(10);
        auto *recent = child<QListWidget>(form.get(), "recentList");
        QCOMPARE(recent->count(), 3);
        QSignalSpy activated(form.get(), &InputForm::activated);
        recent->setCurrentRow(1);
        QCOMPARE(child<QLineEdit>(form.get(), "pathField")->text(), dir.filePath("deck.pptx"));
        emit recent->itemDoubleClicked(recent->item(1));
        QCOMPARE(activated.count(), 1);
        form->rememberChoice();
        QCOMPARE(QSettings().value("inputSelect/recent/powerPoint").toStringList(),
                 (QStringList{dir.filePath("deck.pptx"), "/x.pptx", "/y.pptx"}));
        recent->clearSelection();
        child<QPushButton>(form.get(), "clearRecent")->click();
        QCOMPARE(recent->count(), 0);
        QCOMPARE(QSettings().value("inputSelect/recent/powerPoint").toStringList(), QStringList());
    }

    void listForm_data()
    {
        QTest::addColumn<QString>("preset"); // "|"-joined entries, "@" the fixture folder
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        QTest::addRow("two files") << "@/a.mp4|@/b.mp3" << "VideoList|@/a.mp4|@/b.mp3" << false;
        QTest::addRow("same file twice") << "@/a.mp4|@/a.mp4" << "VideoList|@/a.mp4|@/a.mp4" << false;
        QTest::addRow("empty parts skipped") << "|@/a.mp4||@/list.m3u|" << "VideoList|@/a.mp4|@/list.m3u" << false;
        QTest::addRow("missing files left out") << "@/gone.mp4|@/b.mp3" << "VideoList|@/b.mp3" << false;
        QTest::addRow("all missing") << "@/gone.mp4" << "" << false;
        QTest::addRow("a name with bar is refused") << "@/a.mp4|@/x|y.mp4" << "" << true;
    }

    void listForm()
    {
        QFETCH(QString, preset);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        for (const char *file : {"a.mp4", "b.mp3", "list.m3u", "x|y.mp4"})
            makeFile(dir.filePath(file));
        auto form = makeForm(2);
        auto *entries = child<QListWidget>(form.get(), "listEntries");
        if (QString(preset).contains("x|y")) {
            // A preset splits at "|": the file with a bar in its name comes from the add button.
            form->preset(QString("@/a.mp4").replace("@", dir.path()));
            entries->addItem(dir.filePath("x|y.mp4"));
        } else {
            form->preset(QString(preset).replace("@", dir.path()));
        }
        QCOMPARE(form->description(), QString(expected).replace("@", dir.path()));
        QCOMPARE(!form->refusalText().isEmpty(), refused);
    }

    void listFormEditing()
    {
        QTemporaryDir dir;
        makeFile(dir.filePath("a.mp4"));
        auto form = makeForm(2);
        auto *entries = child<QListWidget>(form.get(), "listEntries");
        form->preset("/one.mp4|/two.mp4");
        form->preset(dir.filePath("a.mp4")); // added, the others kept
        QCOMPARE(entries->count(), 3);
        child<QPushButton>(form.get(), "shuffleEntries")->click();
        QCOMPARE(entries->count(), 3);
        entries->item(0)->setSelected(true);
        QSignalSpy changed(form.get(), &InputForm::changed);
        child<QPushButton>(form.get(), "removeEntries")->click();
        QCOMPARE(entries->count(), 2);
        child<QPushButton>(form.get(), "clearEntries")->click();
        QCOMPARE(entries->count(), 0);
        QCOMPARE(changed.count(), 2);
        QVERIFY(form->description().isEmpty());
    }

    // Fields: kind index, URL, host, port, latency, passphrase, stream id, listen address.
    void streamForm_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("latency");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("streamId");
        QTest::addColumn<QString>("listen");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("secret");
        QTest::addRow("rtsp") << 0 << " rtsp://cam/live " << "" << 200 << "" << "" << ""
                              << "Stream|rtsp://cam/live|RTSP over UDP|300|False" << "";
        QTest::addRow("url kind writes URL") << 5 << "https://h/x.m3u8" << "" << 200 << "" << "" << ""
                                             << "Stream|https://h/x.m3u8|URL|300|False" << "";
        QTest::addRow("password kept apart") << 1 << "rtsp://admin:s3c%7Cr%65t@cam/live" << "" << 200 << "" << "" << ""
                                             << "Stream|rtsp://admin@cam/live|RTSP over TCP|300|False" << "s3c|ret";
        QTest::addRow("ts udp with listen address") << 2 << "udp://239.1.1.1:5000" << "" << 200 << "" << "" << " 10.0.0.2 "
                                                    << "Stream|udp://239.1.1.1:5000|Transport Stream over UDP|300|False|0|True|0|10.0.0.2" << "";
        QTest::addRow("pull never writes an address") << 4 << "tcp://h:9" << "" << 200 << "" << "" << "10.0.0.2"
                                                      << "Stream|tcp://h:9|Transport Stream over TCP Pull|300|False" << "";
        QTest::addRow("url without scheme") << 0 << "cam/live" << "" << 200 << "" << "" << "" << "" << "";
        QTest::addRow("url with bar") << 0 << "rtsp://cam/a|b" << "" << 200 << "" << "" << "" << "" << "";
        QTest::addRow("srt caller") << 6 << "" << "h.example" << 200 << "" << "" << ""
                                    << "Stream|srt://h.example:5000?mode=caller&latency=200000|SRT (Caller)|300|False|0|True|0" << "";
        QTest::addRow("srt caller without host") << 6 << "" << " " << 200 << "" << "" << "" << "" << "";
        QTest::addRow("srt listener any host") << 7 << "rtsp://ignored" << "" << 0 << "" << "" << "10.1.1.1"
                                               << "Stream|srt://0.0.0.0:5000?mode=listener&latency=0|SRT (Listener)|300|False|0|True|0|10.1.1.1" << "";
        QTest::addRow("srt passphrase apart, id with bar") << 8 << "" << "h" << 120 << "p|a%s s" << "room|7&x=1%" << ""
                                    << "Stream|srt://h:5000?mode=rendezvous&latency=120000&pbkeylen=32&streamid=room%7C7%26x%3D1%25|SRT (Rendezvous)|300|False|0|True|0"
                                    << "p|a%s s";
    }

    void streamForm()
    {
        QFETCH(int, kind);
        QFETCH(QString, url);
        QFETCH(QString, host);
        QFETCH(int, latency);
        QFETCH(QString, passphrase);
        QFETCH(QString, streamId);
        QFETCH(QString, listen);
        QFETCH(QString, expected);
        QFETCH(QString, secret);
        auto form = makeForm(9);
        child<QComboBox>(form.get(), "streamKind")->setCurrentIndex(kind);
        form->preset(url);
        child<QLineEdit>(form.get(), "srtHost")->setText(host);
        child<QSpinBox>(form.get(), "srtLatency")->setValue(latency);
        child<QLineEdit>(form.get(), "srtPassphrase")->setText(passphrase);
        child<QLineEdit>(form.get(), "srtStreamId")->setText(streamId);
        child<QLineEdit>(form.get(), "streamListenAddress")->setText(listen);
        QCOMPARE(form->description(), expected);
        QCOMPARE(form->secrets().streamSecret, secret);
        if (!passphrase.isEmpty())
            QVERIFY(!form->description().contains("passphrase"));
    }

    void streamFormClearAndBuffer()
    {
        auto form = makeForm(9);
        auto *buffer = child<QSpinBox>(form.get(), "streamBuffer");
        auto *slider = form->findChild<QSlider *>();
        slider->setValue(4500);
        QCOMPARE(buffer->value(), 4500);
        buffer->setValue(9999);
        QCOMPARE(slider->value(), 5000);
        child<QComboBox>(form.get(), "streamKind")->setCurrentIndex(6);
        child<QSpinBox>(form.get(), "srtPort")->setValue(7001);
        child<QLineEdit>(form.get(), "srtHost")->setText("h");
        child<QLineEdit>(form.get(), "srtPassphrase")->setText("secret");
        child<QPushButton>(form.get(), "clearStream")->click();
        QVERIFY(child<QLineEdit>(form.get(), "srtHost")->text().isEmpty());
        QVERIFY(child<QLineEdit>(form.get(), "srtPassphrase")->text().isEmpty());
        QCOMPARE(child<QSpinBox>(form.get(), "srtPort")->value(), 7001);
        QCOMPARE(buffer->value(), 5000);
    }

    void displayCaptureForm_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        QTest::addRow("second screen") << "Display2" << "Default" << "DesktopCapture|Display2|Default" << false;
        QTest::addRow("window, method carried") << "Window:Editor - notes" << "DWM" << "DesktopCapture|Window:Editor - notes|DWM" << false;
        QTest::addRow("window title with bar") << "Window:Doc | Browser" << "GDI" << "" << true;
        QTest::addRow("not listed") << "Window:Editor" << "Default" << "" << false;
    }

    void displayCaptureForm()
    {
        QFETCH(QString, preset);
        QFETCH(QString, method);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        AddInputProviders providers;
        providers.windows = [] {
            return QList<CapturableWindow>{{"Editor - notes"}, {"Window 0x3a00007"}, {"   "}, {"Doc | Browser"}};
        };
        ProvidersScope scope(providers);
        auto form = makeForm(25);
        auto *targets = child<QListWidget>(form.get(), "displayCaptureSources");
        QCOMPARE(targets->count(), 4); // two screens, two titled windows
        QCOMPARE(targets->item(0)->data(Qt::UserRole).toString(), QStringLiteral("Display1"));
        QCOMPARE(targets->item(2)->text(), QStringLiteral("Editor - notes"));
        QVERIFY(form->description().isEmpty());
        form->preset(preset);
        child<QComboBox>(form.get(), "displayCaptureMethod")->setCurrentText(method);
        QCOMPARE(form->description(), expected);
        QCOMPARE(!form->refusalText().isEmpty(), refused);
        QSignalSpy changed(form.get(), &InputForm::changed);
        child<QPushButton>(form.get(), "refreshTargets")->click();
        QVERIFY(changed.count() >= 1);
        QVERIFY(form->description().isEmpty());
    }

    void browserForm_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        QTest::addRow("without scheme") << " example.com/page " << "" << "Browser|example.com/page|1920x1080" << false;
        QTest::addRow("percent kept") << "https://h/a%20b?q=%7C" << "" << "Browser|https://h/a%20b?q=%7C|1920x1080" << false;
        QTest::addRow("blank css") << "https://h" << "   \n " << "Browser|https://h|1920x1080" << false;
        QTest::addRow("css with lines and bar") << "https://h" << "a|b {}\nc {}" << "Browser|https://h|1920x1080|a|b {}\nc {}" << false;
        QTest::addRow("url with bar") << "https://h/a|b" << "" << "" << true;
        QTest::addRow("password in address") << "https://me:pw@h/board" << "" << "" << true;
        QTest::addRow("user without password") << "https://me@h/board" << "" << "Browser|https://me@h/board|1920x1080" << false;
        QTest::addRow("empty") << "  " << "x" << "" << false;
    }

    void browserForm()
    {
        QFETCH(QString, url);
        QFETCH(QString, css);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        auto form = makeForm(7);
        form->preset(url);
        child<QPlainTextEdit>(form.get(), "browserCss")->setPlainText(css);
        QCOMPARE(form->description(), expected);
        QCOMPARE(!form->refusalText().isEmpty(), refused);
        child<QPushButton>(form.get(), "clearBrowser")->click();
        QVERIFY(form->description().isEmpty());
        QCOMPARE(child<QSpinBox>(form.get(), "browserWidth")->value(), 1920);
    }

    void browserVersionFromProvider()
    {
        AddInputProviders providers;
        providers.browserVersionText = [] { return QStringLiteral("Chromium 108"); };
        ProvidersScope scope(providers);
        auto form = makeForm(7);
        QCOMPARE(child<QComboBox>(form.get(), "browserVersion")->currentText(), QStringLiteral("Chromium 108"));
    }

    void videoDelayForm_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<double>("fps");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("memory");
        QTest::addRow("default at 59.94") << "20" << 59.94 << "VideoDelay|20" << "1198.8프레임, 20초 @ 59.94 FPS (약 360 MB)";
        QTest::addRow("one second at 30") << "1" << 30.0 << "VideoDelay|1" << "30.0프레임, 1초 @ 30.00 FPS (약 9 MB)";
        QTest::addRow("not a number") << "abc" << 30.0 << "VideoDelay|1" << "30.0프레임, 1초 @ 30.00 FPS (약 9 MB)";
        QTest::addRow("above the range") << "500" << 25.0 << "VideoDelay|120" << "3000.0프레임, 120초 @ 25.00 FPS (약 900 MB)";
    }

    void videoDelayForm()
    {
        QFETCH(QString, preset);
        QFETCH(double, fps);
        QFETCH(QString, expected);
        QFETCH(QString, memory);
        SettingsSandbox sandbox;
        commandstest::installSettingsStore(); // the form reads the store the program installs
        QSettings().setValue("display/frameRate", fps);
        auto form = makeForm(17);
        form->preset(preset);
        QCOMPARE(form->description(), expected);
        QCOMPARE(child<QLabel>(form.get(), "delayMemory")->text(), memory);
    }

    void titleForm_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("listed");
        QTest::addRow("all, grouped by family") << "" << 0 << QStringList{"Breaking News", "Score-Board", "Plain"};
        QTest::addRow("search ignores case and separators") << "score board" << 0 << QStringList{"Score-Board"};
        QTest::addRow("search run together") << "BREAKINGnews" << 0 << QStringList{"Breaking News"};
        QTest::addRow("only separators match all") << " ·-_." << 0 << QStringList{"Breaking News", "Score-Board", "Plain"};
        QTest::addRow("category label") << "스코어보드" << 0 << QStringList{"Score-Board"};
        QTest::addRow("family tab") << "" << 5 << QStringList{"Score-Board"};
    }

    void titleForm()
    {
        QFETCH(QString, search);
        QFETCH(int, tab);
        QFETCH(QStringList, listed);
        SettingsSandbox sandbox;
        TitleCatalogue catalogue;
        catalogue.builtIns = [] {
            return QList<TitleChoice>{{"plain", "Plain", "text", "unknown", ""},
                                      {"score", "Score-Board", "scoreboard", "sports", ""},
                                      {"breaking", "Breaking News", "ticker", "news", ""}};
        };
        const TitleCatalogue previous = setTitleCatalogue(catalogue);
        {
            auto form = makeForm(19);
            child<QLineEdit>(form.get(), "titleSearch")->setText(search);
            child<QTabBar>(form.get(), "titleFamilies")->setCurrentIndex(tab);
            auto *gallery = child<QListWidget>(form.get(), "titleGallery");
            QStringList shown;
            for (int i = 0; i < gallery->count(); ++i)
                shown << gallery->item(i)->text();
            QCOMPARE(shown, listed);
        }
        setTitleCatalogue(previous);
    }

    void titleFormChoiceAndRecent()
    {
        SettingsSandbox sandbox;
        QTemporaryDir dir;
        makeFile(dir.filePath("lower|third.kelmtitle"));
        TitleCatalogue catalogue;
        catalogue.builtIns = [] { return QList<TitleChoice>{{"news.a", "A", "title", "news", ""}, {"b", "B", "title", "talk", ""}}; };
        catalogue.find = [&dir](const QString &text) -> std::optional<TitleChoice> {
            if (text == "news.a")
                return TitleChoice{"news.a", "A", "title", "news", ""};
            if (QFileInfo(text).isFile())
                return TitleChoice{"f", "F", "title", "", QFileInfo(text).absoluteFilePath()};
            return std::nullopt;
        };
        const TitleCatalogue previous = setTitleCatalogue(catalogue);
        {
            auto form = makeForm(19);
            QVERIFY(form->description().isEmpty());
            form->preset("news.a");
            QCOMPARE(form->description(), QStringLiteral("Title|news.a"));
            // A typed path takes over from the gallery.
            child<QLineEdit>(form.get(), "titlePath")->setText(dir.filePath("lower|third.kelmtitle"));
            QCOMPARE(form->description(), "Title|" + dir.filePath("lower|third.kelmtitle"));
            form->rememberChoice();
            child<QLineEdit>(form.get(), "titlePath")->setText(dir.filePath("missing.kelmtitle"));
            QVERIFY(form->description().isEmpty());
            form->preset("news.a");
            form->rememberChoice();
            QCOMPARE(QSettings().value("inputSelect/recentTitles").toStringList(),
                     (QStringList{"news.a", dir.filePath("lower|third.kelmtitle")}));
            auto *tabs = child<QTabBar>(form.get(), "titleFamilies");
            QCOMPARE(tabs->count(), 10);
            tabs->setCurrentIndex(9);
            auto *gallery = child<QListWidget>(form.get(), "titleGallery");
            QCOMPARE(gallery->count(), 2);
            QCOMPARE(gallery->item(1)->text(), QStringLiteral("lower|third.kelmtitle"));
        }
        setTitleCatalogue(previous);
    }

    void networkSourceForm_data()
    {
        QTest::addColumn<bool>("ndi");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("expected"); // after the preset, with both pages holding a choice
        QTest::addColumn<QString>("ndiSelected");
        QTest::addColumn<QString>("omtSelected");
        QTest::addRow("ndi prefix any case") << true << "OMT" << "ndi|HOST (Cam|1)" << "NDI|ndi-choice" << "HOST (Cam|1)" << "";
        QTest::addRow("omt prefix") << true << "" << "OMT|HOST (Out)" << "OMT|omt-choice" << "" << "HOST (Out)";
        QTest::addRow("omt prefix lower case stays") << true << "" << "omt|HOST (Out)" << "OMT|omt-choice" << "" << "omt|HOST (Out)";
        QTest::addRow("without ndi all goes to omt") << false << "" << "NDI|HOST (Cam)" << "OMT|omt-choice" << "" << "NDI|HOST (Cam)";
    }

    void networkSourceForm()
    {
        QFETCH(bool, ndi);
        QFETCH(QString, stored);
        QFETCH(QString, preset);
        QFETCH(QString, expected);
        QFETCH(QString, ndiSelected);
        QFETCH(QString, omtSelected);
        SettingsSandbox sandbox;
        if (!stored.isEmpty())
            QSettings().setValue("inputSelect/networkPage", stored);
        FakeSourcePage *ndiPage = nullptr;
        FakeSourcePage *omtPage = nullptr;
        AddInputProviders providers;
        providers.ndiAvailable = [ndi] { return ndi; };
        providers.ndiPage = [&ndiPage](QWidget *parent) {
            ndiPage = new FakeSourcePage(parent, "NDI|");
            return ndiPage->page();
        };
        providers.omtPage = [&omtPage](QWidget *parent) {
            omtPage = new FakeSourcePage(parent, "OMT|");
            return omtPage->page();
        };
        ProvidersScope scope(providers);
        auto form = makeForm(6);
        QCOMPARE(ndiPage != nullptr, ndi);
        QCOMPARE(form->findChild<QLabel *>("ndiNotBuiltNote") != nullptr, !ndi);
        omtPage->choice = "omt-choice";
        if (ndiPage)
            ndiPage->choice = "ndi-choice";
        form->preset(preset);
        QCOMPARE(form->description(), expected);
        QCOMPARE(ndiPage ? ndiPage->selections.join(',') : QString(), ndiSelected);
        QCOMPARE(omtPage->selections.join(','), omtSelected);
        QCOMPARE(QSettings().value("inputSelect/networkPage").toString(), stored); // a preset stores nothing
    }

    void networkSourceFormRemembersThePage()
    {
        SettingsSandbox sandbox;
        AddInputProviders providers;
        providers.ndiAvailable = [] { return true; };
        providers.ndiPage = [](QWidget *parent) { return (new FakeSourcePage(parent, "NDI|"))->page(); };
        providers.omtPage = [](QWidget *parent) { return (new FakeSourcePage(parent, "OMT|"))->page(); };
        ProvidersScope scope(providers);
        QSettings().setValue("inputSelect/networkPage", "omt"); // not exactly "OMT": the NDI page
        auto form = makeForm(6);
        auto *group = form->findChild<QButtonGroup *>();
        QCOMPARE(group->checkedId(), 0);
        group->button(1)->click();
        QCOMPARE(QSettings().value("inputSelect/networkPage").toString(), QStringLiteral("OMT"));
        group->button(0)->click();
        QCOMPARE(QSettings().value("inputSelect/networkPage").toString(), QStringLiteral("NDI"));
    }

    void programPagesArePlaced()
    {
        SettingsSandbox sandbox;
        const AddInputProviders previous = setAddInputProviders({});
        installNetworkSourcePages();
        {
            auto form = makeForm(6);
            QVERIFY(form->findChild<OmtSourcePage *>());
            QCOMPARE(form->findChild<NdiSourcePage *>() != nullptr, kelm::ndi::isAvailable());
            QVERIFY(form->description().isEmpty());
        }
        setAddInputProviders(previous);
    }

    void virtualSetForm()
    {
        auto form = makeForm(24);
        auto *sets = child<QListWidget>(form.get(), "virtualSets");
        QVERIFY(sets->count() > 0);
        QVERIFY(form->description().isEmpty());
        const QString id = sets->item(sets->count() - 1)->data(Qt::UserRole).toString();
        form->preset("no.such.set");
        QVERIFY(form->description().isEmpty());
        form->preset(id);
        QCOMPARE(form->description(), "VirtualSet|" + id);
        form->preset("no.such.set");
        QCOMPARE(form->description(), "VirtualSet|" + id);
    }

    void factoryGivesNullForDialogPages()
    {
        for (int type : {0, 1, 3, 13, 14, 15, 16, 23, 29, -1})
            QVERIFY2(!makeForm(type), qPrintable(QString::number(type)));
        for (int type : {2, 4, 5, 6, 7, 9, 10, 17, 19, 24, 25})
            QVERIFY2(makeForm(type), qPrintable(QString::number(type)));
    }

    void choiceButtons()
    {
        QWidget parent;
        auto *row = new QHBoxLayout(&parent);
        QButtonGroup *empty = addChoiceButtons(row, {}, &parent);
        QVERIFY(empty->buttons().isEmpty());
        QCOMPARE(row->count(), 1); // the stretch
        auto *row2 = new QHBoxLayout;
        row->addLayout(row2);
        QButtonGroup *two = addChoiceButtons(row2, {"A", "B"}, &parent);
        QCOMPARE(two->checkedId(), 0);
        QCOMPARE(two->button(1)->width(), 176);
        QVERIFY(two->button(1)->styleSheet().contains("#7132f5"));
        QVERIFY(two->button(1)->styleSheet().contains("#5e2acc"));
    }
};

VASK_TEST_CLASS(FormsTest)
#include "tst_forms.moc"
