/*
 * Builds the colour adjust page from a table of seven sliders, four buttons and two switches, and
 * turns what the operator does into engine calls made of a function name and a text value. A
 * slider edit goes out through runFunction() as a property word and a whole number. The page keeps
 * no copy of the picture settings: refresh() reads them from the input's PictureAdjust record. The
 * constructor fills m_sliders in table order, and refresh() relies on that when it walks both with
 * one index.
 */
#include "ui/inputsettings/colouradjusttab.h"

#include "core/engine.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace kelm::ui {
namespace {

// One slider of the page: its word in engine calls, its label, its range, its place in the grid
// and the record field it shows.
struct AdjustRow
{
    const char *property; // the word sent in "SetColourAdjust"
    const char *label;
    const char *colour;
    int minimum, maximum;
    // The grid cell of the label. The slider takes the next cell to the right, so an entry at
    // column 3 fills columns 3 and 4.
    int row, column;
    // A pointer to member, which lets one loop in refresh() read a different field of the record
    // for each entry.
    int PictureAdjust::*field;
};

// The order ties this table to m_sliders: entry i belongs to m_sliders[i], so both arrays must
// keep the same length. Labels are only marked for translation here, under the class's own
// context; tr() in the constructor looks them up.
const std::array<AdjustRow, 7> kRows{{
    {"Red", QT_TRANSLATE_NOOP("kelm::ui::ColourAdjustTab", "빨강"), "#d01010", -255, 255, 0, 0, &PictureAdjust::red},
    {"Green", QT_TRANSLATE_NOOP("kelm::ui::ColourAdjustTab", "초록"), "#108a10", -255, 255, 1, 0, &PictureAdjust::green},
    {"Blue", QT_TRANSLATE_NOOP("kelm::ui::ColourAdjustTab", "파랑"), "#1030d0", -255, 255, 2, 0, &PictureAdjust::blue},
    {"Saturation", QT_TRANSLATE_NOOP("kelm::ui::ColourAdjustTab", "채도"), "#9a10b0", -100, 400, 3, 0,
     &PictureAdjust::saturation},
    {"BlackStretch", QT_TRANSLATE_NOOP("kelm::ui::ColourAdjustTab", "블랙 스트레치"), "#1d2126", 0, 255, 0, 3,
     &PictureAdjust::blackStretch},
    {"WhiteStretch", QT_TRANSLATE_NOOP("kelm::ui::ColourAdjustTab", "화이트 스트레치"), "#1d2126", 0, 255, 1, 3,
     &PictureAdjust::whiteStretch},
    {"Alpha", QT_TRANSLATE_NOOP("kelm::ui::ColourAdjustTab", "알파"), "#3d5a80", 0, 255, 3, 3, &PictureAdjust::alpha},
}};

} // namespace

