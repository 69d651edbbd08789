/*
 * These tests follow an input from the catalogue to the engine. Type numbers lead to names, icons
 * and rows; the dialog turns the fields of a page into a description such as "Video|path";
 * addInputAt() reads that description and puts the new input at a position counted from 1. Secrets
 * travel beside the description through inputSecrets(), not inside it. Recent files live in
 * QSettings, so a test that opens the dialog or touches those lists creates a SettingsSandbox
 * first.
 */
#include "common/enginerig.h"
#include "common/memorysecretstore.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/enginemodule.h"
#include "core/inputkinds.h"
#include "core/inputitem.h"
#include "preset/presetmodule.h"
#include "preset/productiondocument.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/addinputtypes.h"
#include "ui/addinput/inputselectdialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

// Makes a one-byte file. The folders above it come first, because QFile::open() does not create
// them.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Stands in for the title and virtual set areas, whose parsers are modules of their own.
class StandInKindsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;
    QString name() const override { return QStringLiteral("stand-in kinds"); }
    void registerInputKinds(InputKindRegistry &kinds) override
    {
        // One reader serves both type names and sets only the kind and the title. It opens no
        // file, so the one-byte files made by touch() are enough for a title input.
        kinds.addReader({"Title", "VirtualSet"}, [](const AddInputRequest &request, InputItem &item, QString &) {
            if (request.type == QLatin1String("Title"))
                item.type = InputKind::Title;
            else if (request.type == QLatin1String("VirtualSet"))
                item.type = InputKind::VirtualSet;
            else
                return false;
            item.title = request.rest;
            return true;
        });
    }
};

// The titles keep the engine's order, so the first one belongs to input number 1.
QStringList inputTitles(const Engine &engine)
{
    QStringList titles;
    for (const InputItem &input : engine.state().inputs)
        titles << input.title;
    return titles;
}

} // namespace

