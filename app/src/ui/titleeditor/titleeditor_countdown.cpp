// The countdown and ticker settings of a text field, each a modal dialog that sends its values on OK.
#include "ui/titleeditor/titleeditor.h"

#include "core/inputitem.h"
#include "core/presetvalues.h"
#include "core/timeformat.h"
#include "core/titlefield.h"
#include "core/valueparsing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimeEdit>
#include <array>
#include <cmath>

namespace kelm::ui {
namespace {

// Shows the selected text field's countdown or ticker values in a dialog that lives on the stack,
// and sends them back as separate function calls once OK is pressed. Cancelling sends nothing.
// Stored values are read before the dialog runs, and the widgets are read after it, while the
// dialog still exists. Times pass from milliseconds into a time box through countdownTimeBox and
// back through msOf.
constexpr qint64 kLastTimeOfDayMs = 86'399'000; // 23:59:59

constexpr std::array<const char *, 5> kCountdownFormats{"HH:mm:ss", "mm:ss", "ss", "HH", "mm"};

// The label is translated and shown, while the value is stored as item data and sent to the engine
// untranslated.
struct TickerChoice
{
    const char *label;
    const char *value;
};

constexpr std::array<TickerChoice, 4> kTickerDirections{{
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "왼쪽"), "Left"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "오른쪽"), "Right"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "위"), "Top"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "아래"), "Bottom"},
}};

// The order matters: openTickerDialog selects row 1 for a field whose tickerType is set and row 0
// otherwise.
constexpr std::array<TickerChoice, 2> kTickerTypes{{
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "바꾸기 (처음부터 다시)"), "Replace"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "이어 붙이기"), "Add"},
}};

// QTime wraps at midnight, so the value is limited first: 25 hours shows as 23:59:59 and not as
// 01:00:00, and a negative value shows as 00:00:00. The limit also makes the value fit an int.
QTimeEdit *countdownTimeBox(qint64 ms, QWidget *parent)
{
    auto *box = new QTimeEdit(parent);
    box->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    box->setTime(QTime(0, 0).addMSecs(int(qBound<qint64>(0, ms, kLastTimeOfDayMs))));
    return box;
}

// The reverse of countdownTimeBox, counted from midnight: 01:30:00 gives 5,400,000.
qint64 msOf(const QTimeEdit *box)
{
    return QTime(0, 0).msecsTo(box->time());
}

QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(TitleEditor::tr("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(TitleEditor::tr("취소"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// A typed speed: a comma stands for the decimal point, unreadable text is 0, halves round away
// from zero, and anything below 1 is 0.
int tickerSpeedOf(const QString &text)
{
    double value = 0;
    if (!parseDecimal(text, &value))
        return 0;
    // For example "2,5" becomes 3 and "0.5" becomes 1, while "0.4" rounds to 0 and counts as no
    // speed.
    const double rounded = std::round(value);
    if (rounded < 1)
        return 0;
    // Limited before the conversion, because turning a double beyond the int range into an int is
    // undefined.
    return rounded > 1e9 ? 1'000'000'000 : int(rounded);
}

} // namespace

QString durationText(qint64 ms)
{
    return formatDurationPattern(ms, QStringLiteral("HH:mm:ss"));
}

void TitleEditor::openCountdownDialog()
{
    const TitleField *f = field();
    if (!f || f->kind != TitleFieldText)
        return;
    // A copy, so nothing in the dialog depends on the field pointer while the event loop runs.
    const CountdownState countdown = f->countdown;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("titleCountdownDialog"));
    dialog.setWindowTitle(tr("카운트다운 설정"));
    auto *form = new QFormLayout(&dialog);
    // A countdown that is not enabled starts the box at 00:00:00, whatever duration is stored.
    QTimeEdit *duration = countdownTimeBox(countdown.enabled ? countdown.duration : 0, &dialog);
    duration->setObjectName(QStringLiteral("countdownDuration"));
    QTimeEdit *offset = countdownTimeBox(countdown.stop, &dialog);
    offset->setObjectName(QStringLiteral("countdownOffset"));
    auto *format = new QComboBox(&dialog);
    format->setObjectName(QStringLiteral("countdownFormat"));
    for (const char *item : kCountdownFormats)
        format->addItem(QLatin1String(item));
    // A stored format that is not in the list leaves the first entry, HH:mm:ss, selected.
    if (const int at = format->findText(countdown.format); at >= 0)
        format->setCurrentIndex(at);
    auto *reverse = new QCheckBox(tr("거꾸로 (카운트업)"), &dialog);
    reverse->setObjectName(QStringLiteral("countdownReverse"));
    reverse->setChecked(countdown.reverse);
    auto *showStopped = new QCheckBox(&dialog);
    showStopped->setObjectName(QStringLiteral("countdownShowWhenStopped"));
    showStopped->setChecked(countdown.showWhenStopped);
    auto *offsetLabel = new QLabel(tr("정지 시각"), &dialog);
    offsetLabel->setObjectName(QStringLiteral("countdownOffsetLabel"));
    auto *clock = new QLabel(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), &dialog);
    clock->setEnabled(false);

    // The check box text previews the chosen duration in the chosen format. The reverse option
    // changes just the label of the second time, from stop to start; the value is sent as
    // CountdownStopTime in both cases. The widget pointers are captured by value because the
    // connections go on using this lambda.
    const auto update = [=] {
        showStopped->setText(tr("정지 중에 %1 표시").arg(formatDurationPattern(msOf(duration), format->currentText())));
        offsetLabel->setText(reverse->isChecked() ? tr("시작 시각") : tr("정지 시각"));
    };
    // Called once by hand, since the signals report changes only and the check box was created
    // without a text.
    update();
    connect(duration, &QTimeEdit::timeChanged, &dialog, update);
    connect(format, &QComboBox::currentIndexChanged, &dialog, update);
    connect(reverse, &QCheckBox::toggled, &dialog, update);

    form->addRow(tr("길이"), duration);
    form->addRow(offsetLabel, offset);
    form->addRow(tr("표시 형식"), format);
    form->addRow(QString(), reverse);
    form->addRow(QString(), showStopped);
    form->addRow(tr("현재 시각"), clock);
    form->addRow(okCancel(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Name and value travel as one text joined by a comma: five minutes is sent as
    // "CountdownDuration,00:05:00".
    const auto set = [this](const QString &property) { runFieldFunction(QStringLiteral("SetTitleProperty"), property); };
    set(QStringLiteral("CountdownDuration,%1").arg(durationText(msOf(duration))));
    set(QStringLiteral("CountdownStopTime,%1").arg(durationText(msOf(offset))));
    set(QStringLiteral("CountdownFormat,%1").arg(format->currentText()));
    set(QStringLiteral("CountdownReverse,%1").arg(trueFalseText(reverse->isChecked())));
    set(QStringLiteral("CountdownShowWhenStopped,%1").arg(trueFalseText(showStopped->isChecked())));
    loadField();
}

void TitleEditor::openTickerDialog()
{
    const TitleField *f = field();
    if (!f || f->kind != TitleFieldText)
        return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("titleTickerDialog"));
    dialog.setWindowTitle(tr("티커"));
    auto *form = new QFormLayout(&dialog);
    auto *speed = new QComboBox(&dialog);
    speed->setObjectName(QStringLiteral("tickerSpeed"));
    // The entries 1 to 20 are suggestions. Any text can be typed, so the result goes through
    // tickerSpeedOf, and a stored speed such as 35 is shown although the list lacks it.
    speed->setEditable(true);
    for (int i = 1; i <= 20; ++i)
        speed->addItem(QString::number(i));
    speed->setEditText(QString::number(f->tickerSpeed));
    auto *direction = new QComboBox(&dialog);
    direction->setObjectName(QStringLiteral("tickerDirection"));
    for (const TickerChoice &c : kTickerDirections)
        direction->addItem(tr(c.label), QLatin1String(c.value));
    // The stored direction is compared with the untranslated item data, case included. Without a
    // match the first entry, Left, stays selected.
    if (const int at = direction->findData(f->tickerDirection, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        at >= 0)
        direction->setCurrentIndex(at);
    auto *type = new QComboBox(&dialog);
    type->setObjectName(QStringLiteral("tickerType"));
    for (const TickerChoice &c : kTickerTypes)
        type->addItem(tr(c.label), QLatin1String(c.value));
    type->setCurrentIndex(f->tickerType ? 1 : 0);
    form->addRow(tr("속도"), speed);
    form->addRow(tr("방향"), direction);
    form->addRow(tr("종류"), type);
    form->addRow(okCancel(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The speed has a function of its own, while direction and type go through SetTitleProperty.
    // No reload follows, because the editor's pages show none of these three values.
    runFieldFunction(QStringLiteral("SetTickerSpeed"), QString::number(tickerSpeedOf(speed->currentText())));
    runFieldFunction(QStringLiteral("SetTitleProperty"),
                     QStringLiteral("TickerDirection,%1").arg(direction->currentData().toString()));
    runFieldFunction(QStringLiteral("SetTitleProperty"),
                     QStringLiteral("TickerType,%1").arg(type->currentData().toString()));
}

} // namespace kelm::ui
