/*
 * Edits the replay settings held in the engine's state and hands the changes back as property
 * calls. The constructor builds the pages from that state, and the widgets then hold the edits
 * until OK. accept() applies the session form first, then sends the option values that
 * changedOptionValues() finds different from the state at that moment. The check boxes come from
 * one table whose index is also the index into m_flags, so the table, the two tab builders and the
 * comparison have to agree on it.
 */
#include "ui/replay/replayconfigdialog.h"

#include "core/engine.h"
#include "core/presetvalues.h"
#include "replay/replaymanager.h"
#include "replay/sessionconfig.h"
#include "ui/callenginefunction.h"
#include "ui/replay/replaysessionform.h"
#include "ui/theme/lightpane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelm::replay {
namespace {

// Ties one boolean option to its check box. A builder reads the flag through the member pointer to
// set the box, and changedOptionValues() reads it again to see whether the box differs.
struct OptionFlag
{
    // Serves twice: as the property name sent to the engine and as the check box's object name.
    // Changing it changes both.
    const char *key;
    bool ReplayOptions::*field;
    // Only marked for translation in the table; tr() looks the text up when the box is built, so
    // the context given in the table must stay this class's name.
    const char *text;
    // Null when the option needs no tool tip; the options tab tests this before translating.
    const char *toolTip;
};

// In the order the values are sent; the first four sit on the events tab, the rest on the options tab.
const OptionFlag kOptionFlags[] = {
    {"DoubleClickPlay", &ReplayOptions::doubleClickPlay,
     QT_TRANSLATE_NOOP("kelm::replay::ReplayConfigureDialog", "이벤트를 두 번 클릭하면 재생"), nullptr},
    {"AutoSort", &ReplayOptions::autoSort,
     QT_TRANSLATE_NOOP("kelm::replay::ReplayConfigureDialog", "새 이벤트를 시각 순으로 자동 정렬"), nullptr},
    {"ContinuePlayback", &ReplayOptions::continuePlayback,
     QT_TRANSLATE_NOOP("kelm::replay::ReplayConfigureDialog", "이벤트 재생이 끝난 뒤에도 재생 계속"), nullptr},
    {"PlayEventsToOutput", &ReplayOptions::playEventsToOutput,
     QT_TRANSLATE_NOOP("kelm::replay::ReplayConfigureDialog", "이벤트 재생 버튼이 자동으로 출력으로 전환"), nullptr},
    {"ShowLiveSources", &ReplayOptions::showLiveSources,
     QT_TRANSLATE_NOOP("kelm::replay::ReplayConfigureDialog", "라이브 모드에서 리플레이 A, B, C, D에 라이브 소스 표시"),
     nullptr},
    {"PreviewAllAngles", &ReplayOptions::previewAllAngles,
     QT_TRANSLATE_NOOP("kelm::replay::ReplayConfigureDialog", "라이브 모드가 아닐 때 모든 카메라 앵글 미리보기 표시"),
     QT_TRANSLATE_NOOP("kelm::replay::ReplayConfigureDialog",
                       "저화질 미리보기라도 A·B만 재생할 때보다 빠른 CPU가 필요합니다.")},
    {"AudioBelow100", &ReplayOptions::audioBelow100,
     QT_TRANSLATE_NOOP("kelm::replay::ReplayConfigureDialog", "100% 미만 속도에서 오디오 재생"), nullptr},
    {"OnlyVideoOnMultiView", &ReplayOptions::onlyVideoOnMultiView,
     QT_TRANSLATE_NOOP("kelm::replay::ReplayConfigureDialog", "멀티뷰/모니터에 영상만 표시"), nullptr},
};
// Splits the table: entries 0 to 3 go to the events tab and 4 to 7 to the options tab. The events
// tab puts entry i on grid row 2 + i, so the fourth box ends on row 5, just above the ID digits on
// the fixed row 6. A larger count would need the rows below moved.
constexpr int kEventFlagCount = 4;

// Offers the standard choices plus the current value when it is not among them. Without that extra
// item the box could not show such a value, and the comparison on OK would report a change the
// user never made. The number is kept as item data, which is what the comparison reads.
QComboBox *rollBox(QWidget *parent, int current)
{
    auto *box = new QComboBox(parent);
    for (const int seconds : rollChoices())
        box->addItem(QString::number(seconds), seconds);
    // findData() gives -1 for a missing value; the value is then appended at the end, out of
    // numeric order, and the second lookup finds it.
    if (box->findData(current) < 0)
        box->addItem(QString::number(current), current);
    box->setCurrentIndex(box->findData(current));
    return box;
}

// Undoes the native separators used for display, so that an untouched path compares equal to a
// stored one with forward slashes. On Windows, " C:\Music\a.mp3 " becomes "C:/Music/a.mp3".
QString musicPathOf(const QLineEdit *edit)
{
    return QDir::fromNativeSeparators(edit->text().trimmed());
}

} // namespace

