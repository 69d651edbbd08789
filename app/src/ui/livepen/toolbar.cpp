/*
 * Builds a strip of buttons for one pen input and keeps them in step with it. rebuild() creates
 * the controls for the compact, full or monitor form and names each button; refresh() finds the
 * buttons again by those object names and sets their state from the input's settings and drawing.
 * A click changes no setting here: it goes through run() as an engine function, and the result
 * comes back through EngineWatch or the runtime's signals, which call refresh(). setPenInput() and
 * setCompact() just store their value, so the caller has to follow them with refresh() or
 * rebuild().
 */
#include "ui/livepen/toolbar.h"

#include "core/engine.h"
#include "livepen/livepenmodule.h"
#include "livepen/vocabulary.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"
#include "ui/livepen/glyphs.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QWidgetAction>
#include <QCoreApplication>
#include <cmath>

namespace kelm::ui::livepenui {
namespace {

// Indexed by tool number, so it needs one letter for each value from 0 to livepen::Tool::Laser;
// the loops in rebuild() read it without a range check. The letters are used for menu texts and
// tool tips here, and changing one does not change what a key does.
const char kToolKeys[] = "PHANOREL";

// A checked swatch gets the grey of hovering instead of the accent colour, because its property
// selector is more specific than the plain :checked rule. The menu indicator is removed so that it
// takes no room in the small fixed-size buttons.
const char kStyle[] =
    "QToolButton { background: transparent; color: #e8eaed; border: none; border-radius: 4px; padding: 2px; }"
    "QToolButton:hover { background: #2b3038; }QToolButton:checked { background: #7132f5; }"
    "QToolButton[swatch=\"true\"]:checked { background: #2b3038; }QToolButton:disabled { color: #6a6f78; }"
    "QToolButton::menu-indicator { image: none; width: 0px; }";

// The form in which run() names the input to the engine: the id as text, without braces.
QString keyText(QUuid key)
{
    return key.toString(QUuid::WithoutBraces);
}

// The widest of the texts in the widget's own font, 0 for an empty list. rebuild() uses it to size
// a button for each text it may show.
int textWidth(const QWidget *widget, const QStringList &texts)
{
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(text));
    return widest;
}

} // namespace

// m_input is still null here, so the rebuild() at the end leaves a strip with its controls
// disabled until setPenInput() and a refresh(). The connections have the toolbar as their context
// and end with it. With no runtime, EngineWatch alone drives the updates.
Toolbar::Toolbar(Engine &engine, QWidget *parent, bool compact, bool onMonitor)
    : QWidget(parent), m_engine(engine), m_compact(compact), m_onMonitor(onMonitor)
{
    // Qt may skip erasing the background because paintEvent() fills the whole rectangle; a
    // paintEvent() that left gaps would show stale pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Together with the same policy on each button, this leaves the keyboard focus where it was
    // when the strip is clicked, so key shortcuts keep reaching that widget.
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QLatin1String(kStyle));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(2);
    new EngineWatch(engine, this, EngineWatch::StateChanges, [this] { refresh(); });
    if (livepen::Runtime *runtime = livepen::runtimeOf(engine)) {
        // The signal names the input that changed; a change to another input's drawing needs no
        // update here.
        connect(runtime, &livepen::Runtime::changed, this, [this](const QUuid &input) {
            if (input == m_input)
                refresh();
        });
        connect(runtime, &livepen::Runtime::drawingModeChanged, this, [this](const QUuid &input, bool) {
            if (input == m_input)
                refresh();
        });
    }
    rebuild();
}

// The name is more than a label: refresh() chooses what to update by it. Being in m_controls makes
// the button part of the enabling in refresh() and of the deletion in rebuild().
QToolButton *Toolbar::addButton(const QString &name, const QIcon &icon, const QString &tip)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setToolTip(tip);
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    layout()->addWidget(button);
    m_controls.append(button);
    return button;
}

