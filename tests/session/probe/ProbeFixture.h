/*
 * Gives each test a freshly built probe scene whose fetches, sounds, video player and random draws
 * are under the test's control. SelectTemplate, Probe and Definition nest to make a definition;
 * Use stores it in `ead`, which the scene reads through a callback, and starts the manager again
 * from it. NextTrial then takes the manager through one trial's choice and closes any notice,
 * after which a test starts the trial, steps the clock and ends it. Fetches wait on the same clock
 * through AnswerAfter, so they finish only while a test steps.
 */
#pragma once
// The scene's probe on the test screen with a fetcher and an audio player that answer on the
// hand-stepped clock, and probe definitions made in a line.
#include "core/media/StreamVideo.h"
#include "engine/core/Time.h"
#include "engine/media/FakeVideoPlayer.h"
#include "engine/media/IAudioPlayer.h"
#include "engine/widgets/Image.h"
#include "session/probe/PopupVXTA.h"
#include "session/probe/ProbeMedia.h"
#include "session/probe/ProbeScene.h"
#include "session/probe/VXTAManager.h"
#include "session/questions/EADQuestionOption.h"
#include "session/questions/EADQuestionSelectSimple.h"
#include "tests/session/questions/QuestionFixture.h"

#include <deque>

// The result has two levels of optional. The outer one says whether the answer has arrived, the
// inner one whether it holds anything, so a failed fetch is an arrived answer with an empty inside
// and still ends the wait.
template <class R>
Awaitable<std::optional<R>> AnswerAfter(double seconds, std::optional<R> value)
{
    auto slot = std::make_shared<std::optional<std::optional<R>>>();
    // The coroutine takes everything as parameters and captures nothing. Parameters are copied
    // into its frame, while captures would live in `fill`, which is gone when this function
    // returns and the wait is still running.
    auto fill = [](double s, std::shared_ptr<std::optional<std::optional<R>>> into, std::optional<R> v) -> Task {
        co_await WaitSeconds(s);
        *into = v;
    };
    return Awaitable<std::optional<R>>(fill(seconds, slot, std::move(value)), slot, [] { return std::optional<R>(); });
}

