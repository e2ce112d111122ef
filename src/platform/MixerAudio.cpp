/*
 * Plays looping music and single effects through SDL_mixer. Play, Stop and SetPaused hand their
 * device work to the worker as jobs, and return without waiting for it. Play gives out a number at
 * once, and a later Stop compares that number with the music and each effect, so stopping a sound
 * that has already gone does nothing.
 */
#include "platform/MixerAudio.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "platform/Owner.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

// The reader uses the string's own memory, so the string must outlive it.
SDL_RWops* Reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Half volume gives 64 of SDL_mixer's 128.
int Level(float volume) {
    return static_cast<int>(engine::Clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

/// The open device, and what is playing on it.
class MixerAudio::Mixer {
public:
    /// Null with no device.
    static std::unique_ptr<Mixer> Open() {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) return nullptr;
        Mix_AllocateChannels(kChannels);
        return std::make_unique<Mixer>();
    }

    ~Mixer() {
        // Sounds have to be freed while the device is still open, so this cannot be left to the
        // members' own destructors.
        music_.reset();
        effects_ = {};
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Decoding takes a few milliseconds, which is cheaper than keeping a hundred clips in memory.
    void PlayEffect(Voice voice, const std::string& ogg, float volume) {
        // Frees the chunks that have played out. A paused channel still counts as playing and
        // keeps its chunk.
        for (int channel = 0; channel < kChannels; ++channel)
            if (!Mix_Playing(channel)) effects_[channel] = {};
        Owner<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(Reader(ogg), 1));
        if (!chunk) return engine::Log::Warning("a sound is damaged");
        Mix_VolumeChunk(chunk.get(), Level(volume));
        // When all channels are busy this gives -1, and the new effect is dropped rather than an
        // old one cut off.
        if (const int channel = Mix_PlayChannel(-1, chunk.get(), 0); channel >= 0)
            effects_[channel] = {voice, std::move(chunk)};
    }

    void PlayMusic(Voice voice, std::string ogg, float volume) {
        // The old music may still read from `musicOgg_`, so it is freed before the string is
        // replaced. The new one is loaded from the member, which lasts as long as it plays.
        music_.reset();
        musicVoice_ = voice;
        musicOgg_ = std::move(ogg);
        music_.reset(Mix_LoadMUS_RW(Reader(musicOgg_), 1));
        if (!music_) return engine::Log::Warning("a piece of music is damaged");
        Mix_VolumeMusic(Level(volume));
        Mix_PlayMusic(music_.get(), -1);
    }

    void Stop(Voice voice) {
        if (voice == musicVoice_) music_.reset();
        for (Effect& effect : effects_)
            if (effect.voice == voice) effect = {};
    }

private:
    struct Effect {
        // Play counts from 1, so 0 marks a free slot.
        Voice voice = 0;
        Owner<Mix_Chunk, Mix_FreeChunk> chunk; // freeing it stops its channel
    };

    std::array<Effect, kChannels> effects_;
    Voice musicVoice_ = 0;
    std::string musicOgg_;
    Owner<Mix_Music, Mix_FreeMusic> music_;
};

MixerAudio::MixerAudio() {
    worker_.Post([this] {
        mixer_ = Mixer::Open();
        silent_ = !mixer_;
        if (silent_) engine::Log::Warning("no sound device; playing without sound");
    });
}

MixerAudio::~MixerAudio() = default;

engine::Audio::Voice MixerAudio::Play(const engine::AudioClipPtr& clip, bool loop, float volume) {
    const Voice voice = ++lastVoice_;
    // Until the worker has tried the device `silent_` is false, and jobs are still posted.
    if (!clip || silent_) return voice;
    // The clip is read on the caller's thread, and the job owns the bytes, so it does not need the
    // clip.
    WithMixer([voice, loop, volume, ogg = clip->readOgg()](Mixer& mixer) mutable {
        if (loop)
            mixer.PlayMusic(voice, std::move(ogg), volume);
        else
            mixer.PlayEffect(voice, ogg, volume);
    });
    return voice;
}

void MixerAudio::Stop(Voice voice) {
    WithMixer([voice](Mixer& mixer) { mixer.Stop(voice); });
}

void MixerAudio::SetPaused(bool paused) {
    WithMixer([paused](Mixer&) {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    });
}

void MixerAudio::WithMixer(std::function<void(Mixer&)> job) {
    worker_.Post([this, job = std::move(job)] {
        // Checked inside the job, because the caller's thread may not look at `mixer_`.
        if (mixer_) job(*mixer_);
    });
}

} // namespace platform
