// The font of a text field: the font dialog, which sends every setting it shows, and the size steps.
#include "ui/titleeditor/titleeditor.h"

#include "core/inputitem.h"
#include "core/presetvalues.h"
#include "core/titlefield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <functional>

namespace kelm::ui {
namespace {

// The size the dialog starts from when the field has none and its template element is not found.
constexpr int kDefaultFontSize = 40;
// Both the dialog's size box and the size steps stay within these two limits.
constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 144;

// TitleFontDialog has no Q_OBJECT, so its tr() would look texts up under QDialog's context. This
// names the context outright; it must match the one in the QT_TRANSLATE_NOOP marks, or the lookup
// finds no translation.
QString fontText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::TitleFontDialog", text);
}

struct WeightItem
{
    // The untranslated source text; fontText translates it when the box is filled.
    const char *label;
    int weight; // 0: the template's
};

// The rows of the weight box, in this order. The template entry has to stay first, because the
// constructor falls back to index 0 for a weight that is not listed.
constexpr std::array<WeightItem, 9> kWeights{{
    {QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "템플릿 기본"), 0},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "가늘게 (ExtraLight)"), 200},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "얇게 (Light)"), 300},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "보통 (Normal)"), 400},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "중간 (Medium)"), 500},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "약간 굵게 (SemiBold)"), 600},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "굵게 (Bold)"), 700},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "아주 굵게 (ExtraBold)"), 800},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "검게 (Black)"), 900},
}};

// The font settings of one text field; the field is read only while it is built.
class TitleFontDialog : public QDialog
{
public:
    // Fills the widgets from the field once and keeps no pointer to it, so nothing the dialog does
    // later depends on the field still being there. defaultSize stands in when the field has no
    // size of its own (below 1).
    TitleFontDialog(const TitleField &field, int defaultSize, QWidget *parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("titleFontDialog"));
        setWindowTitle(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "글꼴")));
        auto *form = new QFormLayout(this);
        fontBox = new QFontComboBox(this);
        if (!field.fontFamily.isEmpty())
            fontBox->setCurrentFont(QFont(field.fontFamily));
        form->addRow(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "글꼴")), fontBox);

        weightBox = new QComboBox(this);
        for (const WeightItem &item : kWeights)
            weightBox->addItem(fontText(item.label), item.weight);
        // findData gives -1 for a weight outside the table: 400 selects index 3, while 450 falls
        // back to index 0, the template's weight.
        const int weight = weightBox->findData(field.fontWeight);
        weightBox->setCurrentIndex(weight < 0 ? 0 : weight);
        form->addRow(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "굵기")), weightBox);

        shapeBox = new QComboBox(this);
        shapeBox->addItem(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "보통")));
        shapeBox->addItem(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "기울임")));
        // applyFont reads italic back as index 1, so the two items must keep this order.
        shapeBox->setCurrentIndex(field.italic ? 1 : 0);
        form->addRow(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "모양")), shapeBox);

        auto *lines = new QHBoxLayout;
        underlineBox = new QCheckBox(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "밑줄")), this);
        underlineBox->setChecked(field.underline);
        strikeoutBox = new QCheckBox(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "취소선")), this);
        strikeoutBox->setChecked(field.strikeout);
        lines->addWidget(underlineBox);
        lines->addWidget(strikeoutBox);
        lines->addStretch(1);
        form->addRow(QString(), lines);

        sizeBox = new QSpinBox(this);
        // The range comes before the value: setValue clamps to the range in force, and a spin box
        // starts with 0 to 99, which would cut a size of 120 to 99.
        sizeBox->setRange(kMinFontSize, kMaxFontSize);
        // The field's own size is clamped by the box, the default here: a template size of 200
        // shows as 144.
        sizeBox->setValue(field.fontSize >= 1 ? field.fontSize : qBound(kMinFontSize, defaultSize, kMaxFontSize));
        form->addRow(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "크기")), sizeBox);

        lineSpacingBox = new QDoubleSpinBox(this);
        lineSpacingBox->setRange(0.1, 2.0);
        lineSpacingBox->setSingleStep(0.1);
        lineSpacingBox->setValue(field.lineSpacing);
        form->addRow(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "줄 간격")), lineSpacingBox);

        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                             this);
        buttons->button(QDialogButtonBox::Apply)->setText(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "적용")));
        buttons->button(QDialogButtonBox::Ok)->setText(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "확인")));
        buttons->button(QDialogButtonBox::Cancel)->setText(fontText(QT_TRANSLATE_NOOP("kelm::ui::TitleFontDialog", "취소")));
        // Apply does not make the button box emit accepted, so its click is connected directly.
        // The dialog stays open and can be applied again.
        connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] {
            if (apply)
                apply(this);
        });
        // Ok sends the settings even right after Apply, then closes.
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            if (apply)
                apply(this);
            accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addRow(buttons);
    }

    // Set by the owner after construction; while it is empty, Apply does nothing and Ok just
    // closes.
    std::function<void(TitleFontDialog *)> apply;
    QFontComboBox *fontBox = nullptr;
    QComboBox *weightBox = nullptr;
    QComboBox *shapeBox = nullptr;
    QCheckBox *underlineBox = nullptr;
    QCheckBox *strikeoutBox = nullptr;
    QSpinBox *sizeBox = nullptr;
    QDoubleSpinBox *lineSpacingBox = nullptr;
};

