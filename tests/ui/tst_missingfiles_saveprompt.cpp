/*
 * Checks that starting a new preset asks first once something has changed. The rig records the
 * engine functions called, so the answer is judged by whether NewPreset follows AddInput.
 */
#include "common/testmain.h"
#include "tst_mainwindow_commands_rig.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

using namespace kelm;
using commandstest::whenModalOpens;
using commandstest::WindowRig;

// The main window asks before a production with unsaved changes is replaced.
class SavePromptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newPresetAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("after");
        QTest::addRow("cancel keeps the production") << "취소" << QStringList{"AddInput"};
        QTest::addRow("do not save replaces it") << "저장 안 함" << QStringList{"AddInput", "NewPreset"};
    }
    void newPresetAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, after);
        WindowRig rig;
        rig.main().newPreset(); // nothing changed yet: no question
        QCOMPARE(rig.callNames(), QStringList{"NewPreset"});
        // Drops the first NewPreset, so a cancelled second one leaves only AddInput in the list.
        rig.calls.clear();
        // Adding an input counts as an unsaved change, which makes the next newPreset() ask.
        QVERIFY(rig.engine().executeFunction("AddInput", {}, "Colour|#102030", {}, {}, {}, OriginUser).ok);
        QString asked;
        // Registered before newPreset(), which does not return while the question is open.
        whenModalOpens([&asked, answer](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            asked = box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
        rig.main().newPreset();
        QCOMPARE(asked, QStringLiteral("새 프리셋의 변경 내용을 저장할까요?"));
        QCOMPARE(rig.callNames(), after);
    }
};

VASK_TEST_CLASS(SavePromptTest)
#include "tst_missingfiles_saveprompt.moc"
