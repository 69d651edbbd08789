/*
 * Lets the operator edit lift, gamma, gain, hue and saturation, and sends every change to the
 * engine as a named function with a number as text. Wheels, bars, number boxes and the group
 * resets meet in sendComponent(), which limits and rounds the value and builds the function name.
 * Nothing is stored in the page apart from which view is shown: refresh() reads the input's
 * ColourCorrection record and sets all controls from it, except those the operator is using.
 * Presets are written from that same record, and loading one replays it as engine calls.
 */
#include "ui/inputsettings/colourcorrectiontab.h"

#include "core/engine.h"
#include "core/valueparsing.h"
#include "ui/inputsettings/colourcontrols.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QToolButton>
#include <cmath>

namespace kelm::ui {
namespace {

// The position in this list is the channel number used throughout: it indexes groupValues(), picks
// the last letter of the function name and ends the preset key. The first three also index the
// channel bars, the number boxes and kChannelColours, so the master channel Y has to stay last.
constexpr std::array<const char *, 4> kChannels{"R", "G", "B", "Y"};
const std::array<QColor, 3> kChannelColours{QColor(0xe0, 0x40, 0x40), QColor(0x40, 0xc0, 0x50),
                                            QColor(0x40, 0x80, 0xe8)};

// The record's four values of a group, R, G, B, Y.
std::array<double, 4> groupValues(const ColourCorrection &cc, const QString &id)
{
    if (id == QLatin1String("Lift"))
        return {cc.liftR, cc.liftG, cc.liftB, cc.liftY};
    if (id == QLatin1String("Gamma"))
        return {cc.gammaR, cc.gammaG, cc.gammaB, cc.gammaY};
    // Any id other than the two above is taken as gain.
    return {cc.gainR, cc.gainG, cc.gainB, cc.gainY};
}

// Six significant digits with a dot as the decimal point whatever the system's locale, so the text
// reads the same on every machine.
QString number6(double v)
{
    return QString::number(v, 'g', 6);
}

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

QToolButton *resetButton(const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(QStringLiteral("\u21BA"));
    button->setToolTip(tip);
    return button;
}

// Calls tr() through the class, so the text is translated in the class's context although this is
// a free function.
QString presetFilter()
{
    return ColourCorrectionTab::tr("색 보정 프리셋 (*.json)");
}

} // namespace

// The comparison with 0 also catches negative zero: -0.0004 rounds to -0, which is shown as plain
// "0".
QString levelText(double v)
{
    const double rounded = std::round(v * 1000) / 1000;
    return rounded == 0 ? QStringLiteral("0") : number6(rounded);
}

ColourCorrectionTab::ColourCorrectionTab(Engine *engine, const QUuid &inputKey, QWidget *parent)
    : VideoTab(engine, inputKey, parent)
{
    makeDarkTab(this);
    // The three numbers are neutral, minimum and maximum. Gain rests at 1 in a range of 0 to 2,
    // the others at 0 in -1 to 1, so every neutral value lies in the middle of its bar. The widget
    // pointers stay null until buildGroup() fills them in.
    m_groups[0] = Group{QStringLiteral("Lift"), QStringLiteral("lift"), 0, -1, 1};
    m_groups[1] = Group{QStringLiteral("Gamma"), QStringLiteral("gamma"), 0, -1, 1};
    m_groups[2] = Group{QStringLiteral("Gain"), QStringLiteral("gain"), 1, 0, 2};

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(176, 6, 176, 8);
    page->setSpacing(6);

    auto *top = new QHBoxLayout;
    m_onButton = new QPushButton(QStringLiteral("ON"), this);
    m_onButton->setCheckable(true);
    m_onButton->setFixedWidth(44);
    m_onButton->setToolTip(tr("색 보정 전체 켜기/끄기"));
    m_onButton->setAutoDefault(false);
    m_viewButton = new QPushButton(tr("표시: 컬러 휠"), this);
    m_viewButton->setAutoDefault(false);
    auto *presets = new QPushButton(tr("프리셋"), this);
    presets->setFixedWidth(116);
    presets->setAutoDefault(false);
    auto *menu = new QMenu(presets);
    menu->addAction(tr("열기..."), this, &ColourCorrectionTab::openPreset);
    menu->addAction(tr("저장..."), this, &ColourCorrectionTab::savePreset);
    menu->addAction(tr("지우기"), this, [this] { runFunction(QStringLiteral("ColourCorrectionReset"), QString()); });
    // Differs from the entry above in the second call: correction is switched on after the reset,
    // so the page ends up neutral but active. The order makes the switch the last thing sent.
    menu->addAction(tr("재설정"), this, [this] {
        runFunction(QStringLiteral("ColourCorrectionReset"), QString());
        runFunction(QStringLiteral("SetColourCorrection"), QStringLiteral("Enabled,True"));
    });
    presets->setMenu(menu);
    top->addWidget(m_onButton, 0);
    top->addWidget(m_viewButton, 1);
    top->addWidget(presets, 0);
    page->addLayout(top);

    auto *groups = new QHBoxLayout;
    groups->setSpacing(24);
    const std::array<QString, 3> labels{tr("리프트"), tr("감마"), tr("게인")};
    for (size_t i = 0; i < m_groups.size(); ++i)
        groups->addWidget(buildGroup(m_groups[i], labels[i]));
    page->addLayout(groups);
    page->addWidget(buildBottomRow());
    page->addStretch(1);

    // The switch is wired by the base class; the button's ON or OFF text is set in refresh().
    connectSwitch(m_onButton, QStringLiteral("SetColourCorrection"), QStringLiteral("Enabled"));
    connect(m_viewButton, &QPushButton::clicked, this, &ColourCorrectionTab::toggleView);
}

ColourCorrectionTab::~ColourCorrectionTab()
{
    silenceEditBoxes();
}

// Builds one group's widgets, stores them in the group and connects them. The group must be an
// element of m_groups, because the handlers keep its address. The wheel and master bar share one
// page of the stack and the channel bars have the other, while the number boxes sit below the
// stack and stay visible in both views.
QWidget *ColourCorrectionTab::buildGroup(Group &group, const QString &label)
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    header->addStretch(1);
    header->addWidget(boldLabel(label, column));
    header->addStretch(1);
    QToolButton *reset = resetButton(tr("%1 초기화").arg(label), column);
    header->addWidget(reset);
    layout->addLayout(header);