// Without a manager the session form is given a null one; the rest of the dialog works from the
// engine alone.
ReplayConfigureDialog::ReplayConfigureDialog(Engine &engine, QWidget *parent)
    : ReplayConfigureDialog(engine, nullptr, parent)
{
}

ReplayConfigureDialog::ReplayConfigureDialog(Engine &engine, QObject *replayManager, QWidget *parent)
    : QDialog(parent), m_engine(engine)
{
    setWindowTitle(tr("인스턴트 리플레이 구성"));
    resize(900, 640);
    // Has to exist before the pages, which take it as their parent.
    m_tabs = new QTabWidget(this);
    m_session = new ReplaySessionForm(engine, ReplaySessionForm::Configure, m_tabs);
    // The cast yields null for a null pointer as well as for an object of another type.
    m_session->setManager(qobject_cast<ReplayManager *>(replayManager));
    m_session->setConfig(engine.state().replay.session);
    // A braced list is evaluated from left to right, so the tabs are built in the order in which
    // they appear. Together the events and options builders fill the whole of m_flags, which
    // changedOptionValues() reads without a null check.
    const std::pair<QWidget *, QString> pages[] = {{m_session, tr("세션")},
                                                   {buildEventsTab(), tr("이벤트")},
                                                   {buildMusicTab(), tr("음악")},
                                                   {buildTagsTab(), tr("태그")},
                                                   {buildOptionsTab(), tr("옵션")}};
    for (const auto &[page, title] : pages) {
        ui::applyLightPane(page);
        m_tabs->addTab(page, title);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ReplayConfigureDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ReplayConfigureDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);
}

ReplayConfigureDialog::~ReplayConfigureDialog() = default;

