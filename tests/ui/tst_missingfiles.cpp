/*
 * Checks how moved media files are found again and how the question about unsaved changes is
 * answered. MovedProduction writes real pictures to a temporary folder and collects the entries
 * whose saved paths lead nowhere. The dialog works on that list through a pointer, so the tests
 * compare both its table and the list itself. Modal dialogs block the call that opens them, so
 * each answer is registered before the click or call that needs it.
 */
#include "common/modalanswer.h"
#include "common/testmain.h"
#include "preset/missingfiles.h"
#include "ui/inputbar/savechanges.h"
#include "ui/main/missingfilesdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace kelm;
using namespace kelm::ui;

namespace {

// An empty path cancels the dialog; otherwise the file is chosen and the dialog accepted.
void chooseInFileDialog(QFileDialog *dialog, const QString &path)
{
    if (!path.isEmpty()) {
        dialog->selectNameFilter(dialog->nameFilters().constLast()); // any file, as for another name
        // The folder is set first because selectFile() is then given only the name within it.
        dialog->setDirectory(QFileInfo(path).path());
        dialog->selectFile(QFileInfo(path).fileName());
        // QFileDialog::accept() is protected, while the one in QDialog is public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(dialog)->accept();
    } else {
        dialog->reject();
    }
}

// A production whose three pictures were saved under "shoot" and now lie in "moved"; a fourth
// file, "other.png", lies elsewhere under that name.
struct MovedProduction
{
    // Removes the folder and its pictures when the production is destroyed, so paths taken from it
    // are good only as long as the object lives.
    QTemporaryDir dir;
    QList<preset::MissingFile> files;

    MovedProduction()
    {
        QDir(dir.path()).mkpath(QStringLiteral("moved"));
        QDir(dir.path()).mkpath(QStringLiteral("elsewhere"));
        preset::PresetDocument document;
        const QStringList names{"logo.png", "bug.png", "lower.png"};
        for (const QString &name : names) {
            InputItem input;
            input.key = QUuid::createUuid();
            input.type = InputKind::Image;
            input.title = name.section(QLatin1Char('.'), 0, 0);
            // The "shoot" folder is never created, so all three paths point to nothing and count
            // as missing.
            input.file = dir.filePath(QStringLiteral("shoot/") + name);
            document.inputs << input;
            QImage(4, 4, QImage::Format_RGB32).save(moved(name));
        }
        QImage(4, 4, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("elsewhere/other.png")));
        files = preset::collectMissingFiles(document);
    }

    QString moved(const QString &name) const { return dir.filePath(QStringLiteral("moved/") + name); }
};

// Column 1 holds the path and column 2 the state, "없음" for missing or "찾음" for found.
QStringList column(const MissingFilesDialog &dialog, int c)
{
    const auto *table = dialog.findChild<QTableWidget *>();
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, c)->text();
    return texts;
}

