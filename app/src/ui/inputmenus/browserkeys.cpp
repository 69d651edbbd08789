// Qt keys as Windows virtual-key codes, which page hosts take: X11 reports key symbols as the
// native code, so the window names keys by their Qt key instead.
#include "ui/inputmenus/browsercontrolwindow.h"

#include <array>

namespace kelm::ui {

namespace {

// Maps neighbouring Qt keys to neighbouring virtual codes, both ends included; a single key has
// the same first and last. A run is right just where both orders agree.
struct BrowserKeyRun
{
    int firstQtKey;
    int lastQtKey;
    int firstVirtualKey;
};

// Left, up, right and down follow each other in both orders and share a run, while home and end
// are swapped in Windows and need one each. Asterisk and plus take the code of the key that
// carries them on a US keyboard, so asterisk gives 0x38 like 8. The array size must grow with each
// added run.
constexpr std::array<BrowserKeyRun, 39> kBrowserKeyRuns{{
    {Qt::Key_Backspace, Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, Qt::Key_Tab, 0x09},
    {Qt::Key_Backtab, Qt::Key_Backtab, 0x09},     {Qt::Key_Clear, Qt::Key_Clear, 0x0C},
    {Qt::Key_Return, Qt::Key_Return, 0x0D},       {Qt::Key_Enter, Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, Qt::Key_Shift, 0x10},         {Qt::Key_Control, Qt::Key_Control, 0x11},
    {Qt::Key_Alt, Qt::Key_Alt, 0x12},             {Qt::Key_Pause, Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, Qt::Key_CapsLock, 0x14},   {Qt::Key_Escape, Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, Qt::Key_Space, 0x20},         {Qt::Key_PageUp, Qt::Key_PageDown, 0x21},
    {Qt::Key_End, Qt::Key_End, 0x23},             {Qt::Key_Home, Qt::Key_Home, 0x24},
    {Qt::Key_Left, Qt::Key_Down, 0x25},           {Qt::Key_Print, Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, Qt::Key_Delete, 0x2D},       {Qt::Key_Help, Qt::Key_Help, 0x2F},
    {Qt::Key_0, Qt::Key_9, 0x30},                 {Qt::Key_A, Qt::Key_Z, 0x41},
    {Qt::Key_Meta, Qt::Key_Meta, 0x5B},           {Qt::Key_Menu, Qt::Key_Menu, 0x5D},
    {Qt::Key_Asterisk, Qt::Key_Asterisk, 0x38},   {Qt::Key_Plus, Qt::Key_Plus, 0xBB},
    {Qt::Key_F1, Qt::Key_F24, 0x70},              {Qt::Key_NumLock, Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, Qt::Key_ScrollLock, 0x91}, {Qt::Key_Semicolon, Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Equal, Qt::Key_Equal, 0xBB},         {Qt::Key_Comma, Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, Qt::Key_Minus, 0xBD},         {Qt::Key_Period, Qt::Key_Period, 0xBE},
    {Qt::Key_Slash, Qt::Key_Slash, 0xBF},         {Qt::Key_QuoteLeft, Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_BracketLeft, Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, Qt::Key_BracketRight, 0xDC},
    {Qt::Key_Apostrophe, Qt::Key_Apostrophe, 0xDE},
}};

// Keypad keys have codes of their own.
struct BrowserKeypadRun
{
    int firstQtKey;
    int lastQtKey;
    int firstVirtualKey;
};

// Holds just the keys whose code differs on the keypad; others, such as Enter, are found in the
// main table.
constexpr std::array<BrowserKeypadRun, 6> kBrowserKeypadRuns{{
    {Qt::Key_0, Qt::Key_9, 0x60},
    {Qt::Key_Asterisk, Qt::Key_Asterisk, 0x6A},
    {Qt::Key_Plus, Qt::Key_Plus, 0x6B},
    {Qt::Key_Minus, Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, Qt::Key_Period, 0x6E},
    {Qt::Key_Slash, Qt::Key_Slash, 0x6F},
}};

} // namespace

int windowsVirtualKey(int qtKey, bool keypad)
{
    // The keypad runs must be tried first, because digits and signs are in both tables: 5 gives
    // 0x60 + 5 = 0x65 on the keypad and 0x35 elsewhere.
    if (keypad) {
        for (const BrowserKeypadRun &run : kBrowserKeypadRuns) {
            if (qtKey >= run.firstQtKey && qtKey <= run.lastQtKey)
                return run.firstVirtualKey + (qtKey - run.firstQtKey);
        }
    }
    for (const BrowserKeyRun &run : kBrowserKeyRuns) {
        // F5 lies 4 after F1, so it gives 0x70 + 4 = 0x74.
        if (qtKey >= run.firstQtKey && qtKey <= run.lastQtKey)
            return run.firstVirtualKey + (qtKey - run.firstQtKey);
    }
    return 0;
}

} // namespace kelm::ui
