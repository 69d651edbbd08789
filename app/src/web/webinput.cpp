/*
 * Turns plain mouse and key input into Qt events that the caller owns. Two constant tables drive
 * it: a key code is searched in ranges of virtual keys, and a mouse kind picks a row with event
 * type and button. Nothing is kept between calls, so held buttons and modifiers must come in with
 * each one.
 */
#include "web/webinput.h"

#include "platform/webhost.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <array>

namespace kelm::web {

namespace {

// Both ends are inclusive. Except for modifier twins, a code maps to firstQtKey plus its distance
// from firstVirtualKey, so a range may only span codes whose Qt keys run in the same order: 0x87
// is 23 past 0x70 and gives F1 + 23, which is F24.
struct KeyRange
{
    int firstVirtualKey;
    int lastVirtualKey;
    int firstQtKey;
    // Codes 0x30 and 0x60 both give Key_0; only this flag tells the keypad digit from the other.
    bool keypad;
};

// Runs of virtual-key codes whose Qt keys follow one another.
constexpr std::array<KeyRange, 51> kKeyRanges{{
    {0x08, 0x08, Qt::Key_Backspace, false},
    {0x09, 0x09, Qt::Key_Tab, false},
    {0x0C, 0x0C, Qt::Key_Clear, false},
    {0x0D, 0x0D, Qt::Key_Return, false},
    {0x10, 0x10, Qt::Key_Shift, false},
    {0x11, 0x11, Qt::Key_Control, false},
    {0x12, 0x12, Qt::Key_Alt, false},
    {0x13, 0x13, Qt::Key_Pause, false},
    {0x14, 0x14, Qt::Key_CapsLock, false},
    {0x1B, 0x1B, Qt::Key_Escape, false},
    {0x20, 0x20, Qt::Key_Space, false},
    {0x21, 0x21, Qt::Key_PageUp, false},
    {0x22, 0x22, Qt::Key_PageDown, false},
    {0x23, 0x23, Qt::Key_End, false},
    {0x24, 0x24, Qt::Key_Home, false},
    {0x25, 0x25, Qt::Key_Left, false},
    {0x26, 0x26, Qt::Key_Up, false},
    {0x27, 0x27, Qt::Key_Right, false},
    {0x28, 0x28, Qt::Key_Down, false},
    {0x2C, 0x2C, Qt::Key_Print, false},
    {0x2D, 0x2D, Qt::Key_Insert, false},
    {0x2E, 0x2E, Qt::Key_Delete, false},
    {0x2F, 0x2F, Qt::Key_Help, false},
    {0x30, 0x39, Qt::Key_0, false},
    {0x41, 0x5A, Qt::Key_A, false},
    {0x5B, 0x5C, Qt::Key_Meta, false},
    {0x5D, 0x5D, Qt::Key_Menu, false},
    {0x60, 0x69, Qt::Key_0, true},
    {0x6A, 0x6A, Qt::Key_Asterisk, true},
    {0x6B, 0x6B, Qt::Key_Plus, true},
    {0x6C, 0x6C, Qt::Key_Comma, true},
    {0x6D, 0x6D, Qt::Key_Minus, true},
    {0x6E, 0x6E, Qt::Key_Period, true},
    {0x6F, 0x6F, Qt::Key_Slash, true},
    {0x70, 0x87, Qt::Key_F1, false},
    {0x90, 0x90, Qt::Key_NumLock, false},
    {0x91, 0x91, Qt::Key_ScrollLock, false},
    {0xA0, 0xA1, Qt::Key_Shift, false},
    {0xA2, 0xA3, Qt::Key_Control, false},
    {0xA4, 0xA5, Qt::Key_Alt, false},
    {0xBA, 0xBA, Qt::Key_Semicolon, false},
    {0xBB, 0xBB, Qt::Key_Equal, false},
    {0xBC, 0xBC, Qt::Key_Comma, false},
    {0xBD, 0xBD, Qt::Key_Minus, false},
    {0xBE, 0xBE, Qt::Key_Period, false},
    {0xBF, 0xBF, Qt::Key_Slash, false},
    {0xC0, 0xC0, Qt::Key_QuoteLeft, false},
    {0xDB, 0xDB, Qt::Key_BracketLeft, false},
    {0xDC, 0xDC, Qt::Key_Backslash, false},
    {0xDD, 0xDD, Qt::Key_BracketRight, false},
    {0xDE, 0xDE, Qt::Key_Apostrophe, false},
}};

// The button is the one that changes with the event, not those held down, so a move has none.
struct MouseKindRow
{
    QEvent::Type type;
    Qt::MouseButton button;
};

// Indexed by WebHost::MouseKind up to MiddleUp.
constexpr std::array<MouseKindRow, 7> kMouseKinds{{
    {QEvent::MouseMove, Qt::NoButton},
    {QEvent::MouseButtonPress, Qt::LeftButton},
    {QEvent::MouseButtonRelease, Qt::LeftButton},
    {QEvent::MouseButtonPress, Qt::RightButton},
    {QEvent::MouseButtonRelease, Qt::RightButton},
    {QEvent::MouseButtonPress, Qt::MiddleButton},
    {QEvent::MouseButtonRelease, Qt::MiddleButton},
}};

} // namespace

QtKey qtKeyForVirtualKey(int virtualKey)
{
    // The ranges do not overlap, so at most one matches and their order does not matter.
    for (const KeyRange &range : kKeyRanges) {
        if (virtualKey >= range.firstVirtualKey && virtualKey <= range.lastVirtualKey) {
            // Left and right twins of a modifier map to the same Qt key.
            const bool twins = range.firstQtKey == Qt::Key_Shift || range.firstQtKey == Qt::Key_Control
                               || range.firstQtKey == Qt::Key_Alt || range.firstQtKey == Qt::Key_Meta;
            // For example, 0x43 is 2 past 0x41 and gives Key_A + 2, Key_C. 0xA1 is 1 past 0xA0 but
            // must stay Key_Shift, since Key_Shift + 1 is Key_Control.
            return {range.firstQtKey + (twins ? 0 : virtualKey - range.firstVirtualKey), range.keypad};
        }
    }
    // An unmapped code gives key 0; keyEvent still builds an event from it, so the text of a press
    // is not lost.
    return {};
}

std::unique_ptr<QEvent> mouseEvent(int kind, QPoint position, QPoint globalPosition, Qt::MouseButtons buttons,
                                   Qt::KeyboardModifiers modifiers, int wheelDelta)
{
    const Qt::MouseButtons held = buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    // Alt and Meta are dropped for the mouse, while keyEvent lets them through.
    const Qt::KeyboardModifiers passed = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    // Leave and Wheel have no row in the table and need other event classes, so they are handled
    // before the lookup.
    if (kind == platform::WebHost::Leave)
        return std::make_unique<QEvent>(QEvent::Leave);
    if (kind == platform::WebHost::Wheel) {
        // The delta goes in as a vertical angle, with an empty pixel delta and no scroll phase, as
        // for a plain mouse wheel.
        return std::make_unique<QWheelEvent>(QPointF(position), QPointF(globalPosition), QPoint(),
                                             QPoint(0, wheelDelta), held, passed, Qt::NoScrollPhase, false);
    }
    // A kind outside the table, negative ones included, becomes a move instead of reading past the
    // array.
    const MouseKindRow row = kind >= 0 && kind < int(kMouseKinds.size()) ? kMouseKinds[size_t(kind)] : kMouseKinds[0];
    // Qt's button state after the event: a press holds its button, a release no longer does.
    Qt::MouseButtons after = held;
    // The result is the same whether the caller's buttons already include the change or not: a
    // left release with left and right held leaves right, and so does one with only right held.
    if (row.type == QEvent::MouseButtonPress)
        after |= row.button;
    else if (row.type == QEvent::MouseButtonRelease)
        after &= ~Qt::MouseButtons(row.button);
    return std::make_unique<QMouseEvent>(row.type, QPointF(position), QPointF(globalPosition), row.button, after,
                                         passed);
}

std::unique_ptr<QEvent> keyEvent(bool pressed, int virtualKey, const QString &text, Qt::KeyboardModifiers modifiers,
                                 bool autoRepeat)
{
    const QtKey key = qtKeyForVirtualKey(virtualKey);
    Qt::KeyboardModifiers passed =
        modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier | Qt::ShiftModifier);
    // The keypad flag comes from the key code alone; one in the caller's modifiers was masked out
    // above.
    if (key.keypad)
        passed |= Qt::KeypadModifier;
    return std::make_unique<QKeyEvent>(pressed ? QEvent::KeyPress : QEvent::KeyRelease, key.key, passed,
                                       pressed ? text : QString(), autoRepeat);
}

} // namespace kelm::web
