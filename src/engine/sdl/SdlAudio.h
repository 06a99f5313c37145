#pragma once
// The sound device: an SDL audio device (16-bit stereo at 44.1 kHz) that
// pulls its sound from the run's mixer. If no device opens (no sound card,
// no driver), the game carries on silently: the audio system stays on its
// null device, which moves voices on by game time.

#include <SDL.h>

#include "engine/audio/AudioSystem.h"

namespace engine::sdl {

class SdlAudio {
  public:
    explicit SdlAudio(AudioSystem& audio);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return device_ != 0; }

  private:
    static void Callback(void* user, Uint8* stream, int bytes);

    AudioSystem& audio_;
    SDL_AudioDeviceID device_ = 0;
    bool started_ = false;
};

}  // namespace engine::sdl
