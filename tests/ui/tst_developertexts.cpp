// No text meant for the program's developers reaches the operator: no build steps, milestones or
// "not implemented" notes in the texts, tool tips and menus of the main window and the windows
// it opens, nor in any text literal of the program's sources.
#include "common/testmain.h"
#include "inputbarrig.h"
#include "tst_inputmenus_rig.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputselectdialog.h"
#include "ui/inputmenus/tilemenus.h"
#include "ui/inputsettings/inputsettingsdialog.h"
#include "ui/monitor/monitorview.h"
#include "ui/notavailable.h"
#include "ui/settings/settingsdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

using namespace kelm;
using namespace commandstest;
using inputbartest::InputBarRig;

namespace {

const QRegularExpression &developerText()
{
    static const QRegularExpression pattern(
        QStringLiteral("(?<![–~-])\\d\\s*단계|다음 단계|마일스톤|구현되지 않|구현합니다|^(.*: )?준비 중$|phase \\d|not implemented yet"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Every text a widget tree shows or tells: labels, button and entry texts, tool tips, titles,
// list and box items, and the actions of its menus.
void collectWidgetTexts(const QWidget *root, QStringList &texts);

void collectMenuTexts(const QMenu *menu, QStringList &texts)
{
    if (!menu)
        return;
    texts << menu->title() << menu->toolTip();
    for (const QAction *action : menu->actions()) {
        texts << action->text() << action->toolTip() << action->statusTip();
        collectMenuTexts(action->menu(), texts);
    }
}

void collectOneWidget(const QWidget *widget, QStringList &texts)
{
    texts << widget->toolTip() << widget->windowTitle() << widget->statusTip();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        texts << label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        texts << button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        texts << edit->placeholderText();
    if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i) << box->itemData(i, Qt::ToolTipRole).toString();
    }
    if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text() << list->item(i)->toolTip();
    }
    for (const QAction *action : widget->actions()) {
        texts << action->text() << action->toolTip();
        collectMenuTexts(action->menu(), texts);
    }
    if (const auto *menu = qobject_cast<const QMenu *>(widget))
        collectMenuTexts(menu, texts);
}

void collectWidgetTexts(const QWidget *root, QStringList &texts)
{
    collectOneWidget(root, texts);
    for (const QWidget *child : root->findChildren<QWidget *>())
        collectOneWidget(child, texts);
}

QStringList offending(const QStringList &texts)
{
    QStringList found;
    for (const QString &text : texts) {
        if (developerText().match(text).hasMatch() && !found.contains(text))
            found << text;
    }
    return found;
}

// Runs a window operation that blocks in a menu's exec and collects the menu's texts.
void collectPoppedMenu(const std::function<void()> &open, QStringList &texts)
{
    whenModalOpens([&texts](QWidget *popup) {
        collectWidgetTexts(popup, texts);
        popup->close();
    });
    open();
}

} // namespace

class DeveloperTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The dialogs' device lists stay empty: no test here asks Qt Multimedia, whose sound
    // service would stay unconnected for the later tests that start a sound server.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ui::AddInputProviders quiet;
        quiet.audioInputs = [] { return QList<ui::AudioInputDevice>(); };
        quiet.cameras = [] { return QList<ui::CameraDevice>(); };
        m_previous = ui::setAddInputProviders(quiet);
    }
    void cleanupTestCase() { ui::setAddInputProviders(std::move(m_previous)); }

    // The pattern is what the rest relies on: it must catch the kinds of text that reached the
    // screen and pass the operator's own.
    void patternCatchesDeveloperTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("developer");
        QTest::addRow("build step") << "목록 입력은 2단계에서 구현합니다." << true;
        QTest::addRow("next step") << "MultiView · Mix · 입력 (다음 단계)" << true;
        QTest::addRow("milestone") << "파형: 아직 구현되지 않았습니다 (다음 마일스톤)" << true;
        QTest::addRow("step in brackets") << "GO 동작 = 단축키일 때 단축키 지정 (3단계)" << true;
        QTest::addRow("in preparation") << "준비 중" << true;
        QTest::addRow("named, in preparation") << "Zoom: 준비 중" << true;
        QTest::addRow("engine phase") << "Triggers are not implemented yet (phase 3)." << true;
        QTest::addRow("splash step") << "렌더러 준비 중…" << false;
        QTest::addRow("not in this version") << ui::notAvailableText(QStringLiteral("Zoom")) << false;
        QTest::addRow("quality steps") << "비디오 품질 (Mbps / ProRes 단계)" << false;
        QTest::addRow("a range of steps") << "날짜가 있는 3–6단계 경과" << false;
    }
    void patternCatchesDeveloperTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, developer);
        QCOMPARE(developerText().match(text).hasMatch(), developer);
    }

    void mainWindowAndItsMenus()
    {
        WindowRig rig;
        rig.main().resize(1600, 900);
        rig.main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.main()));
        QStringList texts;
        collectWidgetTexts(&rig.main(), texts);
        collectPoppedMenu([&rig] { rig.main().showAddInputMenu(); }, texts);
        collectPoppedMenu([&rig] { rig.main().showFullscreenMenu(); }, texts);
        collectPoppedMenu([&rig] { rig.main().showRecordingMenu(); }, texts);
        collectPoppedMenu([&rig] { rig.main().showSettingsPageMenu(); }, texts);
        collectPoppedMenu([&rig] { rig.main().showToolsMenu(); }, texts);
        // The notices of the monitors' icons and of the panels.
        auto *preview = rig.main().findChild<ui::MonitorView *>(QStringLiteral("previewMonitor"));
        QTest::mouseClick(preview, Qt::LeftButton, {}, preview->headerIconRect(QStringLiteral("waveform")).center());
        texts << rig.statusMessage();
        rig.main().showAudioEngineDialog();
        texts << rig.statusMessage();
        rig.main().showStreamLog(0);
        texts << rig.statusMessage();
        QVERIFY(texts.size() > 100);
        QCOMPARE(offending(texts), QStringList());
    }

    void inputMenusOfEveryKind()
    {
        InputBarRig rig(1);
        QStringList texts;
        for (int kind = 0; kind <= 29; ++kind) {
            rig.rig.input(1).type = kind;
            rig.rig.input(1).media.set = QStringLiteral("vask.studio");
            QMenu *picture = ui::buildPictureMenu(&rig.host, rig.engine(), rig.rig.input(1), true);
            if (picture)
                collectWidgetTexts(picture, texts);
            delete picture;
            QMenu *tile = ui::buildTileMenu(&rig.host, rig.engine(), rig.rig.key(1));
            collectWidgetTexts(tile, texts);
            delete tile;
        }
        QCOMPARE(offending(texts), QStringList());
    }

    // Every page of the add-input dialog, the input settings of several kinds and the settings.
    void windowsTheMainWindowOpens()
    {
        SettingsSandbox sandbox;
        monitortest::MonitorRig rig;
        QStringList texts;
        {
            ui::InputSelectDialog dialog(3, nullptr, rig.engine.get());
            for (int type = 0; type < ui::kAddInputTypeCount; ++type)
                dialog.selectType(type);
            collectWidgetTexts(&dialog, texts);
        }
        for (int kind : {int(InputKind::Colour), int(InputKind::NewsBar), int(InputKind::Graphic),
                         int(InputKind::VideoCall), int(InputKind::Video)}) {
            rig.input(1).type = kind;
            ui::InputSettingsDialog dialog(*rig.engine, rig.cache.get(), rig.key(1));
            collectWidgetTexts(&dialog, texts);
        }
        {
            ui::SettingsDialog dialog(Settings(), *rig.engine);
            collectWidgetTexts(&dialog, texts);
        }
        QCOMPARE(offending(texts), QStringList());
    }

    // The texts of the program's sources, so a new one is caught before anyone opens its window.
    void noSourceLiteralIsADeveloperText()
    {
        // A double-quoted text with its escapes.
        static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
        QStringList found;
        int files = 0;
        QDirIterator it(QStringLiteral(VASK_APP_SOURCES), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            int number = 0;
            for (const QByteArray &line : file.readAll().split('\n')) {
                ++number;
                const QString text = QString::fromUtf8(line);
                if (text.trimmed().startsWith(QLatin1String("//")))
                    continue;
                for (auto match = literal.globalMatch(text); match.hasNext();) {
                    const QString value = match.next().captured(1);
                    if (developerText().match(value).hasMatch())
                        found << QStringLiteral("%1:%2: %3").arg(path.section(QLatin1Char('/'), -3)).arg(number).arg(value);
                }
            }
        }
        QVERIFY(files > 500);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

private:
    ui::AddInputProviders m_previous;
};

VASK_TEST_CLASS(DeveloperTextsTest)
#include "tst_developertexts.moc"