    group.stack = new QStackedWidget(column);
    group.stack->setFixedHeight(140);
    auto *wheelPage = new QWidget(group.stack);
    auto *wheelLayout = new QHBoxLayout(wheelPage);
    wheelLayout->setContentsMargins(0, 0, 0, 0);
    group.wheel = new ColourWheel(wheelPage);
    // The ranges come from the group, so m_groups has to be set up before this runs.
    group.masterBar = new LevelBar(Qt::Vertical, group.minimum, group.maximum, Qt::white, wheelPage);
    group.masterBar->setToolTip(tr("모든 색을 함께 (밝기)"));
    wheelLayout->addWidget(group.wheel, 1);
    wheelLayout->addWidget(group.masterBar, 0);
    auto *barsPage = new QWidget(group.stack);
    auto *barsLayout = new QHBoxLayout(barsPage);
    barsLayout->setContentsMargins(10, 0, 10, 0);
    auto *edits = new QHBoxLayout;
    for (int c = 0; c < 3; ++c) {
        group.channelBars[size_t(c)] =
            new LevelBar(Qt::Vertical, group.minimum, group.maximum, kChannelColours[size_t(c)], barsPage);
        barsLayout->addWidget(group.channelBars[size_t(c)]);
        auto *edit = new QLineEdit(column);
        edit->setFixedWidth(40);
        edit->setAlignment(Qt::AlignCenter);
        edit->setToolTip(QLatin1String(kChannels[size_t(c)]));
        edits->addWidget(edit);
        group.edits[size_t(c)] = edit;
    }
    // The order of these two calls fixes the page numbers toggleView() uses: 0 for the wheel, 1
    // for the bars.
    group.stack->addWidget(wheelPage);
    group.stack->addWidget(barsPage);
    layout->addWidget(group.stack);
    layout->addLayout(edits);

