// The message boxes of a preset opened from outside: why it cannot be opened, or whether to
// replace a production that is on air.
#include "ui/fileopen/presetcheck.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace kelm::ui::fileopen {
namespace {

// The lookup in shellOpenText uses this context, while QT_TRANSLATE_NOOP only marks a literal for
// extraction. Both must name the same context, or the source text is shown untranslated.
const char kShellOpenContext[] = "kelm::ui::fileopen";

QString shellOpenText(const char *source)
{
    return QCoreApplication::translate(kShellOpenContext, source);
}

// The rows hold untranslated source literals, so the table can be constexpr. Translation happens
// when a box is built, with the translators installed at that moment.
struct ProblemTextDef
{
    int kind;
    QMessageBox::Icon icon;
    const char *text;
    const char *informative; // %1: the path
};

// The first row doubles as the fallback of problemBox, so NotFound has to stay there; the order of
// the other rows is free. Ready has no row because it is not a problem.
constexpr ProblemTextDef kProblemTexts[] = {
    {NotFound, QMessageBox::Warning, QT_TRANSLATE_NOOP("kelm::ui::fileopen", "프리셋 파일을 찾을 수 없습니다."),
     QT_TRANSLATE_NOOP("kelm::ui::fileopen", "%1\n\n옮겼거나 지웠을 수 있습니다. 지금 프로덕션은 그대로입니다.")},
    {Unreadable, QMessageBox::Warning, QT_TRANSLATE_NOOP("kelm::ui::fileopen", "프리셋 파일을 읽을 수 없습니다."),
     QT_TRANSLATE_NOOP("kelm::ui::fileopen",
                       "%1\n\n다른 프로그램이 쓰고 있거나 읽을 권한이 없습니다. 지금 프로덕션은 그대로입니다.")},
    {NotPreset, QMessageBox::Warning, QT_TRANSLATE_NOOP("kelm::ui::fileopen", "VASK 프리셋이 아니거나 손상된 파일입니다."),
     QT_TRANSLATE_NOOP("kelm::ui::fileopen", "%1\n\n지금 프로덕션은 그대로입니다.")},
    {NewerFormat, QMessageBox::Warning, QT_TRANSLATE_NOOP("kelm::ui::fileopen", "더 새로운 VASK에서 저장한 프리셋입니다."),
     QT_TRANSLATE_NOOP("kelm::ui::fileopen",
                       "%1\n\nVASK를 최신 버전으로 업데이트한 뒤 여세요. 지금 프로덕션은 그대로입니다.")},
    {Recording, QMessageBox::Information, QT_TRANSLATE_NOOP("kelm::ui::fileopen", "녹화 중에는 프리셋을 열 수 없습니다."),
     QT_TRANSLATE_NOOP("kelm::ui::fileopen", "%1\n\n녹화를 멈춘 뒤 파일을 다시 여세요.")},
};

// Creates the box without buttons. Each caller adds its own and names the confirming one "accept",
// which is the name acceptClicked looks for. The parent owns the box through the Qt object tree.
QMessageBox *shellOpenBaseBox(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &informative)
{
    auto *box = new QMessageBox(icon, shellOpenText(QT_TRANSLATE_NOOP("kelm::ui::fileopen", "프리셋 열기")), text,
                                QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("shellOpenBox"));
    box->setInformativeText(informative);
    box->setTextFormat(Qt::PlainText);
    // The selector matches the object name Qt gives its informative label. The minimum width gives
    // long paths room before they wrap.
    box->setStyleSheet(QStringLiteral("QLabel#qt_msgbox_informativelabel { min-width: 460px; }"));
    return box;
}

} // namespace

QMessageBox *problemBox(QWidget *parent, const PresetInspection &inspection, const ShellRequest &request)
{
    // Kind 4 ends on the NewerFormat row, for example, while a kind without a row, such as Ready,
    // keeps this one.
    const ProblemTextDef *def = &kProblemTexts[0]; // not found, and any kind not listed
    for (const ProblemTextDef &row : kProblemTexts) {
        if (row.kind == inspection.kind)
            def = &row;
    }
    // The path goes in after translation, so a translation must keep its %1.
    QMessageBox *box = shellOpenBaseBox(parent, def->icon, shellOpenText(def->text),
                                        shellOpenText(def->informative).arg(QDir::toNativeSeparators(request.path)));
    if (!inspection.detail.isEmpty())
        box->setDetailedText(inspection.detail);
    QPushButton *ok = box->addButton(shellOpenText(QT_TRANSLATE_NOOP("kelm::ui::fileopen", "확인")),
                                     QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("accept"));
    box->setDefaultButton(ok);
    // The one button is both default and escape button, so acceptClicked also answers true after
    // Escape. For this box that only means it was dismissed.
    box->setEscapeButton(ok);
    return box;
}

// Collects the reasons first, then an empty line, then the consequence. Two running outputs with a
// visible program give four lines: the outputs on one, the program, the blank one and the warning.
QMessageBox *onAirBox(QWidget *parent, const PresetInspection &inspection, const ShellRequest &request)
{
    QStringList lines;
    if (!inspection.runningOutputs.isEmpty()) {
        lines << shellOpenText(QT_TRANSLATE_NOOP("kelm::ui::fileopen", "켜져 있는 출력: %1"))
                     .arg(runningOutputNames(inspection.runningOutputs));
    }
    if (inspection.programVisible)
        lines << shellOpenText(QT_TRANSLATE_NOOP("kelm::ui::fileopen", "PGM에 화면이 나가고 있습니다."));
    lines << QString();
    lines << shellOpenText(QT_TRANSLATE_NOOP("kelm::ui::fileopen",
                                             "%1 파일을 열면 지금 프로덕션의 입력·오버레이·전환이 모두 바뀌고, "
                                             "PGM과 출력에 나가는 화면도 바로 바뀝니다."))
                 .arg(QFileInfo(request.path).fileName());
    QMessageBox *box = shellOpenBaseBox(parent, QMessageBox::Warning,
                                        shellOpenText(QT_TRANSLATE_NOOP("kelm::ui::fileopen", "방송 중입니다. 이 프리셋을 열까요?")),
                                        lines.join(QLatin1Char('\n')));
    // Replaces the name set by shellOpenBaseBox, so the two kinds of box can be told apart.
    box->setObjectName(QStringLiteral("shellOpenOnAirBox"));
    QPushButton *open = box->addButton(shellOpenText(QT_TRANSLATE_NOOP("kelm::ui::fileopen", "그래도 열기")),
                                       QMessageBox::AcceptRole);
    open->setObjectName(QStringLiteral("accept"));
    QPushButton *cancel = box->addButton(shellOpenText(QT_TRANSLATE_NOOP("kelm::ui::fileopen", "취소")),
                                         QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    // Enter and Escape both keep the production.
    box->setDefaultButton(cancel);
    // Escape now counts as a click on cancel, so acceptClicked answers false.
    box->setEscapeButton(cancel);
    return box;
}

// Compares the object name rather than the label, which changes with the language. A null box, or
// one without a clicked button, gives false.
bool acceptClicked(const QMessageBox *box)
{
    const QAbstractButton *clicked = box ? box->clickedButton() : nullptr;
    return clicked && clicked->objectName() == QLatin1String("accept");
}

} // namespace kelm::ui::fileopen
