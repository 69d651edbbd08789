/*
 * Edits one script in memory: the constructor fills the widgets from a ScriptDef, and script()
 * builds a new one from whatever they hold at that moment. save() writes no file; it validates the
 * name, runs the script check, reports the outcome in the status label and sets m_saved. Import
 * and export move only the code text between the editor and a file, leaving name, language and the
 * local flag alone. Closing with the button accepts the dialog whether or not anything was saved,
 * so the dialog result does not tell the two apart; m_saved does.
 */
#include "ui/settings/scripteditdialog.h"

#include "control/linescript.h"
#include "ui/theme/fonts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

namespace kelm::ui {
namespace {

const QString kErrorStyle = QStringLiteral("color: white; background: #b01818; padding: 3px;");

} // namespace

ScriptEditDialog::ScriptEditDialog(const ScriptDef &script, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("스크립트 편집"));
    resize(760, 560);
    auto *column = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("이름"), this));
    m_name = new QLineEdit(script.name, this);
    m_name->setFixedWidth(220);
    top->addWidget(m_name);
    m_local = new QCheckBox(tr("로컬 스크립트 (이 프리셋에만)"), this);
    m_local->setChecked(script.inPreset);
    top->addWidget(m_local);
    top->addStretch();
    top->addWidget(new QLabel(tr("언어"), this));
    m_language = new QComboBox(this);
    m_language->addItem(QStringLiteral("JavaScript"), QStringLiteral("JavaScript"));
    m_language->addItem(tr("웹 스크립팅"), QStringLiteral("WebScripting"));
    // findData returns -1 for a language that is not listed; max turns that into index 0,
    // JavaScript.
    m_language->setCurrentIndex(std::max(0, m_language->findData(script.language)));
    m_language->setToolTip(QStringLiteral("JavaScript: API.Function(\"Cut\"), Sleep(1000), Input.Find(1) ...\n")
                           + tr("웹 스크립팅: 한 줄에 Function=Fade&Input=1&Duration=1000, Sleep 2000"));
    top->addWidget(m_language);
    column->addLayout(top);

    m_code = new QPlainTextEdit(this);
    m_code->setFont(monospaceFont());
    m_code->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_code->setPlainText(script.code);
    column->addWidget(m_code, 1);
    // An error mark refers to the text that was checked, so any change to the text removes it.
    // Setting the selections does not alter the text, so this does not call itself again.
    connect(m_code, &QPlainTextEdit::textChanged, this, [this] { m_code->setExtraSelections({}); });

    m_status = new QLabel(this);
    column->addWidget(m_status);

    auto *buttons = new QHBoxLayout;
    auto *importButton = new QPushButton(tr("가져오기"), this);
    auto *exportButton = new QPushButton(tr("내보내기"), this);
    auto *saveButton = new QPushButton(tr("저장"), this);
    auto *closeButton = new QPushButton(tr("닫기"), this);
    saveButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);
    buttons->addWidget(importButton);
    buttons->addWidget(exportButton);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    column->addLayout(buttons);
    connect(importButton, &QPushButton::clicked, this, &ScriptEditDialog::importScript);
    connect(exportButton, &QPushButton::clicked, this, &ScriptEditDialog::exportScript);
    connect(saveButton, &QPushButton::clicked, this, &ScriptEditDialog::save);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

ScriptEditDialog::~ScriptEditDialog() = default;

ScriptDef ScriptEditDialog::script() const
{
    ScriptDef script;
    script.name = m_name->text().trimmed();
    script.code = m_code->toPlainText();
    // The item data is stored, not the visible text, which is translated for the second entry.
    script.language = m_language->currentData().toString();
    script.inPreset = m_local->isChecked();
    return script;
}

void ScriptEditDialog::save()
{
    const ScriptDef edited = script();
    // The name is already trimmed, so one made of blanks counts as empty. Returning here leaves
    // m_saved as it was.
    if (edited.name.isEmpty() || edited.name == QLatin1String("Dynamic")) {
        m_status->setStyleSheet(kErrorStyle);
        m_status->setText(tr("이름을 정하세요 (\"%1\"은 쓸 수 없습니다).").arg(QStringLiteral("Dynamic")));
        return;
    }
    QString error;
    int line = 0;
    if (control::checkScript(edited, &error, &line)) {
        m_status->setStyleSheet(QStringLiteral("color: #15853a; padding: 3px;"));
        m_status->setText(tr("저장됨"));
    } else {
        m_status->setStyleSheet(kErrorStyle);
        m_status->setText(error);
        if (line > 0) {
            QTextEdit::ExtraSelection mark;
            mark.format.setBackground(QColor(255, 241, 118));
            mark.format.setProperty(QTextFormat::FullWidthSelection, true);
            mark.cursor = QTextCursor(m_code->document()->findBlockByLineNumber(line - 1));
            m_code->setExtraSelections({mark});
        }
    }
    // Reached after a failed check as well: the error is shown, but a script with errors still
    // counts as saved. Only an unusable name prevents it.
    m_saved = true;
}

void ScriptEditDialog::importScript()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("스크립트 가져오기"), QString(),
                                                      tr("텍스트 파일 (*.txt *.js)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // Replaces the whole text, which also clears the undo history and, through textChanged, any
    // error mark. If the file cannot be opened the editor keeps its text.
    if (file.open(QIODevice::ReadOnly))
        m_code->setPlainText(QString::fromUtf8(file.readAll()));
}

void ScriptEditDialog::exportScript()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("스크립트 내보내기"), m_name->text() + QStringLiteral(".txt"),
                                                      tr("텍스트 파일 (*.txt *.js)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // Truncate drops the old content, so a shorter script leaves no remains of a longer one. UTF-8
    // matches what importScript reads.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(m_code->toPlainText().toUtf8());
}

} // namespace kelm::ui