    // The group lives in m_groups for the tab's life: its address is stable.
    Group *g = &group;
    connect(reset, &QToolButton::clicked, this, [this, g] { resetGroup(*g); });
    // The wheel works in offsets around zero and the engine in absolute values, so the group's
    // neutral value is added here and taken off again in refresh(). A red offset of 0.25 on the
    // gain wheel is sent as 1.25. One move of the marker changes all three channels and so makes
    // three engine calls.
    connect(group.wheel, &ColourWheel::offsetsEdited, this, [this, g](double r, double gr, double b) {
        sendComponent(*g, 0, r + g->neutral);
        sendComponent(*g, 1, gr + g->neutral);
        sendComponent(*g, 2, b + g->neutral);
    });
    connect(group.masterBar, &LevelBar::valueEdited, this, [this, g](double v) { sendComponent(*g, 3, v); });
    for (int c = 0; c < 3; ++c) {
        connect(group.channelBars[size_t(c)], &LevelBar::valueEdited, this,
                [this, g, c](double v) { sendComponent(*g, c, v); });
        QLineEdit *edit = group.edits[size_t(c)];
        // Runs on Enter and when the box loses focus. A comma is accepted as the decimal point, so
        // "0,5" is read as 0.5. A number beyond the range is held to it in sendComponent().
        connect(edit, &QLineEdit::editingFinished, this, [this, g, c, edit] {
            QString text = edit->text().trimmed();
            text.replace(QLatin1Char(','), QLatin1Char('.'));
            double typed = 0;
            if (parseNumber(text, &typed)) {
                sendComponent(*g, c, typed);
            } else if (const InputItem *input = engine->findInput(inputKey)) {
                // The box keeps its focus, which a reload leaves alone: show the stored value here.
                edit->setText(levelText(groupValues(input->video.cc, g->id)[size_t(c)]));
                reload();
            }
        });
    }
    return column;
}

QWidget *ColourCorrectionTab::buildBottomRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Makes one labelled bar with its number and reset button, and hands the bar and number back
    // through the two pointers. The function name is captured by value because the handlers
    // outlive this call. The number shown is not set from the bar's signal; it changes only when
    // refresh() reads the record.
    const auto part = [this, row, layout](const QString &label, const QString &function, LevelBar **bar,
                                          QLabel **number) {
        layout->addWidget(boldLabel(label, row));
        *bar = new LevelBar(Qt::Horizontal, -1, 1, Qt::white, row);
        (*bar)->setMinimumWidth(110);
        layout->addWidget(*bar, 1);
        *number = new QLabel(QStringLiteral("0"), row);
        (*number)->setFixedWidth(40);
        (*number)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(*number);
        QToolButton *reset = resetButton(QString(), row);
        layout->addWidget(reset);
        layout->addSpacing(8);
        // The bar has already rounded its value to three decimals, so six digits lose nothing.
        connect(*bar, &LevelBar::valueEdited, this, [this, function](double v) { runFunction(function, number6(v)); });
        connect(reset, &QToolButton::clicked, this, [this, function] { runFunction(function, QStringLiteral("0")); });
    };
    part(tr("색조"), QStringLiteral("SetCCHue"), &m_hueBar, &m_hueLabel);
    part(tr("채도"), QStringLiteral("SetCCSaturation"), &m_saturationBar, &m_saturationLabel);
    auto *autoButton = new QPushButton(tr("기본 자동 보정"), row);
    autoButton->setToolTip(tr("리프트와 게인을 지금 그림에 맞춥니다 (감마는 그대로)"));
    autoButton->setAutoDefault(false);
    layout->addWidget(autoButton);
    connect(autoButton, &QPushButton::clicked, this,
            [this] { runFunction(QStringLiteral("ColourCorrectionAuto"), QString()); });
    return row;
}

// Channel 3 of lift with x = -0.12345 rounds to -0.123 and calls SetCCLiftY with "-0.123"; channel
// 0 of gain with x = 2.3456 is held at 2 and calls SetCCGainR with "2".
void ColourCorrectionTab::sendComponent(Group &group, int channel, double x)
{
    const double value = std::round(std::clamp(x, group.minimum, group.maximum) * 1000) / 1000;
    runFunction(QStringLiteral("SetCC%1%2").arg(group.id, QLatin1String(kChannels[size_t(channel)])), number6(value));
}

// Covers the master channel too, even while the bars are shown and the master bar is out of sight.
void ColourCorrectionTab::resetGroup(Group &group)
{
    for (int c = 0; c < 4; ++c)
        sendComponent(group, c, group.neutral);
}

// Only changes which page is visible. refresh() keeps the controls of both pages current, so no
// reload is needed here.
void ColourCorrectionTab::toggleView()
{
    m_showBars = !m_showBars;
    for (Group &group : m_groups)
        group.stack->setCurrentIndex(m_showBars ? 1 : 0);
    m_viewButton->setText(m_showBars ? tr("표시: 컬러 막대") : tr("표시: 컬러 휠"));
}

