/*
 * Removes focus and default-button marks by changing what the Fusion base style gets to see. The
 * focus rectangle is dropped outright; for view items and buttons the drawing functions copy the
 * style option, clear the flags concerned and pass the copy on. Other elements reach the base
 * style unchanged.
 */
#include "ui/theme/nofocusframestyle.h"

#include <QStyleFactory>
#include <QStyleOption>

namespace kelm::ui {
namespace {

bool isViewItemOption(const QStyleOption *option)
{
    // The type tag is what makes the static_cast in the callers valid, as the element alone does
    // not prove which option class was passed.
    return option && option->version >= 1 && option->type == QStyleOption::SO_ViewItem;
}

bool isButtonOption(const QStyleOption *option)
{
    return option && option->version >= 1 && option->type == QStyleOption::SO_Button;
}

} // namespace

// QProxyStyle takes ownership of the base style handed to it.
NoFocusFrameStyle::NoFocusFrameStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void NoFocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    if (element == PE_PanelItemViewItem && isViewItemOption(option) && (option->state & State_HasFocus)) {
        QStyleOptionViewItem item(*static_cast<const QStyleOptionViewItem *>(option));
        // The option is const, so the flag is cleared on a copy. The other state bits stay, so
        // selected and hovered items keep their look.
        item.state &= ~State_HasFocus;
        QProxyStyle::drawPrimitive(element, &item, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void NoFocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element == CE_ItemViewItem && isViewItemOption(option) && (option->state & State_HasFocus)) {
        QStyleOptionViewItem item(*static_cast<const QStyleOptionViewItem *>(option));
        item.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &item, painter, widget);
        return;
    }
    const bool buttonElement = element == CE_PushButton || element == CE_PushButtonBevel || element == CE_CheckBox
                            || element == CE_RadioButton;
    if (buttonElement && isButtonOption(option)) {
        QStyleOptionButton button(*static_cast<const QStyleOptionButton *>(option));
        button.state &= ~State_HasFocus;
        // Clears the emphasis for this drawing only; the button itself remains the dialog's
        // default and still reacts to Enter.
        button.features &= ~QStyleOptionButton::DefaultButton;
        QProxyStyle::drawControl(element, &button, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize NoFocusFrameStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                          const QWidget *widget) const
{
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

} // namespace kelm::ui
