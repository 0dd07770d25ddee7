/*
 * Loads the media library on first use and makes audio players and video backends through the two
 * functions it exports. Without them, audio falls back to a silent player and video to null.
 */
#include "engine/media/MediaModule.h"

#include "engine/core/ProgramModule.h"

namespace {
// Without the module: no sound, and nothing kept of what was asked.
class MutePlayer final : public IAudioPlayer {
public:
    void Play(const AudioClip&, float) override {}
    void Stop() override {}
    // Kept although nothing sounds, so that ListenerVolume still returns what was set.
    void SetListenerVolume(float volume) override { _listenerVolume = volume; }
    float ListenerVolume() const override { return _listenerVolume; }

private:
    float _listenerVolume = 1;
};

using NewAudio = IAudioPlayer* (*)();
using NewVideo = IVideoBackend* (*)(IVideoBackend::Events);

struct Module {
    NewAudio newAudio = nullptr;
    NewVideo newVideo = nullptr;
    QString error;
};

const Module& Loaded()
{
    // The static runs the load once, on the first call from any of the functions below; a failed
    // load is kept too and not tried again.
    static const Module module = [] {
        const ProgramModule::Loaded loaded =
            ProgramModule::Load(QStringLiteral("libvxomedia.so"), QStringLiteral(VXO_MEDIA_MODULE),
                                {"vxo_media_new_audio_player", "vxo_media_new_video_backend"}, "Media");
        Module m;
        m.error = loaded.error;
        if (!loaded.symbols.empty()) {
            // The indices follow the order of the names passed to Load, so the two lists must
            // change together.
            m.newAudio = reinterpret_cast<NewAudio>(loaded.symbols[0]);
            m.newVideo = reinterpret_cast<NewVideo>(loaded.symbols[1]);
        }
        return m;
    }();
    return module;
}
}

namespace MediaModule {
std::unique_ptr<IAudioPlayer> NewAudioPlayer()
{
    const Module& module = Loaded();
    // The module hands over a raw pointer, which the caller owns from here on.
    if (module.newAudio) return std::unique_ptr<IAudioPlayer>(module.newAudio());
    return std::make_unique<MutePlayer>();
}

std::unique_ptr<IVideoBackend> NewVideoBackend(IVideoBackend::Events events)
{
    const Module& module = Loaded();
    if (module.newVideo) return std::unique_ptr<IVideoBackend>(module.newVideo(std::move(events)));
    return nullptr;
}

QString LoadError() { return Loaded().error; }
}
