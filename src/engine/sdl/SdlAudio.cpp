/*
 * Opens an SDL playback device whose callback pulls samples from the audio system's mixer. The
 * audio system is told of the device only once it has opened, so any failure leaves it playing
 * silently.
 */
#include "engine/sdl/SdlAudio.h"

#include <string>

#include "engine/AudioClip.h"
#include "engine/Log.h"

namespace engine::sdl {

SdlAudio::SdlAudio(AudioSystem& audio) : audio_(audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("sound: no audio driver (") + SDL_GetError() +
                     "); playing silently");
        return;
    }
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the card wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        log::Warning(std::string("sound: no audio device (") + SDL_GetError() +
                     "); playing silently");
        return;
    }
    audio_.SetHasDevice(true);
    SDL_PauseAudioDevice(device_, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    log::Info(std::string("sound: playing through ") + (driver ? driver : "?"));
}

SdlAudio::~SdlAudio() {
    if (device_) {
        SDL_CloseAudioDevice(device_);  // the callback is over once this returns
        // Told only after the device has closed, so that the callback and silent advancing do not
        // both move the voices.
        audio_.SetHasDevice(false);
    }
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlAudio*>(user);
    // A stereo frame of 16-bit samples takes 4 bytes, so a buffer of 4096 bytes asks the mixer for
    // 1024 frames.
    self->audio_.mixer().Render(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
}

}  // namespace engine::sdl