QWidget *ReplayConfigureDialog::buildEventsTab()
{
    const ReplayOptions &options = m_engine.state().replay.options;
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(tr("프리롤 (초)"), page), 0, 0);
    m_preRoll = rollBox(page, options.preRollSec);
    m_preRoll->setObjectName(QStringLiteral("replayPreRoll"));
    grid->addWidget(m_preRoll, 0, 1);
    grid->addWidget(new QLabel(tr("포스트롤 (초)"), page), 1, 0);
    m_postRoll = rollBox(page, options.postRollSec);
    m_postRoll->setObjectName(QStringLiteral("replayPostRoll"));
    grid->addWidget(m_postRoll, 1, 1);
    for (int i = 0; i < kEventFlagCount; ++i) {
        const OptionFlag &flag = kOptionFlags[i];
        auto *box = new QCheckBox(tr(flag.text), page);
        box->setObjectName(QLatin1String(flag.key));
        box->setChecked(options.*flag.field);
        // Same index as in the table, so changedOptionValues() can pair box and option without a
        // search.
        m_flags[size_t(i)] = box;
        grid->addWidget(box, 2 + i, 0, 1, 4);
    }
    grid->addWidget(new QLabel(tr("ID 자릿수"), page), 6, 0);
    m_idDigits = new QComboBox(page);
    m_idDigits->setObjectName(QStringLiteral("replayIdDigits"));
    m_idDigits->addItem(QStringLiteral("4"), 4);
    m_idDigits->addItem(QStringLiteral("3"), 3);
    // A stored value other than 4 or 3 gives -1, which is raised to 0 and shows "4". Unlike
    // rollBox(), no item is added for it, so OK then sends IdDigits,4 as a change.
    m_idDigits->setCurrentIndex(std::max(0, m_idDigits->findData(options.idDigits)));
    grid->addWidget(m_idDigits, 6, 1);
    grid->addWidget(new QLabel(tr("이벤트 목록 이름"), page), 7, 0, 1, 4);
    for (int n = 1; n <= replayEventListCount; ++n) {
        // Lays the names out in two blocks of ten, each a number column with its field to the
        // right. List 10 lands on row 17, column 0, and list 11 on row 8, column 2. The layout
        // holds twenty names, as does m_listNames.
        const int row = 8 + (n - 1) % 10;
        const int column = n <= 10 ? 0 : 2;
        grid->addWidget(new QLabel(QString::number(n), page), row, column);
        auto *name = new QLineEdit(options.listNames[size_t(n - 1)], page);
        name->setObjectName(QStringLiteral("replayListName%1").arg(n));
        // Only a hint: an unnamed list shows its number, but text() stays empty and compares equal
        // to an empty stored name.
        name->setPlaceholderText(QString::number(n));
        m_listNames[size_t(n - 1)] = name;
        grid->addWidget(name, row, column + 1);
    }
    // Row 18 is the first one below the names; it takes the spare height and keeps the rows above
    // together.
    grid->setRowStretch(18, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

QWidget *ReplayConfigureDialog::buildMusicTab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(tr("배경 음악"), page), 0, 0);
    m_music = new QLineEdit(QDir::toNativeSeparators(m_engine.state().replay.options.musicFile), page);
    m_music->setObjectName(QStringLiteral("replayMusicFile"));
    grid->addWidget(m_music, 0, 1);
    auto *browse = new QPushButton(tr("찾아보기"), page);
    connect(browse, &QPushButton::clicked, this, &ReplayConfigureDialog::browseMusic);
    grid->addWidget(browse, 0, 2);
    auto *note = new QLabel(tr("이벤트 재생 중 ♫ 버튼이 켜져 있으면 재생할 WAV 또는 MP3 파일입니다."), page);
    note->setWordWrap(true);
    grid->addWidget(note, 1, 1, 1, 2);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget *ReplayConfigureDialog::buildTagsTab()
{
    auto *page = new QWidget(m_tabs);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(tr("한 줄에 하나씩 태그를 넣으세요. 리플레이 컨트롤러의 드롭다운에서 고를 수 있습니다."), page));
    m_tags = new QPlainTextEdit(m_engine.state().replay.options.tags.join(QLatin1Char('\n')), page);
    m_tags->setObjectName(QStringLiteral("replayTags"));
    layout->addWidget(m_tags, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *import = new QPushButton(tr("가져오기"), page);
    auto *exportButton = new QPushButton(tr("내보내기"), page);
    row->addWidget(import);
    row->addWidget(exportButton);
    layout->addLayout(row);
    connect(import, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("태그 가져오기"), QString(),
                                                          tr("텍스트 (*.txt);;모든 파일 (*)"));
        // The path is empty when the user cancels the file dialog.
        if (!path.isEmpty())
            importTags(path);
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getSaveFileName(this, tr("태그 내보내기"), QStringLiteral("tags.txt"), tr("텍스트 (*.txt)"));
        if (!path.isEmpty())
            exportTags(path);
    });
    return page;
}

QWidget *ReplayConfigureDialog::buildOptionsTab()
{
    const ReplayOptions &options = m_engine.state().replay.options;
    auto *page = new QWidget(m_tabs);
    auto *layout = new QVBoxLayout(page);
    // Goes on where the events tab stopped and runs to the end of the table, so a new entry at the
    // end appears here by itself, provided m_flags is enlarged to match.
    for (int i = kEventFlagCount; i < int(std::size(kOptionFlags)); ++i) {
        const OptionFlag &flag = kOptionFlags[i];
        auto *box = new QCheckBox(tr(flag.text), page);
        box->setObjectName(QLatin1String(flag.key));
        box->setChecked(options.*flag.field);
        if (flag.toolTip)
            box->setToolTip(tr(flag.toolTip));
        m_flags[size_t(i)] = box;
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return page;
}

QStringList ReplayConfigureDialog::tabTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_tabs->count(); ++i)
        titles << m_tabs->tabText(i);
    return titles;
}

void ReplayConfigureDialog::setCurrentTab(int index)
{
    m_tabs->setCurrentIndex(index);
}