// Both settings are read when a request is made, so changing them affects later requests and not
// those already waiting. `asked` also lists the requests that fail, in the order they came.
class FakeProbeMedia : public ProbeMedia {
public:
    double fetchSeconds = 0;
    bool fails = false;
    std::vector<QString> asked, prefetched;
    Awaitable<std::optional<QImage>> Picture(MediaSource, const QString& address) override
    {
        asked.push_back(address);
        // A QImage made by size has undefined pixels until it is filled.
        QImage image(8, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return AnswerAfter<QImage>(fetchSeconds, fails ? std::nullopt : std::optional<QImage>(image));
    }
    Awaitable<std::optional<AudioClip>> Sound(MediaSource, const QString& address) override
    {
        // The address also serves as the clip's name, which lets a test compare what the player
        // got with the probe's MediaURL.
        asked.push_back(address);
        return AnswerAfter<AudioClip>(fetchSeconds,
                                      fails ? std::nullopt : std::optional<AudioClip>(AudioClip{address, address}));
    }
    Awaitable<std::optional<QString>> ProtectedFile(const QString& address) override
    {
        asked.push_back(address);
        // The added folder lets a test tell a fetched file from an address played directly.
        return AnswerAfter<QString>(fetchSeconds, fails ? std::nullopt : std::optional<QString>("/cache/" + address));
    }
    void Prefetch(const QString& type, const QString& address, MediaSource) override
    {
        prefetched.push_back(type + ":" + address);
    }
};

// Records calls without making sound. The volume is apart from playing: Play and Stop leave it as
// it was, so a test sees only what the probe itself set.
class FakeProbeAudio : public IAudioPlayer {
public:
    std::vector<QString> played;
    int stops = 0;
    float volume = 1;
    bool playing = false;
    void Play(const AudioClip& clip, float) override
    {
        played.push_back(clip.name);
        playing = true;
    }
    void Stop() override
    {
        ++stops;
        playing = false;
    }
    void SetListenerVolume(float v) override { volume = v; }
    float ListenerVolume() const override { return volume; }
};

// `correct` is matched against the index from zero, while Sequence counts from one.
// SelectTemplate("1") gives "Option 0" to "Option 2" with the second one correct.
inline AnswerTemplateKey SelectTemplate(const QString& correct, int options = 3)
{
    AnswerTemplateKey key;
    key.Instance = "tpl";
    key.Type = "select";
    key.CorrectAnswer = correct;
    for (int i = 0; i < options; ++i) {
        AnswerItem item;
        item.Sequence = i + 1;
        item.Text = Texts(QString("Option %1").arg(i));
        key.Items.push_back(item);
    }
    return key;
}

// Both times are in milliseconds: 1500 and 1000 mean a delay of 1.5 s and one second of showing.
// An `activeFor` of 0 leaves a picture up until the movement ends. Title becomes the question and
// Desc the next-up notice.
inline VXTATrial Probe(const QString& instance, const QString& type = "image", int appearAfter = 0, int activeFor = 0)
{
    VXTATrial t;
    t.Instance = instance;
    t.Title = Texts("How many birds for " + instance + "?");
    t.Desc = Texts("Watch for " + instance);
    t.MediaURL = "media/" + instance;
    t.MediaType = type;
    t.AppearAfter = appearAfter;
    t.ActiveFor = activeFor;
    t.AnswerTemplateKey = SelectTemplate("1");
    return t;
}

// The defaults give a probe on each trial in list order until the list runs out. "in order" isn't
// the one value that shuffles, so the order can be relied on.
inline VXTA Definition(std::vector<VXTATrial> trials, int interval = 1, float chance = 1, bool beforeTargets = true)
{
    VXTA v;
    v.Instance = "vxta";
    v.Title = Texts("Dual task");
    v.RunSeq = "in order";
    v.SeqInterval = interval;
    v.DispProb = chance;
    v.AnswerBeforeTargets = beforeTargets;
    v.MediaRenderMethod = "CDN";
    v.VXTATrials = std::move(trials);
    return v;
}

class ProbeFixture : public QuestionFixture {
protected:
    void SetUp() override
    {
        QuestionFixture::SetUp();
        // The factory is static and outlasts the fixture, so TearDown clears it again.
        StreamVideo::PlayerFactory = [] { return std::make_unique<FakeVideoPlayer>(); };
        media = std::make_shared<FakeProbeMedia>();
        audio = std::make_shared<FakeProbeAudio>();
        // The scene gets a function that reads `ead` at each call, so a test can change the
        // definition after the build.
        parts = ProbeScene::Build(screen, CurrentScene().Root(), {[this] { return ead; }, media, audio});
        manager = parts.manager;
        // With no draws queued the result is 0, which passes any chance above zero. A test that
        // cares about the chance fills `draws`, one value for each draw.
        manager->draw = [this] { return draws.empty() ? 0.0 : Pop(); };
        Step();
    }
    void TearDown() override
    {
        StreamVideo::PlayerFactory = nullptr;
        QuestionFixture::TearDown();
    }
    FakeVideoPlayer* Video() const
    {
        return parts.video ? dynamic_cast<FakeVideoPlayer*>(parts.video->VideoPlayer()) : nullptr;
    }
    double Pop()
    {
        const double d = draws.front();
        draws.pop_front();
        return d;
    }
    // `ead` must be set before Init, which reads the definition through the scene's callback.
    void Use(const VXTA& definition)
    {
        EAD e;
        e.Instance = "ead";
        e.VXTA = definition;
        ead = e;
        manager->Init();
    }
    // Runs one trial's choice; true when the trial got a probe.
    bool NextTrial()
    {
        bool called = false;
        manager->ShowNextUpPopup([&] { called = true; });
        // An unanswered callback means a notice is waiting for the next frame. It is stepped into
        // view and then closed through its own OnContinue, which spares the three seconds of game
        // time.
        if (!called && parts.nextUp) {
            Step();
            if (parts.nextUp->OnContinue) parts.nextUp->OnContinue();
        }
        return manager->CurrentVXTATrial().has_value();
    }
    // Returns -1 when there is no picture, so a missing one isn't taken for a transparent one.
    float Opacity() const { return parts.picture ? float(parts.picture->Color().alphaF()) : -1; }
    bool PictureOn() const { return parts.picture && !parts.picture->isHidden(); }
    // Null for a notice, which has no answer widget, and for a question whose first widget isn't a
    // simple select.
    EADQuestionSelectSimple* Choice(PopupVXTA* popup) const
    {
        if (!popup || !popup->Section() || popup->Section()->QuestionWidgets.empty()) return nullptr;
        return qobject_cast<EADQuestionSelectSimple*>(popup->Section()->QuestionWidgets.front().data());
    }
    EADQuestionOption* Option(PopupVXTA* popup, int i) const
    {
        EADQuestionSelectSimple* c = Choice(popup);
        return c && i < int(c->_options.size()) ? c->_options[std::size_t(i)].data() : nullptr;
    }
    // Steps until `seconds` of game time have passed since `from`.
    void StepTo(double from, double seconds)
    {
        while (Time::GameTime() - from < seconds - 1e-9) Step();
    }

    std::optional<EAD> ead;
    std::deque<double> draws;
    std::shared_ptr<FakeProbeMedia> media;
    std::shared_ptr<FakeProbeAudio> audio;
    ProbeScene::Parts parts;
    QPointer<VXTAManager> manager;
};