// Sends the settings one property at a time, each as "Name,value", so one press makes up to seven
// calls. Numbers keep a decimal point in any locale, since %1 without L does not localize: a
// spacing of 1.5 goes out as "LineSpacing,1.5".
void applyFont(TitleEditor &editor, TitleFontDialog *dialog)
{
    const auto set = [&editor](const QString &property) {
        editor.runFieldFunction(QStringLiteral("SetTitleProperty"), property);
    };
    set(QStringLiteral("FontFamily,%1").arg(dialog->fontBox->currentFont().family()));
    // 0 is the template entry, for which no weight is sent.
    const int weight = dialog->weightBox->currentData().toInt();
    if (weight >= 1)
        set(QStringLiteral("FontWeight,%1").arg(weight));
    set(QStringLiteral("Italic,%1").arg(trueFalseText(dialog->shapeBox->currentIndex() == 1)));
    set(QStringLiteral("Underline,%1").arg(trueFalseText(dialog->underlineBox->isChecked())));
    set(QStringLiteral("Strikeout,%1").arg(trueFalseText(dialog->strikeoutBox->isChecked())));
    set(QStringLiteral("FontSize,%1").arg(dialog->sizeBox->value()));
    set(QStringLiteral("LineSpacing,%1").arg(dialog->lineSpacingBox->value()));
}

} // namespace

// exec returns once the dialog is closed, so the dialog can live on the stack; presses of Apply
// and Ok reach applyFont before that.
void TitleEditor::openFontDialog()
{
    const TitleField *f = field();
    if (!f || f->kind != TitleFieldText)
        return;
    const std::optional<TitleElement> element = templateElement(f->name);
    TitleFontDialog dialog(*f, element ? element->size : kDefaultFontSize, this);
    dialog.apply = [this](TitleFontDialog *shown) { applyFont(*this, shown); };
    dialog.exec();
}

// Steps from the field's own size, or from the template's when the field has none. A template size
// of 60 with delta -2 sends 58; 142 with delta 4 gives 146 and is held at 144.
void TitleEditor::stepFontSize(int delta)
{
    const TitleField *f = field();
    if (!f || f->kind != TitleFieldText)
        return;
    int base = f->fontSize;
    if (base < 1) {
        if (const std::optional<TitleElement> element = templateElement(f->name))
            base = element->size;
    }
    const int size = qBound(kMinFontSize, base + delta, kMaxFontSize);
    runFieldFunction(QStringLiteral("SetTitleProperty"), QStringLiteral("FontSize,%1").arg(size));
}

} // namespace kelm::ui
