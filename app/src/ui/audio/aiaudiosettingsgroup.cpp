/*
 * Edits the AI audio settings: the speech target, the automatic microphone mix and a list of music
 * kinds, one of which the controls beside the list show at a time. m_settings is the working copy
 * that load() replaces and save() writes out. m_current is the row whose values the controls hold:
 * storeBgm() copies them into that entry before showBgm() brings in another. Edits of a kind are
 * stored at once, while the target and the mix switch are read from their widgets in save().
 * m_loading mutes the change handlers while code sets the widgets.
 */
#include "ui/audio/aiaudiosettingsgroup.h"

#include "core/settings.h"
#include "ui/theme/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <cmath>

namespace kelm::ui {
namespace {


QFormLayout *compactForm(QWidget *parent = nullptr)
{
    auto *form = new QFormLayout(parent);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return form;
}

QDoubleSpinBox *doubleBox(double low, double high, double step, int decimals, const QString &suffix)
{
    auto *box = new QDoubleSpinBox;
    box->setRange(low, high);
    box->setSingleStep(step);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    return box;
}

QSpinBox *percentBox()
{
    auto *box = new QSpinBox;
    box->setRange(0, 100);
    box->setSuffix(QStringLiteral(" %"));
    return box;
}

// Turns a volume percentage into decibels: 50 gives about -6.0 and 100 gives 0. Zero has no finite
// logarithm and becomes minus infinity, which aiDbText() shows with the infinity sign.
double percentDb(double percent)
{
    return percent > 0 ? 20.0 * std::log10(percent / 100.0) : -INFINITY;
}

bool sameAsDefaults(const AiAudio::Settings &s)
{
    return s == AiAudio::Settings();
}

} // namespace

QLabel *aiHintLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #7d858e;"));
    return label;
}

// Mode 1 is the fixed one; other values read as automatic. The translation context is written out
// because a free function has no tr() of its own.
QString aiBgmModeName(int mode)
{
    return mode == 1 ? QCoreApplication::translate("kelm::ui::AiAudioUi", "정해 둔 값으로 줄이기")
                     : QCoreApplication::translate("kelm::ui::AiAudioUi", "AI 자동");
}

QString aiDbText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("-\u221E dB");
    return QString::number(value, 'f', 1) + QStringLiteral(" dB");
}

