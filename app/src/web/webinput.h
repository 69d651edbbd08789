// Mouse and key input for a page, as Qt events for the view's focus proxy. Key codes come in as
// Windows virtual-key codes (what the owners of a page host hand over) and are mapped to Qt keys.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>
#include <memory>

namespace kelm::web {

struct QtKey
{
    int key = 0; // Qt::Key; 0 for a code with no Qt key
    bool keypad = false;
};
QtKey qtKeyForVirtualKey(int virtualKey);

// The event of one mouse kind (see WebHost::MouseKind) at position in page pixels. Only the
// left, right and middle buttons and Shift and Control are passed on; wheelDelta only for Wheel.
std::unique_ptr<QEvent> mouseEvent(int kind, QPoint position, QPoint globalPosition, Qt::MouseButtons buttons,
                                   Qt::KeyboardModifiers modifiers, int wheelDelta);
// A key press or release; the release never carries text.
std::unique_ptr<QEvent> keyEvent(bool pressed, int virtualKey, const QString &text, Qt::KeyboardModifiers modifiers,
                                 bool autoRepeat);

} // namespace kelm::web
