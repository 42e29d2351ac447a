#include "engine/audio/speech.h"

#include <dlfcn.h>
#include <flite/flite.h>

#include <mutex>

#include "engine/core/log.h"

namespace fw {
namespace {

constexpr float kFullScale = 32768;

// Linked in the ordinary way, the voices would be mapped and relocated at every launch, for a line in ten minutes.
class VoiceLibrary {
public:
    explicit VoiceLibrary(const std::string& name)
        : handle_(dlopen(("libflite_" + name + ".so.1").c_str(), RTLD_LAZY)) {}
    VoiceLibrary(const VoiceLibrary&) = delete;
    VoiceLibrary& operator=(const VoiceLibrary&) = delete;
    ~VoiceLibrary() {
        if (handle_) dlclose(handle_);
    }

    bool IsOpen() const { return handle_ != nullptr; }
    // Also finds those of Flite itself, on which a voice depends.
    template <typename Signature>
    Signature* Function(const std::string& name) const {
        return reinterpret_cast<Signature*>(dlsym(handle_, name.c_str()));
    }

private:
    void* handle_;
};

}  // namespace

Speech Speak(const std::string& text, const std::string& voice, double pace) {
    static std::mutex one_at_a_time;  // Flite keeps its voices in globals
    const std::scoped_lock lock(one_at_a_time);
    const std::string name = "cmu_us_" + voice;
    const VoiceLibrary flite(name);
    if (!flite.IsOpen()) {
        LogWarning("The voice \"{}\" cannot be loaded: {}", voice, dlerror());
        return {};
    }

    cst_voice* speaker = flite.Function<cst_voice*(const char*)>("register_" + name)(nullptr);
    flite.Function<decltype(feat_set_float)>("feat_set_float")(speaker->features, "duration_stretch", 1 / pace);
    cst_wave* wave = flite.Function<decltype(flite_text_to_wave)>("flite_text_to_wave")(text.c_str(), speaker);
    Speech speech{.sample_rate = wave->sample_rate};
    for (const short sample : std::span(wave->samples, wave->num_samples))
        speech.samples.push_back(sample / kFullScale);
    flite.Function<decltype(delete_wave)>("delete_wave")(wave);
    flite.Function<void(cst_voice*)>("unregister_" + name)(speaker);
    return speech;
}

}  // namespace fw