// The add-input catalogue (names, rows, file kinds, recent lists) and the add-input dialog.
class AddInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The dialogs' device lists stay empty: no test here asks Qt Multimedia.
    void initTestCase()
    {
        ui::AddInputProviders quiet;
        quiet.audioInputs = [] { return QList<ui::AudioInputDevice>(); };
        quiet.cameras = [] { return QList<ui::CameraDevice>(); };
        // setAddInputProviders() returns the set it replaces. It is kept until cleanupTestCase(),
        // which Qt Test runs after the last test, so the replacement covers the whole class and
        // ends with it.
        m_previous = ui::setAddInputProviders(quiet);
    }
    void cleanupTestCase() { ui::setAddInputProviders(std::move(m_previous)); }

    void namesAndRows()
    {
        QCOMPARE(inputTypeName(1), QStringLiteral("비디오"));
        QCOMPARE(inputTypeName(11), QStringLiteral("%1 영상 통화").arg(QCoreApplication::applicationName()));
        // 29 and -1 lie just outside the valid numbers 0 to 28 and give an empty name.
        QVERIFY(inputTypeName(29).isEmpty());
        QVERIFY(inputTypeName(-1).isEmpty());
        const QList<QList<AddInputType>> &groups = inputTypeGroups();
        // An empty group is a separator. Six of the 31 rows are separators, which leaves 25 rows
        // for 29 types, so some rows hold more than one type.
        QCOMPARE(groups.size(), 31);
        QList<int> separators;
        QList<AddInputType> all;
        for (int i = 0; i < groups.size(); ++i) {
            if (groups.at(i).isEmpty())
                separators << i;
            all += groups.at(i);
        }
        QCOMPARE(separators, (QList<int>{6, 11, 16, 19, 23, 28}));
        // Once sorted, the number at index t must be t. The size alone would not show a duplicate
        // that hides a gap: with 4 twice and 5 missing there are still 29 entries, but index 5
        // holds 4.
        std::sort(all.begin(), all.end());
        QCOMPARE(all.size(), 29); // every type in exactly one row
        for (int t = 0; t < 29; ++t)
            QCOMPARE(all.at(t), t);
        // An unknown number draws the same letter icon as Zoom.
        QCOMPARE(inputTypeIcon(29).pixmap(24, 24).toImage(), inputTypeIcon(13).pixmap(24, 24).toImage());
        // Keeps the comparison above from passing for nothing: if all icons were drawn alike, this
        // one would fail.
        QVERIFY(inputTypeIcon(19).pixmap(24, 24).toImage() != inputTypeIcon(13).pixmap(24, 24).toImage());
    }

    void descriptionForFile_data()
    {
        QTest::addColumn<QString>("create"); // relative path of the file (or folder, ending in "/")
        QTest::addColumn<QString>("prefix");
        QTest::addRow("suffix ignores case, path keeps it") << "clips/Intro.MP4" << "Video|";
        QTest::addRow("image") << "a.webp" << "Image|";
        QTest::addRow("audio") << "song.flac" << "AudioFile|";
        // The bar also separates the fields of a description. The path still goes in as it is,
        // without escaping.
        QTest::addRow("name with bar") << "one|two.png" << "Image|";
        // The slash at the end makes the test create a folder. A video suffix is not enough; the
        // path must be a file.
        QTest::addRow("folder named like video") << "dir.mp4/" << "";
        QTest::addRow("unknown suffix") << "voice.opus" << "";
    }

    void descriptionForFile()
    {
        QFETCH(QString, create);
        QFETCH(QString, prefix);
        QTemporaryDir dir;
        const QString path = dir.filePath(create);
        if (create.endsWith('/'))
            QDir().mkpath(path);
        else
            touch(path);
        // An empty prefix marks a path that cannot become an input. The whole result is then
        // empty, not just the part before the bar.
        const QString expected = prefix.isEmpty() ? QString() : prefix + QFileInfo(path).absoluteFilePath();
        QCOMPARE(inputDescriptionForFile(path), expected);
        // A known suffix on a file that does not exist gives nothing either.
        QVERIFY(inputDescriptionForFile(dir.filePath("missing.mp4")).isEmpty());
    }

    void recentListsMoveToFrontAndKeepThirty()
    {
        SettingsSandbox sandbox;
        // The newest entry comes first, so the list reads 3, 2, 1. Remembering 1 again moves it
        // instead of adding it twice, which gives 1, 3, 2.
        for (int i = 1; i <= 3; ++i)
            rememberRecentFile(1, QStringLiteral("/v/%1.mp4").arg(i));
        rememberRecentFile(1, QStringLiteral("/v/1.mp4"));
        QCOMPARE(recentFiles(1), (QStringList{"/v/1.mp4", "/v/3.mp4", "/v/2.mp4"}));
        // 28 more entries make 31, one above the limit. The entry that drops out is 2, not 1,
        // because 1 was moved up before.
        for (int i = 4; i <= 31; ++i)
            rememberRecentFile(1, QStringLiteral("/v/%1.mp4").arg(i));
        QCOMPARE(recentFiles(1).size(), 30);
        QCOMPARE(recentFiles(1).constFirst(), QStringLiteral("/v/31.mp4"));
        QVERIFY(!recentFiles(1).contains(QStringLiteral("/v/2.mp4"))); // the oldest went
        rememberRecentFile(2, QStringLiteral("/v/list")); // no list for this type
        QVERIFY(recentFiles(2).isEmpty());
    }

    void olderRecentLayoutIsMovedOnce()
    {
        SettingsSandbox sandbox;
        {
            // The older keys end in a number, the newer ones in a name. Image has both here, video
            // only the older one.
            QSettings settings;
            settings.setValue("inputSelect/recent0", QStringList{"/old/video.mp4"});
            settings.setValue("inputSelect/recent9", QStringList{"/old/image.png"});
            settings.setValue("inputSelect/recent/image", QStringList{"/new/image.png"});
        }
        // Building the dialog converts the lists. Video takes over its older list; image keeps the
        // newer one and its older list is dropped, not merged. Both numbered keys disappear.
        InputSelectDialog dialog(0, nullptr);
        QSettings settings;
        QCOMPARE(settings.value("inputSelect/recent/video").toStringList(), QStringList{"/old/video.mp4"});
        QCOMPARE(settings.value("inputSelect/recent/image").toStringList(), QStringList{"/new/image.png"});
        QVERIFY(!settings.contains("inputSelect/recent0"));
        QVERIFY(!settings.contains("inputSelect/recent9"));
        QCOMPARE(settings.value("inputSelect/recentVersion").toInt(), 2);
        // The video page shows the moved list.
        QStringList shown;
        // The name "recentList" is used for more than one list, so the first entry of each is
        // collected and the path may turn up in any of them.
        for (QListWidget *list : dialog.findChildren<QListWidget *>("recentList"))
            shown << (list->count() ? list->item(0)->text() : QString());
        QVERIFY(shown.contains("/old/video.mp4"));
    }

    void opensOnVideoAndFollowsThePath()
    {
        SettingsSandbox sandbox;
        QTemporaryDir dir;
        touch(dir.filePath("clip.mp4"));
        // With three inputs the choices are positions 1 to 4, and 4, behind the last input, is
        // chosen at first. OK stays disabled until the page has something to add.
        InputSelectDialog dialog(3, nullptr);
        auto *ok = dialog.findChild<QPushButton *>("okButton");
        QCOMPARE(dialog.currentType(), 1);
        QVERIFY(!ok->isEnabled());
        auto *position = dialog.findChild<QComboBox *>("inputPosition");
        QCOMPARE(position->count(), 4);
        QCOMPARE(dialog.position(), 4);
        QLineEdit *path = nullptr;
        for (QLineEdit *field : dialog.findChildren<QLineEdit *>("pathField")) {
            if (field->isVisibleTo(&dialog) || !path)
                path = field;
        }
        dialog.presetPage(1, dir.filePath("clip.mp4"));
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.inputDescription(), "Video|" + dir.filePath("clip.mp4"));
        // Blanks around the path are removed before the file is looked up, and they do not reach
        // the description.
        dialog.presetPage(1, "  " + dir.filePath("clip.mp4") + "  ");
        QCOMPARE(dialog.inputDescription(), "Video|" + dir.filePath("clip.mp4"));
        // The folder exists, but a video must be a file, so OK is disabled again.
        dialog.presetPage(1, dir.path());
        QVERIFY(!ok->isEnabled());
        dialog.presetPage(1, dir.filePath("gone.mp4"));
        QVERIFY(dialog.inputDescription().isEmpty());
        dialog.accept(); // nothing to add: stays open
        QCOMPARE(dialog.result(), 0);
    }

    void rowWalkSkipsSeparatorsAndZoom_data()
    {
        // `from` is the row selected first, `to` the row asked for next, and `lands` the nearest
        // row that can be selected in the same direction.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("lands");
        QTest::addRow("down over separator") << 5 << 6 << 7;
        QTest::addRow("up over separator") << 7 << 6 << 5;
        // Row 15 is Zoom and row 16 a separator, so one step down from 14 has to pass both.
        QTest::addRow("down over zoom and separator") << 14 << 15 << 17;
        QTest::addRow("up over the last separator") << 29 << 28 << 27;
    }

    void rowWalkSkipsSeparatorsAndZoom()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, lands);
        SettingsSandbox sandbox;
        InputSelectDialog dialog(0, nullptr);
        auto *list = dialog.findChild<QListWidget *>("inputTypes");
        // The first call sets the starting row, the second acts like an arrow key. The direction
        // comes from the row being left: asking for 6 lands on 7 from 5, but on 5 from 7.
        list->setCurrentRow(from);
        list->setCurrentRow(to);
        QCOMPARE(list->currentRow(), lands);
    }

    void selectTypeShowsSubChoices()
    {
        SettingsSandbox sandbox;
        InputSelectDialog dialog(0, nullptr);
        auto *list = dialog.findChild<QListWidget *>("inputTypes");
        // Type 13 is Zoom, which cannot be selected, so the list stays on row 1 and does not go to
        // row 15.
        dialog.selectType(13);
        QCOMPARE(list->currentRow(), 1);
        dialog.selectType(2);
        // A row can hold several types, so the row alone does not tell which is chosen;
        // currentType() is checked beside it.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(dialog.currentType(), 2);
        dialog.selectType(5);
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(dialog.currentType(), 5);
        dialog.selectType(17);
        QCOMPARE(dialog.currentType(), 17);
        // The page starts with a delay of 20, so there is a description and OK is enabled before
        // anything is entered.
        QCOMPARE(dialog.inputDescription(), QStringLiteral("VideoDelay|20")); // never empty
        QVERIFY(dialog.findChild<QPushButton *>("okButton")->isEnabled());
    }

    void colourPage()
    {
        SettingsSandbox sandbox;
        InputSelectDialog dialog(0, nullptr);
        dialog.selectType(23);
        // This one page yields several kinds of description. The mode it starts in gives a plain
        // colour, black until another is picked.
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Colour|#000000"));
        dialog.setColourMode(1);
        QCOMPARE(dialog.inputDescription(), QStringLiteral("ColourBars"));
        dialog.setColourMode(2);
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Blank"));
        // An unknown mode is ignored and mode 2 stays in force.
        dialog.setColourMode(7); // no such mode
        QCOMPARE(dialog.inputDescription(), QStringLiteral("Blank"));
        const graphics::Selection chosen = graphics::defaultSettings();
        // Choosing a graphic overrides the mode, which was still 2, without another call to
        // setColourMode().
        dialog.setGraphic(chosen);
        QVERIFY(dialog.inputDescription().startsWith("Graphic|" + chosen.graphicId + "|"));
    }

    void clearingRecentEntries()
    {
        SettingsSandbox sandbox;
        QSettings().setValue("inputSelect/recent/image", QStringList{"/a.png", "/b.png", "/c.png", "/d.png"});
        {
            InputSelectDialog dialog(0, nullptr);
            dialog.selectType(3);
            QListWidget *recent = nullptr;
            for (QListWidget *list : dialog.findChildren<QListWidget *>("recentList")) {
                // Only the image list was given entries, so a count of 4 tells it from the other
                // lists of the same name.
                if (list->count() == 4)
                    recent = list;
            }
            QVERIFY(recent);
            // Allows two rows to be selected at once. Rows 1 and 3 are "/b.png" and "/d.png",
            // which leaves "/a.png" and "/c.png".
            recent->setSelectionMode(QAbstractItemView::MultiSelection);
            recent->item(1)->setSelected(true);
            recent->item(3)->setSelected(true);
            // The button is looked up from the list's own parent, so that the one on the image
            // page is pressed.
            recent->parentWidget()->findChild<QPushButton *>("clearRecent")->click();
            QCOMPARE(recentFiles(3), (QStringList{"/a.png", "/c.png"}));
            // With nothing selected the same button clears the whole list.
            recent->clearSelection();
            recent->parentWidget()->findChild<QPushButton *>("clearRecent")->click();
            QCOMPARE(recentFiles(3), QStringList());
            // The emptied list is stored as an empty value; the key itself is not removed.
            QVERIFY(QSettings().contains("inputSelect/recent/image"));
        }
    }

    // Every kind the dialog offers, accepted and added at position 2 of a production of three.
    void addsEveryKindAtThePosition_data()
    {
        QTest::addColumn<int>("type");
        // For most pages this is a name below the temporary folder, for others the plain text the
        // page takes. Only for type 2 does the bar separate entries.
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("kind");
        QTest::addRow("video") << 1 << "clip.mp4" << int(InputKind::Video);
        QTest::addRow("video with bar in name") << 1 << "a|b.mp4" << int(InputKind::Video);
        QTest::addRow("image") << 3 << "pic.png" << int(InputKind::Image);
        // A sound file has its own prefix in the description but becomes an input of kind Video.
        QTest::addRow("audio file") << 14 << "song.mp3" << int(InputKind::Video);
        QTest::addRow("list") << 2 << "clip.mp4|song.mp3" << int(InputKind::VideoList);
        QTest::addRow("photos") << 4 << "photos" << int(InputKind::Photos);
        QTest::addRow("image sequence") << 5 << "seq/img0001.png" << int(InputKind::ImageSequence);
        QTest::addRow("web page") << 7 << "example.com/page" << int(InputKind::Browser);
        QTest::addRow("stream") << 9 << "rtsp://cam.example/live" << int(InputKind::Stream);
        QTest::addRow("presentation") << 10 << "deck.pptx" << int(InputKind::PowerPoint);
        QTest::addRow("video delay") << 17 << "7" << int(InputKind::VideoDelay);
        QTest::addRow("title file with bar") << 19 << "lower|third.kelmtitle" << int(InputKind::Title);
        QTest::addRow("colour") << 23 << "" << int(InputKind::Colour);
        QTest::addRow("virtual set") << 24 << "" << int(InputKind::VirtualSet);
        QTest::addRow("display") << 25 << "Display1" << int(InputKind::DesktopCapture);
    }

    void addsEveryKindAtThePosition()
    {
        QFETCH(int, type);
        QFETCH(QString, preset);
        QFETCH(int, kind);
        SettingsSandbox sandbox;
        QTemporaryDir dir;
        // The pages accept only files that exist, so the files of all rows are made for each row.
        // Two names contain a bar, to show that it does not split a path.
        for (const char *file : {"clip.mp4", "a|b.mp4", "pic.png", "song.mp3", "photos/p1.jpg", "seq/img0001.png",
                                 "seq/img0002.png", "deck.pptx", "lower|third.kelmtitle"})
            touch(dir.filePath(file));
        testing::EngineRig rig;
        // Supplies the reader for the Title and VirtualSet descriptions used by two of the rows.
        rig.addModule<StandInKindsModule>();
        rig.addInputs(3, "Input");
        InputSelectDialog dialog(3, nullptr, rig.engine.get());
        dialog.selectType(type);
        QCOMPARE(dialog.currentType(), type);
        // The types listed here take no path. For type 2 the folder is put before each part, so
        // "clip.mp4|song.mp3" becomes two full paths joined by a bar. For the other types it is
        // put once before the whole text, and "a|b.mp4" stays one name.
        const bool isPath = type != 7 && type != 9 && type != 17 && type != 25 && type != 23 && type != 24;
        QStringList parts;
        for (const QString &part : preset.split('|'))
            parts << (isPath && type == 2 ? dir.filePath(part) : part);
        dialog.presetPage(type, type == 2 ? parts.join('|') : isPath ? dir.filePath(preset) : preset);
        // A virtual set is picked from a list on its page, so its preset is empty and the first
        // row is chosen here.
        if (type == 24)
            dialog.findChild<QListWidget *>("virtualSets")->setCurrentRow(0);
        QVERIFY2(!dialog.inputDescription().isEmpty(), qPrintable(QString::number(type)));
        // Index 1 of the box means position 2, between the first and the second input.
        dialog.findChild<QComboBox *>("inputPosition")->setCurrentIndex(1);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const FunctionResult result = addInputAt(*rig.engine, dialog.inputDescription(), dialog.position(),
                                                 dialog.inputSecrets());
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(rig.engine->state().inputs.size(), 4);
        QCOMPARE(rig.engine->state().inputs.at(1).type, kind);
        // The key shows that the input at index 1 is the one just added, and the title check below
        // that "Input 1" was not pushed from the front.
        QCOMPARE(rig.engine->state().inputs.at(1).key, rig.engine->lastAddedInput);
        QCOMPARE(inputTitles(*rig.engine).first(), QStringLiteral("Input 1"));
    }

    void positionAndReplayRules()
    {
        testing::EngineRig rig;
        rig.addInputs(2, "Input");
        QVERIFY(addInputAt(*rig.engine, "Colour|#102030", 3).ok); // N + 1: stays last
        QCOMPARE(rig.engine->state().inputs.at(2).key, rig.engine->lastAddedInput);
        QVERIFY(addInputAt(*rig.engine, "Blank", 1).ok);
        QCOMPARE(rig.engine->state().inputs.at(0).key, rig.engine->lastAddedInput);
        // A refused input must leave the list as it was: the two first inputs, the colour and the
        // blank one make 4.
        const FunctionResult failed = addInputAt(*rig.engine, "Image|/no/such/file.png", 1);
        QVERIFY(!failed.ok);
        QCOMPARE(failed.message, QStringLiteral("Image file not found: /no/such/file.png"));
        QCOMPARE(rig.engine->state().inputs.size(), 4);
    }

    // The passphrase of an SRT stream never enters the description the production keeps.
    void streamSecretGoesToTheInputNotTheDescription()
    {
        testing::EngineRig rig;
        const QString description = "Stream|srt://h.example:9000?mode=caller&latency=200000&pbkeylen=32|SRT (Caller)|300|False|0|True|0";
        // The passphrase contains a bar, which would split the description, and a percent sign,
        // which could be read as an escape in the URL. Passed on its own it arrives unchanged.
        QVERIFY(addInputAt(*rig.engine, description, 1, InputSecrets{"p|ss%word"}).ok);
        const InputItem &input = rig.engine->state().inputs.constFirst();
        QCOMPARE(input.media.srtPassphrase, QStringLiteral("p|ss%word"));
        QVERIFY(!input.media.url.contains("p|ss"));
        // The key length is no secret: it is read from the pbkeylen part of the URL.
        QCOMPARE(input.media.srtKeyLength, 32);
        // Secrets of a kind that keeps none are dropped.
        QVERIFY(addInputAt(*rig.engine, "Blank", 2, InputSecrets{"ignored"}).ok);
        QVERIFY(rig.engine->state().inputs.at(1).media.srtPassphrase.isEmpty());
    }

    // From the stream form to a saved production: the passphrase is in the secret store only.
    void savedStreamKeepsItsPassphraseOutOfTheFile()
    {
        SettingsSandbox sandbox;
        const QDir files(sandbox.path()); // so that filesContaining sees the saved production
        MemorySecretStore secrets;
        testing::EngineRig rig;
        auto &presets = rig.addModule<preset::PresetModule>();
        // Points the module at a store in memory, whose entries can be searched at the end of the
        // test.
        presets.secretStore = &secrets;
        presets.presetsFolder = files.filePath("presets");
        preset::newBlankProduction(*rig.engine);
        const QString passphrase = QStringLiteral("Tr0ub4dor|&3%");
        {
            // The dialog needs the current number of inputs for its positions. It lives only in
            // this block, so when the production is saved the passphrase can come from the
            // engine's input alone.
            InputSelectDialog dialog(int(rig.engine->state().inputs.size()), nullptr, rig.engine.get());
            dialog.selectType(9);
            dialog.findChild<QComboBox *>("streamKind")->setCurrentIndex(6);
            dialog.findChild<QLineEdit *>("srtHost")->setText("h.example");
            dialog.findChild<QSpinBox *>("srtPort")->setValue(9000);
            dialog.findChild<QLineEdit *>("srtPassphrase")->setText(passphrase);
            dialog.findChild<QLineEdit *>("srtStreamId")->setText("room|1");
            QVERIFY(!dialog.inputDescription().isEmpty());
            // Looks for a part without special characters. Escaping could change the bar or the
            // percent sign, and a search for the full text would then miss a leaked passphrase.
            QVERIFY(!dialog.inputDescription().contains("Tr0ub4dor"));
            const FunctionResult added = addInputAt(*rig.engine, dialog.inputDescription(), dialog.position(),
                                                    dialog.inputSecrets());
            QVERIFY2(added.ok, qPrintable(added.message));
        }
        const InputItem &input = *rig.engine->findInput(rig.engine->lastAddedInput);
        QCOMPARE(input.type, int(InputKind::Stream));
        QCOMPARE(input.media.srtPassphrase, passphrase);
        QCOMPARE(input.media.srtStreamId, QStringLiteral("room|1"));
        QCOMPARE(input.media.srtPort, 9000);
        const FunctionResult saved = rig.call("SavePreset", {}, files.filePath("show.vask"), {}, {}, {}, OriginUser);
        QVERIFY2(saved.ok, qPrintable(saved.message));
        // The saved file must exist before the search below, or finding nothing in it would prove
        // nothing.
        QVERIFY(QFileInfo(files.filePath("show.vask")).isFile());
        QVERIFY(sandbox.filesContaining("Tr0ub4dor").isEmpty());
        bool stored = false;
        // The name under which the passphrase is stored does not matter here: one entry with
        // exactly its UTF-8 bytes is enough.
        for (const QByteArray &value : secrets.entries)
            stored = stored || value == passphrase.toUtf8();
        QVERIFY(stored);
    }

private:
    ui::AddInputProviders m_previous;
};

VASK_TEST_CLASS(AddInputTest)
#include "tst_addinput.moc"