void ColourCorrectionTab::savePreset()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("색 보정 프리셋 저장"), QString(), presetFilter());
    // The path is empty when the dialog was cancelled.
    if (!path.isEmpty())
        writePresetFile(path);
}

void ColourCorrectionTab::openPreset()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("색 보정 프리셋 열기"), QString(), presetFilter());
    if (!path.isEmpty())
        applyPresetFile(path);
}

// Saves the record's values, not what the controls show, so an edit the engine has not taken is
// not in the file. The keys are a group's stem and a channel letter, from liftR to gainY, plus hue
// and saturation: 14 numbers in all. The on switch is not part of a preset.
bool ColourCorrectionTab::writePresetFile(const QString &path)
{
    const InputItem *input = engine->findInput(inputKey);
    if (!input)
        return false;
    const ColourCorrection &cc = input->video.cc;
    QJsonObject preset;
    for (const Group &group : m_groups) {
        const std::array<double, 4> values = groupValues(cc, group.id);
        for (size_t c = 0; c < kChannels.size(); ++c)
            preset.insert(group.stem + QLatin1String(kChannels[c]), values[c]);
    }
    preset.insert(QStringLiteral("hue"), cc.hue);
    preset.insert(QStringLiteral("saturation"), cc.saturation);
    // A failed write leaves an earlier file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(preset).toJson(QJsonDocument::Indented));
    // commit() also reports a failure of the write() before it, which is why that result is not
    // checked separately.
    return file.commit();
}

// Only keys present in the file are sent, so a partial preset leaves the other values as they are.
// Text that is not valid JSON, or not an object, gives an empty object and sends nothing. Values
// skip sendComponent(): they go out with six significant digits but without the group's limits, so
// 0.123456789 is sent as 0.123457. A value that is not a number is read as 0.
void ColourCorrectionTab::applyPresetFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject preset = QJsonDocument::fromJson(file.readAll()).object();
    for (const char *channel : kChannels) {
        for (const Group &group : m_groups) {
            const QString key = group.stem + QLatin1String(channel);
            if (preset.contains(key))
                runFunction(QStringLiteral("SetCC%1%2").arg(group.id, QLatin1String(channel)),
                            number6(preset.value(key).toDouble()));
        }
    }
    if (preset.contains(QStringLiteral("hue")))
        runFunction(QStringLiteral("SetCCHue"), number6(preset.value(QStringLiteral("hue")).toDouble()));
    if (preset.contains(QStringLiteral("saturation")))
        runFunction(QStringLiteral("SetCCSaturation"), number6(preset.value(QStringLiteral("saturation")).toDouble()));
}

// Brings the controls in line with the record; the input must still exist. The setters of the
// wheels and bars emit nothing, so a reload does not send the values back to the engine.
void ColourCorrectionTab::refresh()
{
    const ColourCorrection &cc = engine->findInput(inputKey)->video.cc;
    m_onButton->setChecked(cc.enabled);
    m_onButton->setText(cc.enabled ? QStringLiteral("ON") : QStringLiteral("OFF"));
    for (Group &group : m_groups) {
        const std::array<double, 4> v = groupValues(cc, group.id);
        // A control under the operator's pointer keeps what the operator is doing.
        if (!group.wheel->isInteracting())
            group.wheel->setOffsets(v[0] - group.neutral, v[1] - group.neutral, v[2] - group.neutral);
        if (!group.masterBar->isInteracting())
            group.masterBar->setValue(v[3]);
        for (size_t c = 0; c < 3; ++c) {
            if (!group.channelBars[c]->isInteracting())
                group.channelBars[c]->setValue(v[c]);
            // A focused box is left alone so that a number being typed is not overwritten.
            if (!group.edits[c]->hasFocus())
                group.edits[c]->setText(levelText(v[c]));
        }
    }
    if (!m_hueBar->isInteracting())
        m_hueBar->setValue(cc.hue);
    if (!m_saturationBar->isInteracting())
        m_saturationBar->setValue(cc.saturation);
    // The labels cannot be edited, so they follow the record even while their bar is being
    // dragged.
    m_hueLabel->setText(levelText(cc.hue));
    m_saturationLabel->setText(levelText(cc.saturation));
}

} // namespace kelm::ui
