#include "engine/media/MediaModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

namespace {
// Without the module: no sound, and nothing kept of what was asked.
class MutePlayer final : public IAudioPlayer {
public:
    void Play(const AudioClip&, float) override {}
    void Stop() override {}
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

// Beside the program when installed; the build tree's copy for the tests and benchmarks.
QString ModulePath()
{
    const QString besideProgram =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() + QStringLiteral("/libvxomedia.so") : QString();
    if (!besideProgram.isEmpty() && QFileInfo::exists(besideProgram)) return besideProgram;
    return QStringLiteral(VXO_MEDIA_MODULE);
}

const Module& Loaded()
{
    static const Module module = [] {
        Module m;
        QLibrary library(ModulePath());
        if (!library.load()) {
            m.error = library.errorString();
        } else {
            m.newAudio = reinterpret_cast<NewAudio>(library.resolve("vxo_media_new_audio_player"));
            m.newVideo = reinterpret_cast<NewVideo>(library.resolve("vxo_media_new_video_backend"));
            if (!m.newAudio || !m.newVideo) m.error = library.errorString();
        }
        if (!m.error.isEmpty()) qWarning().noquote() << "Media module not loaded:" << m.error;
        return m;  // the library stays loaded: QLibrary unloads only on unload()
    }();
    return module;
}
}

namespace MediaModule {
std::unique_ptr<IAudioPlayer> NewAudioPlayer()
{
    const Module& module = Loaded();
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