// Lists the differences between the widgets and the engine's present state as "Key,value" strings,
// for example "PreRoll,5", and sends nothing itself. Because it compares with the state at the
// time of the call and not with the values at opening, a second OK after a refusal works out
// afresh what still differs.
QStringList ReplayConfigureDialog::changedOptionValues() const
{
    const ReplayOptions &options = m_engine.state().replay.options;
    QStringList values;
    if (m_preRoll->currentData().toInt() != options.preRollSec)
        values << QStringLiteral("PreRoll,%1").arg(m_preRoll->currentData().toInt());
    if (m_postRoll->currentData().toInt() != options.postRollSec)
        values << QStringLiteral("PostRoll,%1").arg(m_postRoll->currentData().toInt());
    for (size_t i = 0; i < std::size(kOptionFlags); ++i) {
        const bool checked = m_flags[i]->isChecked();
        if (checked != options.*kOptionFlags[i].field)
            values << QStringLiteral("%1,%2").arg(QLatin1String(kOptionFlags[i].key), trueFalseText(checked));
    }
    if (m_idDigits->currentData().toInt() != options.idDigits)
        values << QStringLiteral("IdDigits,%1").arg(m_idDigits->currentData().toInt());
    // The array counts from 0 and the property from 1: index 0 is sent as EventName1. The name is
    // added as typed, spaces included, after the number has been filled in.
    for (int n = 0; n < replayEventListCount; ++n) {
        const QString name = m_listNames[size_t(n)]->text();
        if (name != options.listNames[size_t(n)])
            values << QStringLiteral("EventName%1,").arg(n + 1) + name;
    }
    if (musicPathOf(m_music) != options.musicFile)
        values << QStringLiteral("MusicFile,") + musicPathOf(m_music);
    const QString tags = m_tags->toPlainText();
    // The text is trimmed for the comparison only, so a final line break is no change: "Goal",
    // "Foul" and an empty last line still match the stored two tags. A blank line between tags
    // does count. What is sent is the untrimmed text.
    if (tags.trimmed() != options.tags.join(QLatin1Char('\n')))
        values << QStringLiteral("Tags,") + tags;
    return values;
}

// Sends everything even after a refusal and keeps the first error for the message, so one bad
// value does not hold back the others. On an error the dialog stays open with the user's input,
// and nothing here takes back the values already accepted.
void ReplayConfigureDialog::accept()
{
    QString error = m_session->applyChanges();
    // The list is made once, after the session form has been applied and before the first option
    // is sent.
    for (const QString &value : changedOptionValues()) {
        const FunctionResult result = ui::callEngineFunction(m_engine, QStringLiteral("SetReplayProperty"), {}, value);
        if (!result.ok && error.isEmpty())
            error = result.message;
    }
    if (error.isEmpty()) {
        QDialog::accept();
        return;
    }
    QMessageBox::warning(this, windowTitle(), error, QMessageBox::Ok);
}

void ReplayConfigureDialog::browseMusic()
{
    // Opens the file dialog in the folder of the typed path: "D:/audio/theme.mp3" starts in
    // "D:/audio". An empty field is handled apart, since absolutePath() would turn it into the
    // working directory.
    const QString typed = m_music->text().trimmed();
    const QString start = typed.isEmpty() ? QString() : QFileInfo(typed).absolutePath();
    const QString path =
        QFileDialog::getOpenFileName(this, tr("배경 음악"), start, tr("오디오 (*.wav *.mp3);;모든 파일 (*)"));
    if (!path.isEmpty())
        m_music->setText(QDir::toNativeSeparators(path));
}

// Replaces the text in the edit field instead of adding to it. The engine learns of the new tags
// only on OK. Text mode turns Windows line ends into plain line breaks.
bool ReplayConfigureDialog::importTags(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    m_tags->setPlainText(QString::fromUtf8(file.readAll()));
    return true;
}

// Writes what the edit field shows, including changes not yet confirmed with OK, and overwrites an
// existing file. The text is written as UTF-8, which importTags() reads back.
bool ReplayConfigureDialog::exportTags(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    return file.write(m_tags->toPlainText().toUtf8()) >= 0;
}

} // namespace kelm::replay
