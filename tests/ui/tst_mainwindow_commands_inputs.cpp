/*
 * Adds inputs the way an operator does, by dropping files on the window and by picking from the
 * add menu. Dropped files travel as local URLs in a QMimeData, are sorted by extension into video,
 * image, audio or unsupported, and become inputs in the order they were dropped. The tests check
 * the resulting inputs together with the report text, which counts what was added and skipped.
 * Menu entries are followed as far as the function call that reaches the engine.
 */
#include "common/testmain.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/main/dropinputs.h"
#include "ui/notavailable.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace kelm;
using namespace commandstest;

namespace {

// Creates the file with a single character in it, so a recognised type comes from the name and not
// from the content. Returning the path lets calls be nested in a list.
QString touch(const QString &path)
{
    SettingsSandbox::writeText(path, "x");
    return path;
}

// The caller owns the result; the tests hold it in a unique_ptr that outlives the drop or event
// using it.
QMimeData *filesMime(const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

} // namespace

// Inputs added from dropped files and from the add menu.
class MainWindowAddInputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void dropAddsMediaAndCountsTheRest()
    {
        WindowRig rig;
        const QString dir = rig.sandbox.path();
        // The unsupported file sits between the two media files, so the test also shows that a
        // skip does not end the loop. The capital .MOV must be accepted like lower case.
        std::unique_ptr<QMimeData> mime(
            filesMime({touch(dir + "/one.mp4"), touch(dir + "/notes.txt"), touch(dir + "/two.MOV")}));
        // The rig starts with inputs of its own, so new ones are found relative to this count.
        const int before = rig.engineRig.state().inputs.size();
        const QString report = rig.main().addDroppedInputs(mime.get());
        QCOMPARE(report, QStringLiteral("입력 2개를 추가했습니다 (지원하지 않는 파일 1개는 건너뜀)"));
        QCOMPARE(rig.statusMessage(), report);
        const auto &inputs = rig.engineRig.state().inputs;
        QCOMPARE(inputs.size(), before + 2);
        QCOMPARE(inputs.at(before).file, dir + "/one.mp4");
        QCOMPARE(inputs.at(before + 1).file, dir + "/two.MOV");
    }

    // A "|" in a file name stays part of the path: it can add no field.
    void barInAFileNameStaysInThePath()
    {
        WindowRig rig;
        // Input values are written as fields joined by "|". Were the name split there, Loop=True
        // would become a setting, so the full path and a false loop flag are both checked.
        const QString path = touch(rig.sandbox.path() + "/clip|Loop=True|x.mp4");
        std::unique_ptr<QMimeData> mime(filesMime({path}));
        QCOMPARE(rig.main().addDroppedInputs(mime.get()), QStringLiteral("입력 1개를 추가했습니다"));
        QCOMPARE(rig.engineRig.state().inputs.last().file, path);
        QVERIFY(!rig.engineRig.state().inputs.last().loop);
    }

    // An empty type stands for an unsupported extension, including a file without one; letter case
    // is ignored.
    void extensionKinds_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("type");
        QTest::addRow("video") << "mkv" << "Video";
        QTest::addRow("capitals") << "MP4" << "Video";
        QTest::addRow("image") << "Webp" << "Image";
        QTest::addRow("audio") << "flac" << "AudioFile";
        QTest::addRow("text") << "txt" << "";
        QTest::addRow("none") << "" << "";
    }

    void extensionKinds()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, type);
        QCOMPARE(ui::inputTypeForExtension(suffix), type);
    }

    void unsupportedDragIsRefused()
    {
        WindowRig rig;
        std::unique_ptr<QMimeData> text(filesMime({touch(rig.sandbox.path() + "/a.txt")}));
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, text.get(), Qt::LeftButton, Qt::NoModifier);
        // Clearing the flag first means an accepted event further down must have been accepted by
        // the window itself.
        refused.setAccepted(false);
        QCoreApplication::sendEvent(&rig.main(), &refused);
        QVERIFY(!refused.isAccepted());
        std::unique_ptr<QMimeData> video(filesMime({touch(rig.sandbox.path() + "/a.mp4")}));
        QDragEnterEvent taken(QPoint(10, 10), Qt::CopyAction, video.get(), Qt::LeftButton, Qt::NoModifier);
        taken.setAccepted(false);
        QCoreApplication::sendEvent(&rig.main(), &taken);
        QVERIFY(taken.isAccepted());
    }

    // The arguments are the added count, the skipped count and the failure text. A zero skip count
    // and an empty failure leave their parts out, while zero added inputs are still reported.
    void reportNamesTheFirstFailure()
    {
        QCOMPARE(ui::dropReport(1, 0, QStringLiteral("Too many inputs.")),
                 QStringLiteral("입력 1개를 추가했습니다 — 실패: Too many inputs."));
        QCOMPARE(ui::dropReport(0, 0, QString()), QStringLiteral("입력 0개를 추가했습니다"));
    }

    void addMenuRunsItsEntries()
    {
        WindowRig rig;
        QStringList disabled;
        // Runs while the menu is open: gathers the disabled entries, triggers one enabled entry
        // and closes the menu. The checks after showAddInputMenu rely on this having finished.
        whenModalOpens([&disabled](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            QVERIFY(menu);
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator() && !action->isEnabled()) {
                    // A disabled entry must tell the operator why through its tooltip.
                    QCOMPARE(action->toolTip(), ui::notAvailableText());
                    disabled << action->text();
                }
            }
            for (QAction *action : menu->actions()) {
                if (action->text() == QStringLiteral("컬러 바"))
                    menu->setActiveAction(action), action->trigger();
            }
            menu->close();
        });
        rig.main().showAddInputMenu();
        // The list is in menu order, so moving a disabled entry or enabling one changes the
        // expected value.
        QCOMPARE(disabled, QStringList({"Zoom", "댓글...", "출력", "미리보기"}));
        QCOMPARE(rig.callNames(), QStringList{"AddInput"});
        QCOMPARE(rig.calls.at(0).value, QStringLiteral("ColourBars"));
    }
};

VASK_TEST_CLASS(MainWindowAddInputsTest)
#include "tst_mainwindow_commands_inputs.moc"