QLabel *colouredLabel(const QString &text, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Columns 0 and 1 hold a label and its slider, column 2 is a gap, and columns 3 and 4 hold the
// second pair. The table leaves cell (2, 4) free for the stretch buttons, and row 4 takes the
// white balance buttons and the switches. A new table entry must not land on those cells.
ColourAdjustTab::ColourAdjustTab(Engine *engine, const QUuid &inputKey, QWidget *parent)
    : VideoTab(engine, inputKey, parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(60, 28, 20, 16);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    for (size_t i = 0; i < kRows.size(); ++i) {
        const AdjustRow &row = kRows[i];
        grid->addWidget(colouredLabel(tr(row.label), QColor(QLatin1String(row.colour)), this), row.row, row.column);
        auto *slider = new ValueSlider(row.minimum, row.maximum, 0, this, true);
        slider->setObjectName(QLatin1String(row.property));
        grid->addWidget(slider, row.row, row.column + 1);
        // The handler keeps its own copy of the word, because it runs long after this turn of the
        // loop has ended.
        const QString property = QLatin1String(row.property);
        // The slider reports a double while the record fields are ints, so the value is rounded to
        // the nearest whole number, halves away from zero: -12.5 on the first slider is sent as
        // "Red,-13".
        connect(slider, &ValueSlider::valueEdited, this, [this, property](double v) {
            runFunction(QStringLiteral("SetColourAdjust"), QStringLiteral("%1,%2").arg(property).arg(std::lround(v)));
        });
        m_sliders[i] = slider;
    }
    // Makes a button that sends one fixed function and value. Both strings are captured by value,
    // since the parameters are gone by the time of a click. Auto-default is off so that Enter in a
    // dialog does not press the button.
    const auto button = [this](const QString &text, const QString &tip, const QString &function,
                               const QString &value) {
        auto *b = new QPushButton(text, this);
        b->setToolTip(tip);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, function, value] { runFunction(function, value); });
        return b;
    };

    auto *balanceRow = new QHBoxLayout;
    balanceRow->addStretch(1);
    balanceRow->addWidget(button(tr("자동 화이트 밸런스"),
                                 tr("지금 그림의 R·G·B 평균이 같아지도록 빨강·초록·파랑을 맞춥니다"),
                                 QStringLiteral("ColourAdjustAutoWhiteBalance"), QString()));
    balanceRow->addSpacing(60);
    balanceRow->addWidget(button(tr("재설정"), QString(), QStringLiteral("ColourAdjustReset"), QString()));
    grid->addLayout(balanceRow, 4, 1);

    auto *rangeRow = new QHBoxLayout;
    QPushButton *autoStretch = button(tr("자동"), tr("지금 그림의 가장 어두운·밝은 부분에 블랙·화이트 스트레치를 맞춥니다"),
                                      QStringLiteral("ColourAdjustAuto"), QString());
    autoStretch->setMinimumWidth(128);
    rangeRow->addWidget(autoStretch);
    rangeRow->addStretch(1);
    // "Range" is a word of SetColourAdjust that has no entry in kRows, so these two buttons are
    // its only senders on this page.
    rangeRow->addWidget(button(QStringLiteral("0-255"), tr("전체 범위 (스트레치 없음)"),
                               QStringLiteral("SetColourAdjust"), QStringLiteral("Range,0-255")));
    rangeRow->addWidget(button(QStringLiteral("16-235"), tr("비디오 범위(16~235)를 전체 범위로 늘립니다"),
                               QStringLiteral("SetColourAdjust"), QStringLiteral("Range,16-235")));
    grid->addLayout(rangeRow, 2, 4);

    m_premultiplied = new QCheckBox(tr("프리멀티플라이드 알파"), this);
    m_premultiplied->setToolTip(tr("알파가 미리 곱해진 소스(알파 채널이 있는 MOV 등)일 때 켭니다"));
    m_rec601To709 = new QCheckBox(tr("Rec.601 → 709 변환"), this);
    m_rec601To709->setToolTip(tr("BT.601로 디코딩된 소스를 BT.709 색으로 바꿉니다"));
    connectSwitch(m_premultiplied, QStringLiteral("SetColourAdjust"), QStringLiteral("Premultiplied"));
    connectSwitch(m_rec601To709, QStringLiteral("SetColourAdjust"), QStringLiteral("Rec601To709"));
    auto *switchRow = new QHBoxLayout;
    switchRow->addWidget(m_premultiplied);
    switchRow->addStretch(1);
    switchRow->addWidget(m_rec601To709);
    grid->addLayout(switchRow, 4, 4);

    // The two slider columns share spare width equally. The empty row 5 takes the spare height,
    // which keeps the rows together at the top.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(2, 40);
    grid->setRowStretch(5, 1);
}

// This body runs before the base destructors, so the child controls still exist when the edit
// boxes are silenced.
ColourAdjustTab::~ColourAdjustTab()
{
    silenceEditBoxes();
}

// Copies the record into the controls. The input must still exist when this is called.
void ColourAdjustTab::refresh()
{
    const InputItem *input = engine->findInput(inputKey);
    const PictureAdjust &adjust = input->video.adjust;
    for (size_t i = 0; i < kRows.size(); ++i) {
        // A slider in use is skipped, or a reload in mid-drag would move it away from the
        // operator's hand. The member pointer is picked from the entry first and then applied to
        // the record: i = 3 reads adjust.saturation.
        if (!m_sliders[i]->isInteracting())
            m_sliders[i]->setValue(adjust.*kRows[i].field);
    }
    m_premultiplied->setChecked(adjust.premultiplied);
    m_rec601To709->setChecked(adjust.rec601to709);
}

} // namespace kelm::ui
