/*
 * Builds the form on which a new telestrator input is set up and turns its widgets into the text
 * that describes that input. The constructor lays out the choices with their defaults; the widgets
 * are the only state, and description() reads them afresh at each call. preset() goes the other
 * way for one value, the number of the input to draw over. A change of the background choice is
 * passed on through InputForm::changed.
 */
#include "ui/livepen/livepenform.h"

#include "livepen/vocabulary.h"
#include "ui/addinput/inputform.h"
#include "ui/livepen/glyphs.h"
#include "ui/livepen/pentools.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelm::ui::livepenui {
namespace {

class LivePenForm : public InputForm
{
public:
    explicit LivePenForm(QWidget *parent) : InputForm(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 10, 10);
        // QT_TRANSLATE_NOOP only marks the literal for the translation tools; penText() does the
        // lookup at run time, and both must name the context LivePen.
        auto *about = new QLabel(penText(QT_TRANSLATE_NOOP("LivePen", "%1: 출력 해상도의 투명한 그림판입니다. 오버레이로 다른 입력 위에 올리거나, 배경 입력을 정해 그 위에 그립니다."))
                                     .arg(livepen::displayName()),
                                 this);
        about->setWordWrap(true);
        about->setMinimumHeight(36);
        about->setContentsMargins(6, 4, 6, 4);
        about->setStyleSheet(QStringLiteral("background: #0e1114; color: #e8eaed;"));
        layout->addWidget(about);
        layout->addSpacing(10);
        auto *grid = new QGridLayout;
        grid->setContentsMargins(24, 0, 10, 0);
        grid->setHorizontalSpacing(14);
        grid->setVerticalSpacing(10);
        grid->setColumnStretch(2, 1);
        const auto label = [&](int row, const char *text) {
            grid->addWidget(new QLabel(penText(text), this), row, 0, Qt::AlignRight | Qt::AlignVCenter);
        };

        label(0, QT_TRANSLATE_NOOP("LivePen", "배경:"));
        auto *backgroundBox = new QVBoxLayout;
        // Qt keeps radio buttons exclusive among siblings, so both buttons take the form as parent
        // although they sit in different layouts. Giving one of them another parent would let both
        // be checked.
        m_transparent = new QRadioButton(penText(QT_TRANSLATE_NOOP("LivePen", "투명 (오버레이로 다른 입력 위에)")), this);
        m_transparent->setObjectName(QStringLiteral("transparent"));
        m_transparent->setChecked(true);
        backgroundBox->addWidget(m_transparent);
        auto *overRow = new QHBoxLayout;
        m_over = new QRadioButton(penText(QT_TRANSLATE_NOOP("LivePen", "이 입력 위에 그리기:")), this);
        m_over->setObjectName(QStringLiteral("overInput"));
        m_background = new QSpinBox(this);
        m_background->setObjectName(QStringLiteral("backgroundInput"));
        m_background->setRange(1, 1000);
        m_background->setPrefix(penText(QT_TRANSLATE_NOOP("LivePen", "입력 ")));
        // Starts disabled to match the checked transparent button; the toggled connection at the
        // end of the constructor keeps the two in step afterwards.
        m_background->setEnabled(false);
        overRow->addWidget(m_over);
        overRow->addWidget(m_background);
        overRow->addStretch();
        backgroundBox->addLayout(overRow);
        grid->addLayout(backgroundBox, 0, 1);

