#include "engine/sdl/SdlEvents.h"

#include "engine/Log.h"
#include "engine/sdl/SdlVideo.h"

namespace engine::sdl {
namespace {

bool ButtonAction(Uint8 button, Action& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = Action::Up;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = Action::Down;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = Action::Left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = Action::Right;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            out = Action::Back;
            return true;
        // A presses the button on offer (a station's, a pickup's in the mine,
        // the focused control of a panel), as Enter does.
        case SDL_CONTROLLER_BUTTON_A:
            out = Action::Confirm;
            return true;
        // The items: the pulse on the right trigger (see Trigger), the repair
        // kit on X, the fuel pack on Y, the speed boost and the teleport on
        // the shoulders, the nukes on the stick buttons.
        case SDL_CONTROLLER_BUTTON_X:
            out = Action::Item2;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = Action::Item3;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = Action::Item4;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = Action::Item5;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = Action::Item6;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = Action::Item7;
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlEvents::SdlEvents(SdlVideo& video, Input& input, Handlers handlers)
    : video_(video), input_(input), handlers_(std::move(handlers)) {
    // The close button reaches closeWindow only; SDL would also send a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        controllerStarted_ = true;
    } else {
        log::Info(std::string("input: no gamepad support: ") + SDL_GetError());
    }
    input_.SetRumbleSink(this);
}

SdlEvents::~SdlEvents() {
    input_.SetRumbleSink(nullptr);
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
    if (controllerStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlEvents::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

void SdlEvents::Handle(const SDL_Event& e) {
    const float scale = video_.PixelScale();
    int pw = 0, ph = 0;
    Action action;
    switch (e.type) {
        case SDL_QUIT:
            if (handlers_.quit) handlers_.quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE && handlers_.closeWindow)
                handlers_.closeWindow();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && handlers_.focus)
                handlers_.focus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && handlers_.focus)
                handlers_.focus(true);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && handlers_.resized)
                handlers_.resized();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.type == SDL_KEYDOWN && input_.textSink()) {
                // Editing keys repeat while held, as in any text field.
                if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) input_.textSink()->Backspace();
                if (e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                    e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)
                    input_.textSink()->Submit();
            }
            if (e.key.repeat) break;
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                if (e.type == SDL_KEYDOWN && handlers_.toggleFullscreen)
                    handlers_.toggleFullscreen();
            } else {
                // SDL's scancodes are the keyboard usage numbers the input's keys use.
                input_.Key(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT:
            if (input_.textSink()) input_.textSink()->InsertText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events; the mouse copies SDL makes of them are left out.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input_.PointerDown(0, {e.button.x * scale, e.button.y * scale});
            } else {
                input_.PointerUp(0, {e.button.x * scale, e.button.y * scale});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input_.PointerMove(0, {e.motion.x * scale, e.motion.y * scale});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            video_.PixelSize(pw, ph);
            const Vec2 p{e.tfinger.x * pw, e.tfinger.y * ph};
            const int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id == 0) break;
            if (e.type == SDL_FINGERDOWN) input_.PointerDown(id, p);
            if (e.type == SDL_FINGERMOTION) input_.PointerMove(id, p);
            if (e.type == SDL_FINGERUP) {
                input_.PointerUp(id, p);
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (ButtonAction(e.cbutton.button, action)) {
                input_.Set(action, InputSource::Gamepad, e.cbutton.which * 64 + e.cbutton.button,
                           e.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                Stick(e.caxis.which, true, e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Stick(e.caxis.which, false, e.caxis.value);
            // The right trigger is pulled past half way: the pulse.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                input_.Set(Action::Item1, InputSource::Stick, e.caxis.which * 64 + 63,
                           e.caxis.value > static_cast<int>(kStickDeadZone * 32767));
            break;
        default:
            break;
    }
}

void SdlEvents::Rumble(float strength, int milliseconds) {
    const auto motor = static_cast<Uint16>(strength * 0xFFFF);
    for (auto& [id, pad] : controllers_) {
        // A pad without motors says so; that is no fault of the game's.
        if (SDL_GameControllerRumble(pad, motor, motor, static_cast<Uint32>(milliseconds)) != 0)
            log::Debug(std::string("input: this gamepad cannot rumble: ") + SDL_GetError());
    }
}

void SdlEvents::Stick(SDL_JoystickID id, bool horizontal, Sint16 value) {
    const int dead = static_cast<int>(kStickDeadZone * 32767);
    const Action less = horizontal ? Action::Left : Action::Up;  // the stick's y grows downward
    const Action more = horizontal ? Action::Right : Action::Down;
    input_.Set(less, InputSource::Stick, id, value < -dead);
    input_.Set(more, InputSource::Stick, id, value > dead);
}

void SdlEvents::OpenController(int joystickIndex) {
    // SDL also announces pads that were plugged in before it started; a stale index is skipped.
    if (joystickIndex < 0 || joystickIndex >= SDL_NumJoysticks() ||
        !SDL_IsGameController(joystickIndex))
        return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(joystickIndex);
    if (controllers_.count(id)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(joystickIndex)) {
        controllers_[id] = pad;
        const char* name = SDL_GameControllerName(pad);
        log::Info(std::string("input: gamepad '") + (name ? name : "?") + "' connected");
    }
}

void SdlEvents::CloseController(SDL_JoystickID id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    // What the pad held is let go, or the vehicle would drive on by itself.
    for (int a = 0; a < kActionCount; ++a) {
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
            input_.Set(static_cast<Action>(a), InputSource::Gamepad, id * 64 + b, false);
        input_.Set(static_cast<Action>(a), InputSource::Stick, id, false);
        input_.Set(static_cast<Action>(a), InputSource::Stick, id * 64 + 63, false);
    }
}

int SdlEvents::FingerPointer(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return 0;
    int id = 1;
    for (bool taken = true; taken;) {  // the lowest pointer id no finger has
        taken = false;
        for (const auto& [f, p] : fingers_) {
            if (p == id) {
                taken = true;
                ++id;
            }
        }
    }
    fingers_[finger] = id;
    return id;
}

}  // namespace engine::sdl
