/*
 * Runs one ball's selection, colours and short timed effects. Select uses the halo as the mark of
 * a chosen ball and keeps the controller's click count and choice list in step with it. The motion
 * ramp and the dim fade are each begun by a call that takes a first step at once, after which
 * Update carries them on until their time is used up. Motion is written through Body() into
 * kinematics shared by the arena, while the look stays in the object for a view to read.
 */
#include "training/balls/Target.h"

#include "engine/core/Time.h"
#include "training/VXOEventManager.h"
#include "training/audio/AudioProfiles.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/balls/ArenaBallSet.h"
#include "training/controller/ExecuteProtocol.h"

#include <algorithm>

namespace {
// Blends all four channels, alpha included. t is not clamped here; FadeStep passes values from 0
// up to but not including 1.
QColor Lerp(const QColor& a, const QColor& b, float t)
{
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

// Alpha shrinks with the rest: the default yellow (1, 1, 0, 1) scaled by 0.31 becomes (0.31, 0.31,
// 0, 0.31).
QColor Scaled(const QColor& c, float k)
{
    return QColor::fromRgbF(c.redF() * k, c.greenF() * k, c.blueF() * k, c.alphaF() * k);
}
}

Target::Target(ExecuteProtocol& protocol, ArenaBallSet& owner, std::size_t index, const Template& look, QString name)
    : Name(std::move(name)),
      _protocol(protocol),
      _owner(owner),
      _index(index),
      _look(look)
{
    RendererMaterial = Material::Default;
    MaterialColor = MaterialBaseColor(Material::Default);
    _defaultHaloColor = look.haloLightColor;
    HaloColor = _defaultHaloColor;
    HaloIntensity = look.haloIntensityDefault;
    // Goes through Body(), so the owner's kinematics must already hold a body at this index when
    // the ball is made.
    Body().radius = look.radius;
    Body().frozen = true;
}

// Looked up by index on each call instead of keeping a reference, so nothing here depends on where
// the body is stored.
BallBody& Target::Body() { return _owner.Kinematics().bodies[_index]; }
const BallBody& Target::Body() const { return _owner.Kinematics().bodies[_index]; }

void Target::AddInitialForce(float)
{
    // The ramp reads the controller's speed at every step (so a hint or an arrow key during
    // the ramp applies at once), not the speed it was started with.
    Body().ramp = 0.1f;
    _rampRunning = false;
    Body().direction = _owner.GetRandomBallDirection();
    _rampRunning = true;
    _rampElapsed = 0;
    _rampDuration = ACCELERATION_TIMER_LIMIT;
    // Velocity is recomputed only in RampStep, so without this first step the new direction would
    // not show in it until the next Update.
    RampStep(Time::DeltaTime());
}

void Target::RampStep(float dt)
{
    BallBody& b = Body();
    // The test uses the time before dt is added, so the sum can pass the limit and is capped. With
    // steps of 0.2 s against 0.3 s, the ramp is 0.67, then 1, and the third step clears the flag.
    // From then on a changed speed no longer reaches the velocity through here.
    if (_rampElapsed <= _rampDuration) {
        _rampElapsed += dt;
        b.ramp = std::min(_rampElapsed / _rampDuration, 1.0f);
    } else {
        b.ramp = 1;
        _rampRunning = false;
    }
    b.velocity = ArenaKinematics::VelocityOf(b, _protocol.Speed());
}

void Target::OnPointerDown()
{
    if (_protocol.Probe().IsInVXTAPopup()) return;
    Select(InputType::Mouse);
}

// Toggles the ball: a lit one is given back, an unlit one is taken while fewer than
// NumberOfTargets are chosen, and beyond that only the invalid sound plays. ClickCounter and the
// choice list must change together, as the counter decides whether another pick is allowed.
void Target::Select(InputType inputType)
{
    if (_protocol.Hud().IsPaused()) return;
    const TrainingAudioProfile* audio = AudioProfiles::Current().TrainingAudio().get();
    auto play = [audio](const AudioClip& clip) {
        if (audio) PersistentAudioHelper::PlayAudio(clip, 0.33f);
    };
    const bool opticFlow = _protocol.IsOpticFlow();
    const int ball = static_cast<int>(_index);
    if (HaloShown) {
        if (audio) play(audio->deselect);
        ShowHalo(false);
        _protocol.ClickCounter -= 1;
        _protocol.RemoveChoice(ball);
    } else if (_protocol.ClickCounter < _protocol.NumberOfTargets()) {
        // The count before this pick doubles as the index of its sound: with two balls chosen, the
        // third pick plays selectTarget[2]. Positions past the end of that list use the general
        // select sound.
        const int position = _protocol.ClickCounter;
        if (audio)
            play(position >= 0 && position < static_cast<int>(audio->selectTarget.size())
                     ? audio->selectTarget[position]
                     : audio->select);
        if (_protocol.BlueTargets() == QLatin1String("selective"))
            SetHaloColor(position == 0 ? TargetColor::Blue : TargetColor::White);
        // Comes after the selective rule so that blue wins in optic-flow sessions, whatever the
        // pick's position.
        if (opticFlow) SetHaloColor(TargetColor::Blue);
        ShowHalo(true);
        _protocol.ClickCounter += 1;
        Input = inputType;
        _protocol.AddChoice(ball, Id,
                            inputType == InputType::Keyboard ? QStringLiteral("keyboard") : QStringLiteral("mouse"));
    } else {
        if (audio) play(audio->selectInvalid);
    }
    // Sent for a refused pick as well; only a pause returns before it.
    _protocol.Events().TriggerEvent(QStringLiteral("OnTargetSelection"));
}

void Target::SetHaloColor(TargetColor color)
{
    switch (color) {
    case TargetColor::White: HaloColor = Qt::white; break;
    case TargetColor::Red: HaloColor = _look.redColor; break;
    case TargetColor::Blue: HaloColor = _look.blueColor; break;
    default: HaloColor = _defaultHaloColor; break;
    }
}

void Target::SetColor(TargetColor color)
{
    RendererMaterial = GetMaterial(color);
    MaterialColor = MaterialBaseColor(RendererMaterial);
}

// White has no ball material of its own, so it shares Default with Normal.
Target::Material Target::GetMaterial(TargetColor color) const
{
    if (color == TargetColor::Red) return Material::Red;
    if (color == TargetColor::Blue) return Material::Blue;
    return Material::Default;
}

QColor Target::MaterialBaseColor(Material m) const
{
    if (m == Material::Blue) return _look.blueColor;
    if (m == Material::Red) return _look.redColor;
    return _look.targetColorDefault;
}

QColor Target::GetColor(TargetColor color, bool forHalo) const
{
    switch (color) {
    case TargetColor::Blue: return _look.blueColor;
    case TargetColor::Red: return _look.redColor;
    case TargetColor::White: return Qt::white;
    default: return forHalo ? _defaultHaloColor : _look.targetColorDefault;
    }
}

Target::TargetColor Target::GetColorEnum(const QColor& color) const
{
    // Normal is tested first: if a template's default colour equals its red, blue or white, that
    // colour reads back as Normal. An unknown colour does too.
    if (color == _defaultHaloColor || color == _look.targetColorDefault) return TargetColor::Normal;
    if (color == QColor(Qt::white)) return TargetColor::White;
    if (color == _look.redColor) return TargetColor::Red;
    if (color == _look.blueColor) return TargetColor::Blue;
    return TargetColor::Normal;
}

void Target::AssignNumber(int number, bool isEnabled)
{
    Id = number;
    NumberText = QString::number(number);
    NumberShown = isEnabled;
}

void Target::DimTarget(bool isDim)
{
    _fadeRunning = false;
    DimTargetFade(isDim);
}

void Target::DimTargetFade(bool isDim)
{
    const float dim = _look.haloIntensityDim, full = _look.haloIntensityDefault;
    _fadeI0 = HaloIntensity;
    _fadeI1 = isDim ? dim : full;
    // Blue wins if both flags are set. When brightening, start and end colour are the same, so
    // only the halo intensity changes gradually.
    _fadeC = IsBlue ? _look.blueColor : IsRed ? _look.redColor : _look.targetColorDefault;
    _fadeG = isDim ? Scaled(_fadeC, 0.31f) : _fadeC;
    // Part of the way may already be done (a fade reversed midway): only the rest is run.
    const float done = isDim ? 1 - (dim - _fadeI0) / (dim - full) : (_fadeI0 - dim) / (full - dim);
    // With intensities 0.5 and 1.5 and a 0.1 s fade, turning back at 1.0 gives done = 0.5 and
    // leaves 0.05 s to run.
    _fadeD = _look.fadeDuration * (1 - done);
    _fadeE = 0;
    _fadeRunning = true;
    FadeStep(Time::DeltaTime());
}

void Target::FadeStep(float dt)
{
    if (!(_fadeE < _fadeD)) {  // also a zero, negative or undefined duration: nothing is set
        _fadeRunning = false;
        return;
    }
    // Uses the time before dt is added, so the first step shows the starting values.
    const float t = _fadeE / _fadeD;
    HaloIntensity = _fadeI0 + (_fadeI1 - _fadeI0) * t;
    MaterialColor = Lerp(_fadeC, _fadeG, t);
    _fadeE += dt;
}

void Target::ShowHalo(bool isShow)
{
    HaloShown = isShow;
    if (_protocol.IsOpticFlow()) HaloSolidShown = isShow;
}

void Target::Pulse()
{
    ++PulsesPlayed;
    // A pulse requested while one is playing starts the clip over; PulsesPlayed still counts both.
    PulseTime = 0;
}

void Target::Update(float dt)
{
    if (_rampRunning) RampStep(dt);
    if (_fadeRunning) FadeStep(dt);
    if (PulseTime >= 0) {
        PulseTime += dt;
        if (PulseTime >= PulseClipSeconds) PulseTime = -1;
    }
}