        label(1, QT_TRANSLATE_NOOP("LivePen", "색:"));
        auto *colours = new QHBoxLayout;
        colours->setSpacing(4);
        // The group id of each button is its palette index, which description() reads back through
        // checkedId().
        m_colours = new QButtonGroup(this);
        m_colours->setExclusive(true);
        // The palette must hold at least nine colours. Tooltips count from 1, matching the keys 1
        // to 9 of handleShortcutKey(): index 0 shows (1).
        for (int i = 0; i < 9; ++i) {
            auto *button = new QToolButton(this);
            button->setCheckable(true);
            button->setIcon(swatchIcon(livepen::palette().at(i), false));
            button->setIconSize(QSize(20, 20));
            button->setToolTip(penText(QT_TRANSLATE_NOOP("LivePen", "%1 (%2)")).arg(livepen::paletteName(i)).arg(i + 1));
            button->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 4px; background: #23262c; }"
                                                 "QToolButton:checked { border: 2px solid #7132f5; }"));
            m_colours->addButton(button, i);
            colours->addWidget(button);
        }
        m_colours->button(0)->setChecked(true);
        colours->addStretch();
        grid->addLayout(colours, 1, 1);

        label(2, QT_TRANSLATE_NOOP("LivePen", "굵기:"));
        auto *widthRow = new QHBoxLayout;
        m_width = new QSpinBox(this);
        m_width->setObjectName(QStringLiteral("width"));
        m_width->setRange(1, 64);
        m_width->setValue(6);
        m_width->setSuffix(QStringLiteral(" px"));
        m_width->setToolTip(penText(QT_TRANSLATE_NOOP("LivePen", "1080줄 화면의 픽셀. 출력 해상도에 맞춰 커집니다.")));
        widthRow->addWidget(m_width);
        widthRow->addStretch();
        grid->addLayout(widthRow, 2, 1);

        label(3, QT_TRANSLATE_NOOP("LivePen", "자동 지움:"));
        auto *fadeRow = new QHBoxLayout;
        m_fade = new QComboBox(this);
        m_fade->setObjectName(QStringLiteral("fade"));
        // The seconds travel as item data, so description() does not depend on the translated
        // text; 0 means no fading.
        for (int seconds : livepen::fadeChoices())
            m_fade->addItem(seconds == 0 ? penText(QT_TRANSLATE_NOOP("LivePen", "끔 (지울 때까지 남음)"))
                                         : penText(QT_TRANSLATE_NOOP("LivePen", "%1초 뒤 지움")).arg(seconds),
                            seconds);
        fadeRow->addWidget(m_fade);
        fadeRow->addStretch();
        grid->addLayout(fadeRow, 3, 1);

        m_save = new QCheckBox(penText(QT_TRANSLATE_NOOP("LivePen", "그림을 프리셋에 저장")), this);
        m_save->setObjectName(QStringLiteral("saveDrawing"));
        m_save->setToolTip(penText(QT_TRANSLATE_NOOP("LivePen", "끄면(기본) 프리셋에는 이 입력의 설정만 저장되고 그림은 저장되지 않습니다.")));
        grid->addWidget(m_save, 4, 1);
        layout->addLayout(grid);
        layout->addSpacing(14);
        auto *hint = new QLabel(penText(QT_TRANSLATE_NOOP("LivePen", "그리는 곳: Preview·Output 모니터(모니터 위 막대의 그리기 단추), 그리기 창(입력 메뉴, 다른 화면에서 전체 화면), 태블릿 브라우저(웹 컨트롤러의 %1 페이지: 펜으로 그리고 손가락으로 이동·확대)."))
                                    .arg(livepen::displayName()),
                                this);
        hint->setWordWrap(true);
        hint->setContentsMargins(24, 0, 10, 0);
        hint->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(hint);
        layout->addStretch();

        connect(m_over, &QRadioButton::toggled, m_background, &QSpinBox::setEnabled);
        // One switch toggles both radio buttons, so changed() is emitted twice. The other controls
        // are not connected to it.
        connect(m_over, &QRadioButton::toggled, this, &InputForm::changed);
        connect(m_transparent, &QRadioButton::toggled, this, &InputForm::changed);
    }

    // Joins the parts with '|' and leaves out the optional ones that are off. Input 3 as
    // background, width 6, no fade and saving ticked give
    // Telestrator|Background=3|Colour=#rrggbb|Width=6|SaveDrawing=True, with the colour of the
    // checked swatch.
    QString description() const override
    {
        QStringList parts{QStringLiteral("Telestrator")};
        if (m_over->isChecked())
            parts << QStringLiteral("Background=%1").arg(m_background->value());
        // checkedId() is -1 when no button is checked; the first colour then stands in, which
        // keeps the palette index valid.
        const int id = std::max(m_colours->checkedId(), 0);
        parts << QStringLiteral("Colour=%1").arg(livepen::palette().at(id).name(QColor::HexRgb));
        parts << QStringLiteral("Width=%1").arg(m_width->value());
        if (m_fade->currentData().toInt() > 0)
            parts << QStringLiteral("Fade=%1").arg(m_fade->currentData().toInt());
        if (m_save->isChecked())
            parts << QStringLiteral("SaveDrawing=True");
        return parts.join(QLatin1Char('|'));
    }

    // Takes an input number as text and selects drawing over that input. Text that is no number, 0
    // and negatives leave the form as it was; the spin box holds larger numbers to its range, so
    // 1500 becomes 1000.
    void preset(const QString &value) override
    {
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        if (!ok || number <= 0)
            return;
        m_over->setChecked(true);
        m_background->setValue(number);
    }

private:
    // The widgets and the button group are children of the form, which deletes them.
    QRadioButton *m_transparent;
    QRadioButton *m_over;
    QSpinBox *m_background;
    QButtonGroup *m_colours;
    QSpinBox *m_width;
    QComboBox *m_fade;
    QCheckBox *m_save;
};

} // namespace

InputForm *createLivePenForm(QWidget *parent)
{
    return new LivePenForm(parent);
}

} // namespace kelm::ui::livepenui
