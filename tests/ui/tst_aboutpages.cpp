// The about, decoders and performance pages on their own: load and store round trips with the
// values the pages cannot show, the advanced block, the component list with its licence texts,
// and the file association box in temporary XDG folders.
#include "common/testmain.h"

#include "core/settings.h"
#include "ui/settings/aboutsettingspage.h"
#include "ui/settings/componentlist.h"
#include "ui/settings/decoderssettingspage.h"
#include "ui/settings/fileassociationbox.h"
#include "ui/settings/performancesettingspage.h"
#include "ui/settings/settingspages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

// Settings travel one way at a time: loadFrom() fills the widgets from a Settings object,
// storeInto() writes the widgets back into another. A value that a widget cannot hold is therefore
// replaced on the way through, and the tests pin down by what. Widgets are found by object name,
// so a renamed object shows up at run time, not when compiling.
class AboutPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodersRoundTrip()
    {
        ui::DecodersSettingsPage page;
        // Loading default settings makes the page show its defaults. `stored` starts with
        // "Discard", so the "Blend" checked below must have been written by storeInto().
        page.loadFrom(Settings());
        Settings stored;
        stored.decodersDeinterlaceCamera = QStringLiteral("Discard");
        page.storeInto(stored);
        QCOMPARE(stored.decodersDeinterlaceCamera, QStringLiteral("Blend"));
        QCOMPARE(stored.decodersFfmpegExtensions, QStringLiteral("*.mov,*.qt,*.mxf,*.mp4"));

        // A value missing from its combo box falls back on load, and the fallback need not be the
        // default: "blend" ends as "None" although the default is "Blend", and "LAV" ends as
        // "Auto". "Discard" is an item of the playback box and survives.
        Settings odd;
        odd.decodersDeinterlaceCamera = QStringLiteral("blend"); // other case: not an item
        odd.decodersDeinterlacePlayback = QStringLiteral("Discard");
        odd.decodersX264Video = QStringLiteral("LAV");
        // Only the outer blanks are trimmed; the one after the comma is kept, so the field is
        // treated as one text and not as a list of patterns.
        odd.decodersFfmpegExtensions = QStringLiteral("  *.mkv, *.ts  ");
        odd.decodersUseDeinterlacing = true;
        page.loadFrom(odd);
        Settings out;
        page.storeInto(out);
        QCOMPARE(out.decodersDeinterlaceCamera, QStringLiteral("None"));
        QCOMPARE(out.decodersDeinterlacePlayback, QStringLiteral("Discard"));
        QCOMPARE(out.decodersX264Video, QStringLiteral("Auto"));
        QCOMPARE(out.decodersFfmpegExtensions, QStringLiteral("*.mkv, *.ts"));
        QVERIFY(out.decodersUseDeinterlacing); // disabled, but carried through
    }

    void performanceRoundTrip()
    {
        // The renderer text is shared by all pages and read while a page is built, so it is
        // emptied before the constructor runs; text left by another test would add a second
        // adapter entry.
        ui::setRendererInUseText(QString());
        ui::PerformanceSettingsPage page;
        QCOMPARE(page.findChild<QLineEdit *>("rendererInUse")->text(), QStringLiteral("사용 중: (렌더러 정보 없음)"));
        QCOMPARE(page.findChild<QComboBox *>("renderAdapter")->count(), 1);

        // Several of these values do not fit the page: the unknown adapter becomes "Default", a
        // skip of 3 becomes 0, 250000 is capped at 100000, and "high" becomes "Normal" because
        // case counts.
        Settings in;
        in.performanceRenderAdapter = QStringLiteral("Other GPU");
        in.performancePreviewSkip = 3;
        in.performanceClockAdjustMs = 250000;
        in.ndiExtraIps = QStringLiteral("  10.0.0.5, 10.0.0.6 ");
        in.performancePriority = QStringLiteral("high");
        in.performanceGpuCpuAlerts = true;
        in.performanceYuvRange = false;
        in.performanceFeim = true;
        in.performanceDisplayMethod = QStringLiteral("Smooth");
        page.loadFrom(in);
        Settings out;
        // A start value of 7 shows that the 0 expected below is written by the page.
        out.performancePreviewSkip = 7;
        page.storeInto(out);
        QCOMPARE(out.performanceRenderAdapter, QStringLiteral("Default"));
        QCOMPARE(out.performancePreviewSkip, 0);
        QCOMPARE(out.performanceClockAdjustMs, 100000);
        QCOMPARE(out.ndiExtraIps, QStringLiteral("10.0.0.5, 10.0.0.6"));
        QCOMPARE(out.performancePriority, QStringLiteral("Normal"));
        QVERIFY(out.performanceGpuCpuAlerts);
        QVERIFY(!out.performanceYuvRange);
        QVERIFY(out.performanceFeim);
        // Not set in `in`: switching on its neighbours must leave it off.
        QVERIFY(!out.performanceOptimus);
        QCOMPARE(out.performanceDisplayMethod, QStringLiteral("Smooth"));

        // The counterpart with values the page does have: "High" and 5 come back unchanged. Page
        // and target are reused, so a second load must also replace the fallbacks of the first.
        in.performancePriority = QStringLiteral("High");
        in.performancePreviewSkip = 5;
        page.loadFrom(in);
        page.storeInto(out);
        QCOMPARE(out.performancePriority, QStringLiteral("High"));
        QCOMPARE(out.performancePreviewSkip, 5);
    }

    // Labels and fields of rows 12 to 17, ten check boxes and the note; the adapter of the
    // renderer text is offered after "Default".
    void performanceAdvancedBlock()
    {
        // Set before the page is built and emptied right after. The adapter entry checked below is
        // still there, so the page keeps what it read in its constructor.
        ui::setRendererInUseText(QStringLiteral("사용 중: Vulkan / llvmpipe (512 MB)"));
        ui::PerformanceSettingsPage page;
        ui::setRendererInUseText(QString());
        const QList<QWidget *> advanced = page.advancedWidgets();
        // Six rows with a label and a field each give 12; with the check boxes and the note that
        // makes 23. Adding a row to the block changes this sum.
        QCOMPARE(advanced.size(), 12 + 10 + 1);
        QVERIFY(advanced.contains(page.findChild<QComboBox *>("priority")));
        QVERIFY(!advanced.contains(page.findChild<QLineEdit *>("ndiGroups")));
        auto *adapters = page.findChild<QComboBox *>("renderAdapter");
        // The part before the adapter's name is cut off. A stored adapter must equal this item
        // text to be selected again; "Other GPU" in the test above does not and is lost.
        QCOMPARE(adapters->itemText(1), QStringLiteral("Vulkan / llvmpipe (512 MB)"));
        Settings in;
        in.performanceRenderAdapter = QStringLiteral("Vulkan / llvmpipe (512 MB)");
        page.loadFrom(in);
        Settings out;
        page.storeInto(out);
        QCOMPARE(out.performanceRenderAdapter, in.performanceRenderAdapter);
    }

    void componentsAndLicences()
    {
        ui::AboutSettingsPage page;
        const QList<ui::OpenSourceComponent> components = ui::openSourceComponents();
        auto *list = page.findChild<QListWidget *>("componentList");
        QCOMPARE(list->count(), components.size());
        // The first row is selected from the start, so the description and licence texts below are
        // filled without a click.
        QCOMPARE(list->currentRow(), 0);
        // qVersion() gives the version of the Qt library loaded at run time, which can differ from
        // the one compiled against.
        QCOMPARE(list->item(0)->text(), QStringLiteral("Qt %1 — LGPL v3").arg(QString::fromLatin1(qVersion())));
        QCOMPARE(page.findChild<QLabel *>("componentDetail")->text(), components.first().description);
        const QString qtLicences = page.findChild<QPlainTextEdit *>("licenceText")->toPlainText();
        // Qt's two licence texts are joined by this line. A position above 0 means that it was
        // found and that text stands before it. The second search cannot match the LGPL title,
        // where "LESSER" follows "GNU".
        const qsizetype separator = qtLicences.indexOf("\n\n----------\n\n");
        QVERIFY(separator > 0);
        QVERIFY(qtLicences.left(separator).contains("GNU LESSER GENERAL PUBLIC LICENSE"));
        QVERIFY(qtLicences.mid(separator).contains("GNU GENERAL PUBLIC LICENSE"));
        QVERIFY(page.findChild<QLabel *>("aboutTitle")->text().startsWith("<b>" + QCoreApplication::applicationName()));

        // Every licence text the list names is compiled in; a missing one is named, never fatal.
        for (const ui::OpenSourceComponent &component : components) {
            for (const QString &file : component.licenceFiles)
                QVERIFY2(QFile(file).size() > 0 || QFile(file).open(QIODevice::ReadOnly), qPrintable(file));
        }
        // Two cases without a text get different messages: a listed file that cannot be found is
        // named by its path, while an empty list means that there is no separate file.
        ui::OpenSourceComponent missing{"x", "1", "MIT", {":/licenses/none.txt"}, QString()};
        QCOMPARE(ui::licenceTexts(missing), QStringLiteral("(라이선스 파일을 찾을 수 없음: :/licenses/none.txt)"));
        missing.licenceFiles.clear();
        QCOMPARE(ui::licenceTexts(missing), QStringLiteral("운영체제 구성요소: 별도 라이선스 파일 없음"));

        // The copy under test was not installed: the association box shows.
        QVERIFY(page.findChild<ui::FileAssociationBox *>("fileAssociationBox"));
        Settings in;
        in.updateCheckOnStartup = false;
        page.loadFrom(in);
        Settings out;
        page.storeInto(out);
        QVERIFY(!out.updateCheckOnStartup);
    }

    // Register and remove through the box: the state text and the one button follow.
    void fileAssociationBox()
    {
        QTemporaryDir home;
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // Both folders are redirected before the box is built, so registering leaves the real
        // desktop settings of the user alone.
        qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
        {
            ui::FileAssociationBox box;
            // isVisible() is true only if the parent is shown too; without this call the button
            // checks would fail.
            box.show();
            auto *state = box.findChild<QLabel *>("fileAssociationState");
            auto *add = box.findChild<QPushButton *>("registerVask");
            auto *remove = box.findChild<QPushButton *>("unregisterVask");
            QVERIFY(state->text().startsWith("설치하지 않은 복사본이라"));
            QVERIFY(add->isVisible() && !remove->isVisible());
            // Building and showing the box writes nothing.
            QVERIFY(!QDir(home.filePath("data")).exists());

            add->click();
            QCOMPARE(state->text(), QStringLiteral("이 PC에서 .vask 파일은 이 VASK(%1)로 열립니다.")
                                        .arg(QCoreApplication::applicationFilePath()));
            QVERIFY(!add->isVisible() && remove->isVisible());

            // The desktop's own choice of another program shows beside the state.
            QFile apps(home.filePath("config/mimeapps.list"));
            // mimeapps.list holds the user's default program for a MIME type. It is changed behind
            // the box's back here, so the box has to be told with refresh().
            QVERIFY(apps.open(QIODevice::WriteOnly));
            apps.write("[Default Applications]\napplication/x-vask-preset=other.desktop;\n");
            apps.close();
            box.refresh();
            // The other program adds a second line to the state text, and the register button
            // returns so that the user can take the type back.
            QVERIFY2(state->text().contains("\n파일 관리자에서 .vask 파일을 다른 앱으로"), qPrintable(state->text()));
            QVERIFY(add->isVisible());

            // Opening with WriteOnly empties the file first, so this entry replaces the other
            // program's.
            QVERIFY(apps.open(QIODevice::WriteOnly));
            apps.write("[Default Applications]\napplication/x-vask-preset=vask-preset.desktop;\n");
            apps.close();
            box.refresh();
            remove->click();
            QVERIFY(state->text().startsWith("설치하지 않은 복사본이라"));
            QVERIFY(!QFile::exists(home.filePath("data/applications/vask-preset.desktop")));
        }
        qputenv("XDG_DATA_HOME", oldData);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
};

VASK_TEST_CLASS(AboutPagesTest)
#include "tst_aboutpages.moc"