AiAudioSettingsGroup::AiAudioSettingsGroup(QWidget *parent)
    : QGroupBox(tr("AI 오디오"), parent)
{
    setObjectName(QStringLiteral("aiAudioGroup"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(8);
    column->addWidget(aiHintLabel(tr("입력마다 오디오 믹서의 AI 버튼으로 켭니다 (기본은 모두 꺼짐). AI는 이 컴퓨터 안에서만 "
                                     "동작하며 페이더를 움직이지 않습니다."),
                                  this));

    // The form and its widgets start without a parent. Adding the form to the column hands them to
    // this group, which then owns and deletes them.
    auto *top = compactForm();
    m_target = doubleBox(-30, -10, 1, 0, QStringLiteral(" LUFS"));
    m_target->setToolTip(tr("AI 마이크의 말소리를 모두 이 크기(짧은 구간 라우드니스)로 맞춥니다. 기본 -20 LUFS."));
    top->addRow(tr("말소리 목표 크기:"), m_target);
    m_automix = new QCheckBox(tr("말하지 않는 마이크 자동으로 줄이기"));
    m_automix->setToolTip(tr("여러 AI 마이크가 열려 있을 때 말하는 마이크에 몫을 더 주고 나머지는 줄여 방 소리와 울림이 "
                             "쌓이지 않게 합니다 (기본 꺼짐)."));
    top->addRow(QString(), m_automix);
    column->addLayout(top);

    auto *heading = new QLabel(tr("BGM 종류"), this);
    heading->setFont(uiFont(12, true));
    column->addWidget(heading);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("aiBgmTypes"));
    m_list->setMinimumWidth(150);
    m_list->setMaximumWidth(210);
    m_list->setMinimumHeight(170);
    m_add = new QPushButton(tr("추가"));
    m_rename = new QPushButton(tr("이름 바꾸기"));
    m_remove = new QPushButton(tr("삭제"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_rename);
    buttons->addWidget(m_remove);
    auto *left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addLayout(buttons);

    m_mode = new QComboBox;
    m_mode->setObjectName(QStringLiteral("aiBgmMode"));
    // The order matters: storeBgm() takes index 1 as the fixed mode, and the same index picks the
    // page in m_pages.
    m_mode->addItem(aiBgmModeName(0), 0);
    m_mode->addItem(aiBgmModeName(1), 1);
    auto *modeForm = compactForm();
    modeForm->addRow(tr("줄이는 방식:"), m_mode);

    m_presence = new QComboBox;
    // The values run from -2 to 2 without a gap, so showBgm() gets the index by adding 2: a value
    // of -1 selects item 1.
    m_presence->addItem(QCoreApplication::translate("kelm::ui::AiAudioUi", "훨씬 조용하게"), -2);
    m_presence->addItem(QCoreApplication::translate("kelm::ui::AiAudioUi", "조용하게"), -1);
    m_presence->addItem(QCoreApplication::translate("kelm::ui::AiAudioUi", "기본", "AI music presence: the middle of five steps"), 0);
    m_presence->addItem(QCoreApplication::translate("kelm::ui::AiAudioUi", "또렷하게"), 1);
    m_presence->addItem(QCoreApplication::translate("kelm::ui::AiAudioUi", "훨씬 또렷하게"), 2);
    m_presence->setToolTip(tr("음악을 말소리 아래에서 얼마나 또렷하게 둘지 정합니다. AI가 말소리와 음악의 크기를 계속 재서 "
                              "맞춥니다."));
    // The two ranges meet at 0, so the lowest value cannot be set above the highest.
    m_lowest = doubleBox(-60, 0, 1, 0, QStringLiteral(" dB"));
    m_highest = doubleBox(0, 12, 1, 0, QStringLiteral(" dB"));
    m_aiHint = aiHintLabel(QString());
    auto *aiPage = new QWidget;
    auto *aiForm = compactForm(aiPage);
    aiForm->setContentsMargins(0, 0, 0, 0);
    aiForm->addRow(tr("음악의 존재감:"), m_presence);
    aiForm->addRow(tr("가장 작게:"), m_lowest);
    aiForm->addRow(tr("가장 크게:"), m_highest);
    aiForm->addRow(QString(), m_aiHint);

    const QString seconds = tr(" 초");
    m_normal = percentBox();
    m_speaking = percentBox();
    m_down = doubleBox(0.1, 20, 0.1, 1, seconds);
    m_hold = doubleBox(0, 30, 0.1, 1, seconds);
    m_up = doubleBox(0.1, 30, 0.1, 1, seconds);
    m_fixedHint = aiHintLabel(QString());
    auto *fixedPage = new QWidget;
    auto *fixedForm = compactForm(fixedPage);
    fixedForm->setContentsMargins(0, 0, 0, 0);
    fixedForm->addRow(tr("평소 크기:"), m_normal);
    fixedForm->addRow(tr("말할 때 크기:"), m_speaking);
    fixedForm->addRow(tr("줄이는 시간:"), m_down);
    fixedForm->addRow(tr("말이 끝난 뒤 기다림:"), m_hold);
    fixedForm->addRow(tr("되돌리는 시간:"), m_up);
    fixedForm->addRow(QString(), m_fixedHint);

    m_pages = new QStackedWidget;
    m_pages->addWidget(aiPage);
    m_pages->addWidget(fixedPage);
    auto *right = new QVBoxLayout;
    right->addLayout(modeForm);
    right->addWidget(aiHintLabel(QCoreApplication::translate("kelm::ui::AiAudioUi", "두 방식 모두 페이더는 움직이지 않습니다. 페이더 앞의 "
                                                                         "AI 단계에서만 줄였다가 되돌립니다.")));
    right->addWidget(m_pages);
    right->addStretch(1);

    auto *kinds = new QHBoxLayout;
    kinds->addLayout(left, 1);
    kinds->addLayout(right, 1);
    column->addLayout(kinds);

    // Named for the dialog's tests and accessibility tools.
    const std::pair<QWidget *, const char *> names[] = {
        {m_target, "aiTarget"},     {m_automix, "aiAutomix"}, {m_presence, "aiPresence"},  {m_lowest, "aiLowest"},
        {m_highest, "aiHighest"},   {m_normal, "aiNormal"},   {m_speaking, "aiSpeaking"},  {m_down, "aiDown"},
        {m_hold, "aiHold"},         {m_up, "aiUp"},           {m_aiHint, "aiAutoHint"},    {m_fixedHint, "aiFixedHint"},
        {m_add, "aiBgmAdd"},        {m_rename, "aiBgmRename"}, {m_remove, "aiBgmRemove"}, {m_pages, "aiBgmPages"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    // The signals are connected after the combo boxes are filled, because adding a first item
    // already changes the current index. On a row change m_current still names the old row, so
    // storeBgm() has to run first; showBgm() then moves m_current and overwrites the controls.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_loading)
            return;
        storeBgm();
        showBgm(row);
    });
    connect(m_mode, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        if (m_loading)
            return;
        storeBgm();
        updateHints();
    });
    // Shared by the controls of a music kind and by the target, because the idle level in the hint
    // is worked out from the target. The target itself is not stored here.
    const auto storeAndHint = [this] {
        if (m_loading)
            return;
        storeBgm();
        updateHints();
    };
    connect(m_presence, &QComboBox::currentIndexChanged, this, storeAndHint);
    for (QDoubleSpinBox *box : {m_lowest, m_highest, m_down, m_hold, m_up, m_target})
        connect(box, &QDoubleSpinBox::valueChanged, this, storeAndHint);
    for (QSpinBox *box : {m_normal, m_speaking})
        connect(box, &QSpinBox::valueChanged, this, storeAndHint);
    connect(m_add, &QPushButton::clicked, this, &AiAudioSettingsGroup::addBgm);
    connect(m_rename, &QPushButton::clicked, this, &AiAudioSettingsGroup::renameBgm);
    connect(m_remove, &QPushButton::clicked, this, &AiAudioSettingsGroup::removeBgm);

    m_loading = true;
    m_target->setValue(m_settings.targetLufs);
    m_automix->setChecked(m_settings.automix);
    m_loading = false;
    fillBgmList(0);
}

AiAudioSettingsGroup::~AiAudioSettingsGroup() = default;

void AiAudioSettingsGroup::load(const Settings &settings)
{
    // m_current still names a row of the old list at this point. Without m_loading, setting the
    // target would run storeBgm() and write the old kind's controls into the newly loaded entry at
    // that row.
    m_settings = AiAudio::Settings::fromJson(settings.audioAi);
    m_loading = true;
    m_target->setValue(m_settings.targetLufs);
    m_automix->setChecked(m_settings.automix);
    m_loading = false;
    fillBgmList(0);
}

void AiAudioSettingsGroup::save(Settings &settings) const
{
    // The music kinds in this copy are up to date, since changes to their controls went through
    // storeBgm() as they were made.
    AiAudio::Settings edited = m_settings;
    edited.targetLufs = m_target->value();
    edited.automix = m_automix->isChecked();
    // An empty audioAi stays empty as long as the values equal the defaults. Once it has content
    // it is rewritten, even when the edits lead back to the defaults.
    if (settings.audioAi.isEmpty() && sameAsDefaults(edited))
        return;
    settings.audioAi = edited.toJson();
}

// Rebuilds the list from m_settings and selects the given row, limited to the rows that exist: row
// 2 in a list of two becomes row 1, and an empty list selects -1. The controls are loaded again
// from the entry, so edits have to be in m_settings before the call.
void AiAudioSettingsGroup::fillBgmList(int row)
{
    m_loading = true;
    m_list->clear();
    for (const AiAudio::BgmEntry &entry : std::as_const(m_settings.bgm))
        m_list->addItem(entry.displayName());
    m_loading = false;
    // setCurrentRow() below triggers the row handler, which calls storeBgm() first. With no
    // current row that call does nothing; otherwise the old control values could land in an entry
    // that has moved to this position.
    m_current = -1;
    const int last = int(m_settings.bgm.size()) - 1;
    const int selected = last < 0 ? -1 : std::clamp(row, 0, last);
    m_list->setCurrentRow(selected);
    // An empty list has no row change to report, so the controls are set by a direct call. After a
    // reported change this repeats the same work without harm to the entry.
    showBgm(selected);
}

void AiAudioSettingsGroup::showBgm(int row)
{
    m_current = row;
    const bool valid = row >= 0 && row < m_settings.bgm.size();
    for (QWidget *w : {static_cast<QWidget *>(m_rename), static_cast<QWidget *>(m_remove),
                       static_cast<QWidget *>(m_mode), static_cast<QWidget *>(m_pages)})
        w->setEnabled(valid);
    if (valid) {
        const AiAudio::BgmEntry &entry = m_settings.bgm.at(row);
        // Each setter below would otherwise run storeBgm(), which writes all controls at once, and
        // those not yet set still hold the previous kind's values. entry refers into the list, so
        // it would be overwritten while it is being read.
        m_loading = true;
        m_mode->setCurrentIndex(entry.fixedMode ? 1 : 0);
        m_pages->setCurrentIndex(entry.fixedMode ? 1 : 0);
        m_presence->setCurrentIndex(std::clamp(entry.intent, -2, 2) + 2);
        m_lowest->setValue(entry.minDb);
        m_highest->setValue(entry.maxDb);
        m_normal->setValue(int(std::lround(entry.normal)));
        m_speaking->setValue(int(std::lround(entry.duck)));
        m_down->setValue(entry.downMs / 1000.0);
        m_hold->setValue(entry.holdMs / 1000.0);
        m_up->setValue(entry.upMs / 1000.0);
        m_loading = false;
    }
    updateHints();
}

void AiAudioSettingsGroup::storeBgm()
{
    if (m_current < 0 || m_current >= m_settings.bgm.size())
        return;
    AiAudio::BgmEntry &entry = m_settings.bgm[m_current];
    entry.fixedMode = m_mode->currentIndex() == 1;
    entry.intent = m_presence->currentData().toInt();
    entry.minDb = m_lowest->value();
    entry.maxDb = m_highest->value();
    entry.normal = m_normal->value();
    // The level under speech is held at or below the normal one: normal 60 and speaking 80 store
    // 60, while the box goes on showing 80.
    entry.duck = std::min(m_normal->value(), m_speaking->value());
    // The boxes show seconds and the entry keeps whole milliseconds, so 1.5 becomes 1500. Rounding
    // is needed because the product can fall just under the whole number.
    entry.downMs = int(std::lround(m_down->value() * 1000));
    entry.holdMs = int(std::lround(m_hold->value() * 1000));
    entry.upMs = int(std::lround(m_up->value() * 1000));
}

void AiAudioSettingsGroup::updateHints()
{
    if (m_current < 0 || m_current >= m_settings.bgm.size()) {
        m_aiHint->clear();
        m_fixedHint->clear();
        return;
    }
    const AiAudio::BgmEntry &entry = m_settings.bgm.at(m_current);
    // A step of presence brings the music 3 LU closer to the speech and raises its level without
    // speech by 2. With gapLu 12, idleLu -4, a target of -20 and intent 1, the hint shows 9 LU and
    // -22 LUFS.
    const double gap = entry.gapLu - 3 * entry.intent;
    const double idle = m_target->value() + entry.idleLu + 2 * entry.intent;
    m_aiHint->setText(tr("말할 때: 말소리보다 %1 LU 아래 · 말 없을 때: %2 LUFS. AI가 음악과 말소리의 크기를 계속 재서 맞춥니다.")
                          .arg(QString::number(gap, 'f', 0), QString::number(idle, 'f', 0)));
    m_fixedHint->setText(tr("페이더 크기의 %1 % (%2) → %3 % (%4)")
                             .arg(QString::number(entry.normal, 'f', 0), aiDbText(percentDb(entry.normal)),
                                  QString::number(entry.duck, 'f', 0), aiDbText(percentDb(entry.duck))));
}

void AiAudioSettingsGroup::addBgm()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("BGM 종류 추가"), tr("이름:"), QLineEdit::Normal, QString(), &ok).trimmed();
    if (!ok || name.isEmpty())
        return;
    storeBgm();
    AiAudio::BgmEntry entry;
    // The id is a 'u' and the first eight hex digits of a new UUID. An input's role refers to the
    // kind by this id and not by its name, so renaming a kind keeps the roles that use it.
    entry.id = QLatin1Char('u') + QUuid::createUuid().toString(QUuid::Id128).left(8);
    entry.name = name;
    m_settings.bgm.append(entry);
    fillBgmList(int(m_settings.bgm.size()) - 1);
}

void AiAudioSettingsGroup::renameBgm()
{
    if (m_current < 0 || m_current >= m_settings.bgm.size())
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("이름 바꾸기"), tr("이름:"), QLineEdit::Normal,
                                               m_settings.bgm.at(m_current).displayName(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    storeBgm();
    m_settings.bgm[m_current].name = name;
    fillBgmList(m_current);
}

void AiAudioSettingsGroup::removeBgm()
{
    if (m_current < 0 || m_current >= m_settings.bgm.size())
        return;
    const int removed = m_current;
    // There is no storeBgm() before this, as the controls hold values of the entry being removed.
    // Passing the same row on selects the entry that moves up into its place, or the new last one.
    m_settings.bgm.removeAt(removed);
    m_current = -1;
    fillBgmList(removed);
}

} // namespace kelm::ui