// The text must match exactly, and without a match the result is null, which most callers use
// unchecked.
QPushButton *button(const MissingFilesDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

// Finding moved media files of a production one by one or in a folder, and the question
// before unsaved changes are dropped.
class MissingFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneFoundFileRelinksItsNeighbours()
    {
        MovedProduction p;
        QCOMPARE(p.files.size(), 3);
        // The dialog keeps working on this list, so the production is declared first and outlives
        // it.
        MissingFilesDialog dialog(&p.files);
        QCOMPARE(column(dialog, 2), (QStringList{"없음", "없음", "없음"}));
        QCOMPARE(dialog.findChild<QTableWidget *>()->item(0, 0)->foreground().color(), QColor(224, 80, 80));
        // No current row: "파일 찾기..." works on the first entry.
        QString caption;
        kelm::testing::answerNextModal<QFileDialog>([&p, &caption](QFileDialog *modal) {
            caption = modal->windowTitle();
            chooseInFileDialog(modal, p.moved(QStringLiteral("logo.png")));
        });
        button(dialog, QStringLiteral("파일 찾기..."))->click();
        QCOMPARE(caption, QStringLiteral("logo.png 찾기"));
        // Only logo.png was chosen, but bug.png and lower.png lie in the same folder under their
        // saved names and are found along with it.
        QCOMPARE(column(dialog, 2), (QStringList{"찾음", "찾음", "찾음"}));
        // The table shows the path with the platform's separators, while replacementPath keeps
        // forward slashes.
        QCOMPARE(column(dialog, 1).at(1), QDir::toNativeSeparators(p.moved(QStringLiteral("bug.png"))));
        QCOMPARE(dialog.findChild<QTableWidget *>()->item(2, 1)->foreground().color(), QColor(92, 192, 92));
        QCOMPARE(p.files.at(2).replacementPath, p.moved(QStringLiteral("lower.png")));
    }

    void folderSearchKeepsChosenReplacements()
    {
        MovedProduction p;
        MissingFilesDialog dialog(&p.files);
        // The second entry gets a file of another name, by a double click on its row.
        kelm::testing::answerNextModal<QFileDialog>([&p](QFileDialog *modal) {
            chooseInFileDialog(modal, p.dir.filePath(QStringLiteral("elsewhere/other.png")));
        });
        auto *table = dialog.findChild<QTableWidget *>();
        emit table->cellDoubleClicked(1, 2);
        // The folder of other.png has no logo.png or lower.png, so the two neighbours stay
        // missing.
        QCOMPARE(column(dialog, 2), (QStringList{"없음", "찾음", "없음"}));
        // The folder holds a bug.png too, but the chosen replacement stays.
        QCOMPARE(dialog.searchFolder(p.dir.filePath(QStringLiteral("moved"))), 2);
        // The search returned 2, not 3: it counts the entries it newly found and leaves out the
        // one that already had a replacement.
        QCOMPARE(column(dialog, 2), (QStringList{"찾음", "찾음", "찾음"}));
        QCOMPARE(p.files.at(1).replacementPath, p.dir.filePath(QStringLiteral("elsewhere/other.png")));
        QCOMPARE(p.files.at(0).replacementPath, p.moved(QStringLiteral("logo.png")));
    }

    void emptyFolderSaysSoAndCancelChangesNothing()
    {
        MovedProduction p;
        MissingFilesDialog dialog(&p.files);
        QString told;
        kelm::testing::answerNextModal<QFileDialog>([&p, &told](QFileDialog *folder) {
            folder->setDirectory(p.dir.filePath(QStringLiteral("elsewhere")));
            // The message appears within the same click, after the folder dialog closes, so its
            // answer has to be registered before the folder is accepted.
            kelm::testing::answerNextModal<QMessageBox>([&told](QMessageBox *message) {
                told = message->text();
                message->accept();
            });
            static_cast<QDialog *>(folder)->accept();
        });
        button(dialog, QStringLiteral("폴더에서 모두 찾기..."))->click();
        QCOMPARE(told, QStringLiteral("이 폴더에서 같은 이름의 파일을 찾지 못했습니다."));
        QCOMPARE(column(dialog, 2), (QStringList{"없음", "없음", "없음"}));

        kelm::testing::answerNextModal<QFileDialog>([](QFileDialog *modal) { chooseInFileDialog(modal, QString()); });
        // Cancelling the file dialog must leave the entry as it was.
        dialog.findFile(2);
        QCOMPARE(column(dialog, 2), (QStringList{"없음", "없음", "없음"}));
        dialog.findFile(3); // beyond the list: nothing asked
        dialog.findFile(-1);

        QList<preset::MissingFile> none;
        MissingFilesDialog empty(&none);
        button(empty, QStringLiteral("파일 찾기..."))->click(); // nothing to find, nothing asked
        // A dialog opened by the click would have blocked it, as no answer is registered for one.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void dialogResultDecidesTheOpening()
    {
        MovedProduction p;
        MissingFilesDialog dialog(&p.files);
        auto *open = button(dialog, QStringLiteral("열기"));
        QVERIFY(open && open->isDefault());
        // The click is queued before exec() starts and is delivered by the event loop that exec()
        // runs.
        QTimer::singleShot(0, open, &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QTimer::singleShot(0, button(dialog, QStringLiteral("취소")), &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void saveQuestion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("key"); // 0: click "저장 안 함"
        QTest::addColumn<QString>("text");
        // 0 saves, 1 goes on without saving, 2 cancels.
        QTest::addColumn<int>("answer");
        // An empty path means there is no file name yet, so the question speaks of a new preset.
        QTest::addRow("never saved, Enter saves") << QString() << int(Qt::Key_Return)
                                                  << QStringLiteral("새 프리셋의 변경 내용을 저장할까요?") << 0;
        // Only the file name appears in the question: "/shows/evening.vask" becomes
        // "evening.vask".
        QTest::addRow("Escape cancels") << QStringLiteral("/shows/evening.vask") << int(Qt::Key_Escape)
                                        << QStringLiteral("evening.vask의 변경 내용을 저장할까요?") << 2;
        QTest::addRow("do not save") << QStringLiteral("/shows/evening.vask") << 0
                                     << QStringLiteral("evening.vask의 변경 내용을 저장할까요?") << 1;
    }
    void saveQuestion()
    {
        QFETCH(QString, path);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, answer);
        QString shown, title;
        kelm::testing::answerNextModal<QMessageBox>([&shown, &title, key](QMessageBox *box) {
            shown = box->text();
            title = box->windowTitle();
            if (key)
                QTest::keyClick(box, Qt::Key(key));
            else
                clickButton(box, QStringLiteral("저장 안 함"));
        });
        // Returns only after the handler above has closed the box, so `shown` and `title` are
        // filled by the next lines.
        QCOMPARE(askSaveChanges(nullptr, path), answer);
        QCOMPARE(shown, text);
        QCOMPARE(title, QStringLiteral("프리셋"));
    }

private:
    static void clickButton(QMessageBox *box, const QString &text)
    {
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == text)
                b->click();
        }
    }
};

VASK_TEST_CLASS(MissingFilesTest)
#include "tst_missingfiles.moc"
