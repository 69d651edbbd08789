// Game controllers through SDL2's game-controller interface. Only that subsystem starts (no video,
// no audio) and SDL installs no signal handlers. Controllers take the first free slot when they
// appear and give it back when they go. GUI thread.
#include "control/gamepad.h"

#include <QCoreApplication>

#include <SDL.h>

#include <algorithm>
#include <array>

namespace kelm::control::gamepad {
namespace {

struct SdlButton
{
    SDL_GameControllerButton sdl;
    int bit;
};

// SDL's buttons in the dense order of buttonNames().
constexpr SdlButton buttonTable[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 0},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2},     {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 3},
    {SDL_CONTROLLER_BUTTON_START, 4},         {SDL_CONTROLLER_BUTTON_BACK, 5},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 6},     {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 7},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 8},  {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 9},
    {SDL_CONTROLLER_BUTTON_A, 10},            {SDL_CONTROLLER_BUTTON_B, 11},
    {SDL_CONTROLLER_BUTTON_X, 12},            {SDL_CONTROLLER_BUTTON_Y, 13},
};

// SDL triggers run 0..32767; the threshold is that of a 0..255 trigger.
int triggerByte(Sint16 raw)
{
    return int(qMax<Sint16>(raw, 0)) * 255 / 32767;
}

class SdlReader final : public Reader
{
public:
    SdlReader()
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // No window of ours ever has the focus: controllers count whatever window is in front.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            m_status = QCoreApplication::translate("ControlHub", "게임 컨트롤러를 쓸 수 없습니다: %1")
                           .arg(QString::fromUtf8(SDL_GetError()));
            return;
        }
        m_started = true;
        // The state is read by polling: nothing drains SDL's event queue, so nothing may fill it.
        SDL_GameControllerEventState(SDL_IGNORE);
        SDL_JoystickEventState(SDL_IGNORE);
    }

    ~SdlReader() override
    {
        if (!m_started)
            return;
        for (SDL_GameController *&pad : m_pads) {
            if (pad)
                SDL_GameControllerClose(pad);
            pad = nullptr;
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    bool readState(int slot, State &state) override
    {
        state = State();
        if (!m_started || slot < 0 || slot >= slotCount)
            return false;
        if (slot == 0)
            refreshSlots(); // once per poll of the four slots
        SDL_GameController *pad = m_pads[size_t(slot)];
        if (!pad)
            return false;
        state.connected = true;
        for (const SdlButton &button : buttonTable) {
            if (SDL_GameControllerGetButton(pad, button.sdl))
                state.buttons |= 1 << button.bit;
        }
        const auto axis = [pad](SDL_GameControllerAxis which) { return int(SDL_GameControllerGetAxis(pad, which)); };
        // SDL's Y axes grow downwards; ours grow upwards.
        state.leftX = stickAxis(axis(SDL_CONTROLLER_AXIS_LEFTX), leftStickDeadZone);
        state.leftY = -stickAxis(axis(SDL_CONTROLLER_AXIS_LEFTY), leftStickDeadZone);
        state.rightX = stickAxis(axis(SDL_CONTROLLER_AXIS_RIGHTX), rightStickDeadZone);
        state.rightY = -stickAxis(axis(SDL_CONTROLLER_AXIS_RIGHTY), rightStickDeadZone);
        state.leftTrigger = triggerAxis(triggerByte(Sint16(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT))));
        state.rightTrigger = triggerAxis(triggerByte(Sint16(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT))));
        return true;
    }

    QString statusText() const override { return m_status; }

private:
    // Closes the controllers that went away and gives new ones the first free slot.
    void refreshSlots()
    {
        SDL_GameControllerUpdate();
        for (SDL_GameController *&pad : m_pads) {
            if (pad && !SDL_GameControllerGetAttached(pad)) {
                SDL_GameControllerClose(pad);
                pad = nullptr;
            }
        }
        const int count = SDL_NumJoysticks();
        for (int index = 0; index < count; ++index) {
            if (!SDL_IsGameController(index) || isOpen(SDL_JoystickGetDeviceInstanceID(index)))
                continue;
            const auto free = std::find(m_pads.begin(), m_pads.end(), nullptr);
            if (free == m_pads.end())
                break;
            *free = SDL_GameControllerOpen(index);
        }
    }

    bool isOpen(SDL_JoystickID id) const
    {
        for (SDL_GameController *pad : m_pads) {
            if (pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id)
                return true;
        }
        return false;
    }

    bool m_started = false;
    QString m_status;
    std::array<SDL_GameController *, slotCount> m_pads{};
};

} // namespace

std::unique_ptr<Reader> createReader()
{
    return std::make_unique<SdlReader>();
}

} // namespace kelm::control::gamepad