// A real widget rather than layout spacing, kept in m_controls so that rebuild() deletes it with
// the buttons. refresh() passes over it because it is not a QToolButton.
void Toolbar::addGap()
{
    auto *gap = new QWidget(this);
    gap->setFixedSize(9, 22);
    gap->setStyleSheet(QStringLiteral("background: transparent;"));
    layout()->addWidget(gap);
    m_controls.append(gap);
}

// Colours count from 1 for the user and the engine function but from 0 in the palette: the entry
// for n = 3 shows palette colour 2 and sends "3". The menu belongs to `parent` and goes when
// rebuild() deletes that button.
QMenu *Toolbar::colourMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    for (int n = 1; n <= 9; ++n) {
        QAction *action = menu->addAction(swatchIcon(livepen::palette().at(n - 1), false),
                                          QCoreApplication::translate("LivePen", "%1  (%2)").arg(livepen::paletteName(n - 1)).arg(n));
        connect(action, &QAction::triggered, this, [this, n] { run(QStringLiteral("LivePenColour"), QString::number(n)); });
    }
    return menu;
}

// Needed after setCompact(), since the two forms have different controls. The old buttons are
// deleted at once, menus included, so it must not run inside a signal handler of one of them.
void Toolbar::rebuild()
{
    // Deleting a widget also takes its item out of the layout, so the loop below is left with the
    // spacers, which would otherwise pile up with each rebuild.
    qDeleteAll(m_controls);
    m_controls.clear();
    auto *box = static_cast<QHBoxLayout *>(layout());
    while (QLayoutItem *item = box->takeAt(0))
        delete item;
    const QColor ink = glyphColour();
    // Keeps the first control clear of the 3 px accent bar that paintEvent() draws at the left
    // edge.
    box->addSpacing(3);
    if (m_onMonitor) {
        QToolButton *draw = addButton(QStringLiteral("draw"), glyphIcon(Glyph::DrawOn, ink),
                                      QCoreApplication::translate("LivePen", "모니터에서 그리기 켜기/끄기 (켜면 마우스·펜으로 이 화면에 그립니다)"));
        // A click flips the button at once, before the engine has answered; refresh() then sets it
        // to the drawing mode the runtime reports.
        draw->setCheckable(true);
        connect(draw, &QToolButton::clicked, this, [this] { run(QStringLiteral("LivePenDrawingOnOff")); });
        addGap();
    }
    if (m_compact) {
        QToolButton *tool = addButton(QStringLiteral("tool"), glyphIcon(Glyph::Pen, ink), QCoreApplication::translate("LivePen", "도구"));
        tool->setPopupMode(QToolButton::InstantPopup);
        auto *menu = new QMenu(tool);
        for (int t = 0; t <= livepen::Tool::Laser; ++t) {
            QAction *action = menu->addAction(glyphIcon(toolGlyph(t), ink),
                                              QCoreApplication::translate("LivePen", "%1  (%2)").arg(livepen::toolDisplayName(t), QChar::fromLatin1(kToolKeys[t])));
            connect(action, &QAction::triggered, this, [this, t] {
                // The laser has its own function instead of a LivePenTool value. A menu entry asks
                // for it with an explicit "True", while the full strip's button below sends an
                // empty value.
                if (t == livepen::Tool::Laser)
                    run(QStringLiteral("LivePenLaser"), QStringLiteral("True"));
                else
                    run(QStringLiteral("LivePenTool"), livepen::toolName(t));
            });
        }
        tool->setMenu(menu);
    } else {
        for (int t = 0; t <= livepen::Tool::Laser; ++t) {
            // refresh() cuts the five characters of "tool-" off and compares the rest with
            // toolName(), so the prefix and its length have to change together.
            QToolButton *button = addButton(QStringLiteral("tool-") + livepen::toolName(t), glyphIcon(toolGlyph(t), ink),
                                            QCoreApplication::translate("LivePen", "%1 (%2)").arg(livepen::toolDisplayName(t), QChar::fromLatin1(kToolKeys[t])));
            button->setCheckable(true);
            connect(button, &QToolButton::clicked, this, [this, t] {
                if (t == livepen::Tool::Laser)
                    run(QStringLiteral("LivePenLaser"));
                else
                    run(QStringLiteral("LivePenTool"), livepen::toolName(t));
            });
        }
    }
    addGap();
    // Nine swatches are shown only on the full strip away from a monitor; the other forms have a
    // single button that opens the same nine colours as a menu.
    if (m_compact || m_onMonitor) {
        QToolButton *colour = addButton(QStringLiteral("colour"), swatchIcon(livepen::palette().constFirst(), true),
                                        QCoreApplication::translate("LivePen", "색 (숫자 키 1-9)"));
        colour->setPopupMode(QToolButton::InstantPopup);
        colour->setMenu(colourMenu(colour));
    } else {
        for (int n = 1; n <= 9; ++n) {
            // The number in the name is the one refresh() reads back to find the palette entry.
            QToolButton *swatch = addButton(QStringLiteral("colour-%1").arg(n), swatchIcon(livepen::palette().at(n - 1), false),
                                            QCoreApplication::translate("LivePen", "%1 (%2)").arg(livepen::paletteName(n - 1)).arg(n));
            swatch->setCheckable(true);
            swatch->setFixedSize(24, 28);
            // Matches the swatch rule in kStyle. It is set before the button is first shown, so
            // the style sheet sees it without a repolish.
            swatch->setProperty("swatch", true);
            connect(swatch, &QToolButton::clicked, this, [this, n] { run(QStringLiteral("LivePenColour"), QString::number(n)); });
        }
    }
    QToolButton *width = addButton(QStringLiteral("width"), QIcon(), QCoreApplication::translate("LivePen", "굵기 ([ ] 키)"));
    width->setFixedSize(38, 28);
    width->setToolButtonStyle(Qt::ToolButtonTextOnly);
    width->setPopupMode(QToolButton::InstantPopup);
    {
        auto *menu = new QMenu(width);
        auto *holder = new QWidget(menu);
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(10, 6, 10, 6);
        auto *slider = new QSlider(Qt::Horizontal, holder);
        slider->setObjectName(QStringLiteral("widthSlider"));
        slider->setRange(1, 64);
        slider->setFixedWidth(180);
        auto *label = new QLabel(holder);
        label->setMinimumWidth(24);
        row->addWidget(slider);
        row->addWidget(label);
        auto *action = new QWidgetAction(menu);
        action->setDefaultWidget(holder);
        menu->addAction(action);
        width->setMenu(menu);
        // Runs for each new value while the slider is dragged, so the width follows the drag
        // instead of waiting for the release.
        connect(slider, &QSlider::valueChanged, this, [this, label](int value) {
            label->setText(QString::number(value));
            run(QStringLiteral("LivePenWidth"), QString::number(value));
        });
        // Loads the current width each time the menu opens, as refresh() does not touch the
        // slider. A width of 5.5 is shown as 6; 6 is also the value without an input.
        connect(menu, &QMenu::aboutToShow, this, [this, slider, label] {
            const InputItem *input = m_engine.findInput(m_input);
            const int value = input ? int(std::lround(input->livePen.width)) : 6;
            // Without this, placing the slider would send LivePenWidth and write the rounded value
            // back to the input merely because the menu opened. The blocked signal would also have
            // set the label, so that is done by hand.
            const QSignalBlocker blocker(slider);
            slider->setValue(value);
            label->setText(QString::number(value));
        });
    }
    addGap();
    connect(addButton(QStringLiteral("undo"), glyphIcon(Glyph::Undo, ink), QCoreApplication::translate("LivePen", "실행 취소 (Z)")), &QToolButton::clicked, this,
            [this] { run(QStringLiteral("LivePenUndo")); });
    connect(addButton(QStringLiteral("redo"), glyphIcon(Glyph::Redo, ink), QCoreApplication::translate("LivePen", "다시 실행 (Y)")), &QToolButton::clicked, this,
            [this] { run(QStringLiteral("LivePenRedo")); });
    connect(addButton(QStringLiteral("clear"), glyphIcon(Glyph::Clear, ink), QCoreApplication::translate("LivePen", "모두 지우기 (C, 실행 취소 가능)")),
            &QToolButton::clicked, this, [this] { run(QStringLiteral("LivePenClear")); });
    addGap();
    QToolButton *freeze = addButton(QStringLiteral("freeze"), glyphIcon(Glyph::Freeze, ink),
                                    QCoreApplication::translate("LivePen", "정지 화면: 지금 그림을 멈추고 그 위에 그리기 (F)"));
    freeze->setCheckable(true);
    connect(freeze, &QToolButton::clicked, this, [this] { run(QStringLiteral("LivePenFreezeToggle")); });
    QToolButton *fade = addButton(QStringLiteral("fade"), glyphIcon(Glyph::Fade, ink), QCoreApplication::translate("LivePen", "자동 지움: 그린 뒤 몇 초가 지나면 사라짐"));
    fade->setIconSize(QSize(16, 16));
    fade->setPopupMode(QToolButton::InstantPopup);
    if (!m_compact) {
        for (QToolButton *button : {freeze, fade})
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        freeze->setIconSize(QSize(16, 16));
        // Sized for the wider of both texts, so that switching between them does not move the
        // buttons to the right. A text of 60 px gives 60 + 34 = 94; one of 40 px gives 74 and is
        // raised to 84.
        freeze->setFixedSize(std::max(84, textWidth(freeze, {QCoreApplication::translate("LivePen", "라이브"), QCoreApplication::translate("LivePen", "정지 화면")}) + 34), 28);
        // Measured with a sample of 10 seconds, to leave room for two digits.
        fade->setFixedSize(std::max(54, textWidth(fade, {QCoreApplication::translate("LivePen", "끔"), QCoreApplication::translate("LivePen", "%1초").arg(10)}) + 34), 28);
    }
    {
        auto *menu = new QMenu(fade);
        for (int seconds : livepen::fadeChoices()) {
            QAction *action = menu->addAction(seconds == 0 ? QCoreApplication::translate("LivePen", "자동 지움 끔") : QCoreApplication::translate("LivePen", "%1초 뒤 지움").arg(seconds));
            action->setCheckable(true);
            action->setData(seconds);
            connect(action, &QAction::triggered, this, [this, seconds] { run(QStringLiteral("LivePenFade"), QString::number(seconds)); });
        }
        // Triggering a checkable entry flips its own mark, and the entries are in no exclusive
        // group; setting them all on opening leaves the mark on the fade in force. Without an
        // input none is marked.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            const InputItem *input = m_engine.findInput(m_input);
            for (QAction *action : menu->actions())
                action->setChecked(input && action->data().toInt() == input->livePen.fade);
        });
        fade->setMenu(menu);
    }
    addGap();
    QToolButton *window = addButton(QStringLiteral("window"), glyphIcon(Glyph::Window, ink),
                                    m_onMonitor ? QCoreApplication::translate("LivePen", "그리기 창 열기 (다른 화면에서 전체 화면 가능)")
                                                : QCoreApplication::translate("LivePen", "전체 화면: 펜 디스플레이·터치 모니터에 크게"));
    // Only announced: opening or enlarging a window is up to whoever is connected.
    connect(window, &QToolButton::clicked, this, &Toolbar::windowRequested);
    box->addSpacing(2);
    // Fills in what was left open above, such as the width text and the icon of the current tool,
    // and applies the enabled states before the size is taken.
    refresh();
    adjustSize();
}

// Safe to repeat, as it sets state and runs no engine function. Without an input it disables the
// controls and leaves their last look; with one it enables them all first, and undo, redo and
// clear are then narrowed by the drawing.
void Toolbar::refresh()
{
    const InputItem *input = m_engine.findInput(m_input);
    for (QWidget *control : std::as_const(m_controls))
        control->setEnabled(input != nullptr);
    if (!input)
        return;
    const livepen::Settings &pen = input->livePen;
    const livepen::Runtime *runtime = livepen::runtimeOf(m_engine);
    const livepen::Document *document = runtime ? runtime->findDocument(m_input) : nullptr;
    // The frozen setting alone is not enough: until the document has a background picture, the
    // button still shows the live state.
    const bool frozen = pen.frozen && document && !document->background().isNull();
    const QColor ink = glyphColour();
    for (QWidget *control : std::as_const(m_controls)) {
        auto *button = qobject_cast<QToolButton *>(control);
        if (!button)
            continue;
        // The state comes from the engine here, so the button must not signal it as if the user
        // had changed it.
        const QSignalBlocker blocker(button);
        const QString name = button->objectName();
        if (name == QLatin1String("draw")) {
            button->setChecked(runtime && runtime->isDrawingMode(m_input));
        } else if (name.startsWith(QLatin1String("tool-"))) {
            button->setChecked(name.mid(5) == livepen::toolName(pen.tool));
        } else if (name == QLatin1String("tool")) {
            button->setIcon(glyphIcon(toolGlyph(pen.tool), ink));
            button->setToolTip(QCoreApplication::translate("LivePen", "도구: %1").arg(livepen::toolDisplayName(pen.tool)));
        } else if (name == QLatin1String("colour")) {
            button->setIcon(swatchIcon(pen.colour, true));
        } else if (name.startsWith(QLatin1String("colour-"))) {
            // "colour-4" gives 4 and so palette entry 3. A number outside 1 to 9 gives an invalid
            // colour, which is never checked.
            const int n = name.mid(7).toInt();
            const QColor entry = n >= 1 && n <= 9 ? livepen::palette().at(n - 1) : QColor();
            // rgb() leaves the alpha out, so a translucent pen colour still marks its swatch. A
            // colour that is not in the palette marks none.
            const bool checked = entry.isValid() && entry.rgb() == pen.colour.rgb();
            button->setChecked(checked);
            button->setIcon(swatchIcon(entry, checked));
        } else if (name == QLatin1String("width")) {
            button->setText(QString::number(std::lround(pen.width)));
        } else if (name == QLatin1String("undo")) {
            // No document yet counts as nothing to undo; redo and clear treat it the same way.
            button->setEnabled(document && document->canUndo());
        } else if (name == QLatin1String("redo")) {
            button->setEnabled(document && document->canRedo());
        } else if (name == QLatin1String("clear")) {
            button->setEnabled(document && document->strokeCount() > 0);
        } else if (name == QLatin1String("freeze")) {
            button->setChecked(frozen);
            if (!m_compact)
                button->setText(frozen ? QCoreApplication::translate("LivePen", "정지 화면") : QCoreApplication::translate("LivePen", "라이브"));
        } else if (name == QLatin1String("fade")) {
            if (!m_compact)
                button->setText(pen.fade < 1 ? QCoreApplication::translate("LivePen", "끔") : QCoreApplication::translate("LivePen", "%1초").arg(pen.fade));
        }
    }
}

// The one way from the controls to the engine. It sets nothing in the strip itself; the buttons
// follow when the change is reported and refresh() runs.
void Toolbar::run(const QString &function, const QString &value)
{
    if (!m_input.isNull())
        callEngineFunction(m_engine, function, keyText(m_input), value);
}

QSize Toolbar::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QWidget::sizeHint();
}

// The outline is drawn one pixel short because a 1 px pen would otherwise fall outside the right
// and bottom edges. The accent bar comes last and covers the left side of the outline.
void Toolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(22, 24, 29));
    painter.setPen(QColor(44, 48, 56));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(QRect(0, 0, 3, height()), QColor(113, 50, 245));
}

} // namespace kelm::ui::livepenui
