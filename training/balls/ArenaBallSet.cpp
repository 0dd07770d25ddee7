/*
 * Keeps the arena's balls as parallel lists, where index i names the same ball in _targets, _halos
 * and the kinematic bodies. CreateBalls fills these lists and must run before a ball is addressed
 * by index; SetTargets then picks the targets, and the halo, colour and pulse methods work from
 * that pick. Speed changes come from the arrow keys, a hint or a dynamic transition and reach the
 * balls through ChangeAllTargetsSpeed. StepFrame moves the bodies, then advances the timed
 * effects, whose progress is kept in members.
 */
#include "training/balls/ArenaBallSet.h"

#include "core/Extensions.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "training/audio/AudioProfiles.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/states/TrialAnswerState.h"
#include "training/states/TrialMovementState.h"

#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <limits>

ArenaBallSet::ArenaBallSet(ExecuteProtocol& protocol, ArenaGeometry geometry, Target::Template look)
    : _protocol(protocol),
      _geometry(geometry),
      _look(look),
      _random(QRandomGenerator::global()->generate())
{
    _kinematics.SetBox(_geometry.cubeCenter, WallSize());
    opticFlowCylinder.Start(_geometry.cubeCenter);
}

ArenaBallSet::~ArenaBallSet() = default;

// Each face scale is multiplied by the container's: front x 2 in a container scaled by 1.5 gives a
// box 3 wide.
QVector3D ArenaBallSet::WallSize() const
{
    const ArenaGeometry& g = _geometry;
    return {g.cubeFrontScale.x() * g.containerScale.x(), g.cubeFrontScale.y() * g.containerScale.y(),
            g.cubeLeftScale.z() * g.containerScale.z()};
}

void ArenaBallSet::CreateBalls(int nbOfBalls)
{
    const int n = std::max(0, nbOfBalls);
    _targets.clear();
    _halos.clear();
    _kinematics.bodies.clear();
    _kinematics.SetBox(_geometry.cubeCenter, WallSize());
    _keyboardKeys.clear();  // made anew, so that a key never picks twice
    _keyBoardDictionary.clear();
    _selectedTargetsList.clear();
    _placementError.clear();
    // The hover index, the queued pulses and the running transition belong to the old balls and
    // must not act on the new ones.
    _hovered = -1;
    _pendingPulses.clear();
    _transitionRunning = false;
    _hintRunning = false;
    _kinematics.bodies.reserve(static_cast<std::size_t>(n));
    const bool distribute = _protocol.BlueTargets() == QLatin1String("distribute");
    for (int i = 0; i < n; ++i) {
        QVector3D position;
        bool placed = false;
        // A spot too close to a ball already placed is drawn again; the cap keeps a crowded arena
        // from looping forever.
        for (int draw = 0; draw < MaxPlacementDraws && !placed; ++draw) {
            position = GetRandomBallPosition();
            placed = !OverlapsOtherTarget(position);
        }
        if (!placed) {
            _placementError = QStringLiteral(
                                  "Only %1 of %2 balls could be placed: the arena has no free place left "
                                  "after %3 tries.")
                                  .arg(i)
                                  .arg(n)
                                  .arg(MaxPlacementDraws);
            qWarning().noquote() << _placementError;
            // The balls placed so far stay, so BallCount can be lower than nbOfBalls.
            break;
        }
        BallBody body;
        body.position = position;
        // The body goes in before its ball is built, so index i already names a body by then.
        _kinematics.bodies.push_back(body);
        // Names count down: of 8 balls, ball 0 is "Target 8" and ball 7 is "Target 1".
        auto ball = std::make_unique<Target>(_protocol, *this, static_cast<std::size_t>(i), _look,
                                             QStringLiteral("Target ") + QString::number(n - i));
        ball->SetDirection(GetRandomBallDirection());
        if (distribute) {
            // Colours alternate from blue, but an odd last ball turns red: five balls run blue,
            // red, blue, red, red.
            const bool blue = i % 2 == 0 && !(n % 2 == 1 && i == n - 1);
            ball->IsBlue = blue;
            ball->IsRed = !blue;
            ball->SetColor(blue ? Target::TargetColor::Blue : Target::TargetColor::Red);
        }
        _targets.push_back(std::move(ball));
        _halos.emplace_back();
        // Only the digits 1 to 8 become picking keys, however many balls there are.
        if (i < 8) _keyboardKeys << QString::number(i + 1);
    }
}

QVector3D ArenaBallSet::GetRandomBallPosition()
{
    // Shrinking the box by the separation keeps a ball's centre at least half of it, 0.04, from
    // each wall.
    const QVector3D size = WallSize() - QVector3D(MinimumSeparation, MinimumSeparation, MinimumSeparation);
    return RandomPointInBox(_geometry.cubeCenter, size);
}

QVector3D ArenaBallSet::RandomPointInBox(QVector3D center, QVector3D size)
{
    // Separate statements fix the draw order x, y, z, so a seed reproduces the same point.
    const float x = static_cast<float>(_random.generateDouble() - 0.5) * size.x();
    const float y = static_cast<float>(_random.generateDouble() - 0.5) * size.y();
    const float z = static_cast<float>(_random.generateDouble() - 0.5) * size.z();
    return center + QVector3D(x, y, z);
}

bool ArenaBallSet::OverlapsOtherTarget(QVector3D position) const
{
    for (const auto& b : _targets)
        if (b && (b->Position() - position).length() < MinimumSeparation) return true;
    return false;
}

QVector3D ArenaBallSet::GetRandomBallDirection()
{
    // The upper bound is excluded, so components run from -10 to 9; three zeros have no direction
    // and become the x axis.
    const int a = _random.bounded(-10, 10), b = _random.bounded(-10, 10), c = _random.bounded(-10, 10);
    if (a == 0 && b == 0 && c == 0) return {1, 0, 0};
    return QVector3D(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)).normalized();
}

void ArenaBallSet::FreezeTargets(bool isFrozen)
{
    for (auto& b : _targets) b->Body().frozen = isFrozen;
}

void ArenaBallSet::AddInitialForce(float initialSpeed)
{
    for (auto& b : _targets) b->AddInitialForce(initialSpeed);
}

void ArenaBallSet::ChangeAllTargetsSpeed(float speed)
{
    for (auto& b : _targets) b->Body().velocity = ArenaKinematics::VelocityOf(b->Body(), speed);
}

// Overwrites a transition already running. The first step sets initialSpeed at once, as no time
// has elapsed yet.
void ArenaBallSet::TransitionAllTargetsSpeed(float initialSpeed, float targetSpeed)
{
    _transitionRunning = true;
    _transitionFrom = initialSpeed;
    _transitionTo = targetSpeed;
    _transitionElapsed = 0;
    StepTransition(Time::DeltaTime());
}

void ArenaBallSet::StepTransition(float dt)
{
    // Linear in time: from 1 to 2, a step at 0.15 of the 0.3 seconds sets 1.5. The first step at
    // or past the end sets the exact target speed and stops the transition.
    if (_transitionElapsed < DynamicAccelerationDuration) {
        const float t = _transitionElapsed / DynamicAccelerationDuration;
        ChangeAllTargetsSpeed(_transitionFrom + (_transitionTo - _transitionFrom) * t);
        _transitionElapsed += dt;
        return;
    }
    ChangeAllTargetsSpeed(_transitionTo);
    _transitionRunning = false;
}

void ArenaBallSet::GoToNextDynamicSpeed()
{
    const std::vector<float>& seq = _protocol._currentDynamicSequence;
    const int i = _protocol._currentDynamicSequenceIndex;
    // At the last entry there is nothing to move on to, so the index and the speed stay as they
    // are.
    if (seq.empty() || i < 0 || i >= static_cast<int>(seq.size()) - 1) return;
    _protocol._currentDynamicSequenceIndex = i + 1;
    const float speed = _protocol._speed;
    // Entries are fractions added to the base speed, which itself stays unchanged: with speed 2
    // and entries 0 and 0.5, the balls ramp from 2 to 3.
    TransitionAllTargetsSpeed(speed * (1 + seq[static_cast<std::size_t>(i)]),
                              speed * (1 + seq[static_cast<std::size_t>(i) + 1]));
}

void ArenaBallSet::SetSpeedText(float speed)
{
    _protocol.Hud().SetSpeedText("CURRENT SPEED: " + Extensions::ToDecimalFormat(speed, 2, 0, true));
}

void ArenaBallSet::AdjustSpeed(Qt::Key increaseKey, Qt::Key decreaseKey)
{
    // A reference, so the writes below change the protocol's own speed.
    float& speed = _protocol._speed;
    // The increment counts per second, which makes the change independent of the frame rate: 0.5
    // over a 0.02 second frame adds 0.01.
    const float step = _protocol._speedIncrement * Time::DeltaTime();
    // Below the maximum, the increase key wins when both are held.
    if (Input::GetKey(increaseKey) && speed < _protocol._maxSpeed) {
        PlayAdjustSpeedAudio(true);
        speed = std::min(speed + step, _protocol._maxSpeed);
    } else if (Input::GetKey(decreaseKey) && speed > _protocol._minSpeed) {
        PlayAdjustSpeedAudio(false);
        speed = std::max(speed - step, _protocol._minSpeed);
    } else {
        return;
    }
    SetSpeedText(speed);
    ChangeAllTargetsSpeed(speed);
}

void ArenaBallSet::PlayAdjustSpeedAudio(bool isIncrease)
{
    const double now = Time::RealtimeSinceStartup();
    // A held key gets here on each AdjustSpeed call, so the clip is limited to one per 0.25
    // seconds of real time, with one clock for both directions.
    if (now - _adjustSpeedPrevTime <= AdjustSpeedAudioInterval) return;
    _adjustSpeedPrevTime = now;
    ExecuteProtocol::PlayTrainingClip(isIncrease ? &TrainingAudioProfile::speedUp : &TrainingAudioProfile::speedDown,
                                      1);
}

void ArenaBallSet::GiveHint(Qt::Key key)
{
    // The flag stays set until StopHint, so holding the key does not stack hints or cut the speed
    // again on the next frame.
    if (_protocol._isHighLighted || !Input::GetKey(key) ||
        _protocol.CurrentState() != static_cast<IProtocolTrialStates*>(&_protocol.MovementState()))
        return;
    _protocol._isHighLighted = true;
    // Must come before the cut below, because the algorithm needs the speed at which help was
    // asked: at 2.0 it is given 2.0, and the balls go on at 1.8.
    if (_protocol._algorithm) _protocol._algorithm->HandleHint(_protocol._speed);
    ExecuteProtocol::PlayTrainingClip(&TrainingAudioProfile::hint, 1);
    _protocol._speed *= 0.9f;
    SetSpeedText(_protocol._speed);
    ChangeAllTargetsSpeed(_protocol._speed);
    HintTimer(2);
}

// Shows the halos now and leaves the countdown to StepFrame, which hides them at zero. A value of
// zero or less shows and hides them within this call.
void ArenaBallSet::HintTimer(float countdownValue)
{
    _currCountdownValue = countdownValue;
    ToggleTargetHalo(true);
    _hintWait = 0;
    _hintRunning = true;
    if (_currCountdownValue <= 0) {
        ToggleTargetHalo(false);
        StopHint();
    }
}

// Clears the flags only; hiding the halos is left to the caller.
void ArenaBallSet::StopHint()
{
    // A hint stopped early must not block the next one.
    _hintRunning = false;
    _protocol._isHighLighted = false;
}

void ArenaBallSet::ToggleTargetHalo(bool isShowHalo)
{
    // All halos go off first, so that none stays lit on a ball that is no longer a target.
    for (auto& b : _targets) b->ShowHalo(false);
    if (!isShowHalo) return;
    for (const int i : _selectedTargetsList) {
        Target& t = TargetAt(i);
        t.ShowHalo(true);
        if (_protocol.IsOpticFlow()) t.SetHaloColor(Target::TargetColor::Blue);
    }
}

// The pulse for missed targets is only queued here; StepFrame finds the missed ones when the delay
// has run out.
void ArenaBallSet::HighlightCorrectTargets(bool isHighlight, bool pulseMissedTargets)
{
    const bool selective = _protocol.BlueTargets() == QLatin1String("selective");
    for (auto& b : _targets) {
        if (!isHighlight) {
            b->DimTarget(false);
        } else if (b->IsTarget) {
            b->DimTarget(false);
            if (selective) b->SetColor(b->IsBlue ? Target::TargetColor::Blue : Target::TargetColor::Red);
        } else {
            b->DimTarget(true);
        }
    }
    // The choices are taken now: the controller clears them before the pulse is due.
    if (pulseMissedTargets) _pendingPulses.push_back({MissedPulseDelay, _protocol.UserTargetChoicesList});
}

void ArenaBallSet::PulseTargets()
{
    for (const int i : _selectedTargetsList) TargetAt(i).Pulse();
}

void ArenaBallSet::ResetTargetsColor()
{
    for (const int i : _selectedTargetsList) {
        TargetAt(i).SetColor(Target::TargetColor::Normal);
        TargetAt(i).SetHaloColor(Target::TargetColor::Normal);
    }
}

void ArenaBallSet::ShowTargetColors()
{
    for (const int i : _selectedTargetsList)
        TargetAt(i).SetColor(TargetAt(i).IsBlue ? Target::TargetColor::Blue : Target::TargetColor::Red);
}

// Gives each ball a different number from 1 to BallCount and records the inverse for the keyboard:
// if ball 0 gets 3, key 3 picks ball 0.
void ArenaBallSet::AssignTargetNumbers(bool status)
{
    std::vector<int> numbers;
    for (int i = 1; i <= BallCount(); ++i) numbers.push_back(i);
    numbers = ShuffleList(numbers);
    _keyBoardDictionary.clear();
    for (int i = 0; i < BallCount(); ++i) {
        TargetAt(i).AssignNumber(numbers[static_cast<std::size_t>(i)], status);
        _keyBoardDictionary[numbers[static_cast<std::size_t>(i)]] = i;
    }
}

// Draws without replacement: each pass moves one random element from the local copy to the result,
// so the caller's list is untouched and an empty list comes back empty.
std::vector<int> ArenaBallSet::ShuffleList(std::vector<int> list)
{
    std::vector<int> out;
    out.reserve(list.size());
    while (!list.empty()) {
        const auto at = list.begin() + _random.bounded(static_cast<int>(list.size()));
        out.push_back(*at);
        list.erase(at);
    }
    return out;
}

void ArenaBallSet::KeyBoardInput()
{
    const TrainingSceneType mode = _protocol.LaunchMode();
    if (_protocol.Probe().IsInVXTAPopup() || mode == TrainingSceneType::WarmUp || mode == TrainingSceneType::Demo)
        return;
    // Qt reports a keypad digit with the same key as the main row's, so both pick.
    for (const QString& k : _keyboardKeys) {
        const int number = k.toInt();
        // Qt numbers its digit keys in sequence, so Key_0 + 3 is Key_3.
        if (!Input::GetKeyDown(static_cast<Qt::Key>(Qt::Key_0 + number))) continue;
        // CreateBalls empties the dictionary, so digits pick nothing until AssignTargetNumbers has
        // run.
        const auto found = _keyBoardDictionary.find(number);
        if (found != _keyBoardDictionary.end() && found->second < BallCount())
            TargetAt(found->second).Select(Target::InputType::Keyboard);
    }
}

int ArenaBallSet::Raycast(QVector3D origin, QVector3D direction) const
{
    const float length = direction.length();
    // Written as a negation so that a NaN length is turned away too, which length <= 0 would let
    // through.
    if (!(length > 0)) return -1;
    const QVector3D d = direction / length;
    constexpr float Never = std::numeric_limits<float>::infinity();
    float limit = Never;
    if (_wallColliders) {
        // The first wall face the ray crosses: entering the box, or leaving it from inside.
        float near = -Never, far = Never;
        bool misses = false;
        for (int k = 0; k < 3 && !misses; ++k) {
            const float lo = _kinematics.BoxMin()[k], hi = _kinematics.BoxMax()[k];
            // Parallel to this pair of faces, the ray never crosses them and the division below
            // would be by zero; it misses if it starts outside them.
            if (d[k] == 0) {
                misses = origin[k] < lo || origin[k] > hi;
                continue;
            }
            float t1 = (lo - origin[k]) / d[k], t2 = (hi - origin[k]) / d[k];
            if (t1 > t2) std::swap(t1, t2);
            // near collects the latest entry and far the earliest exit over the axes. For a box
            // from -1 to 1 and a ray from z = -3 along +z through its middle, near is 2 and far is
            // 4.
            near = std::max(near, t1);
            far = std::min(far, t2);
        }
        // From outside, the wall is met at near, which puts balls inside the box out of reach;
        // from inside, near is negative and the wall ahead is at far.
        if (!misses && far >= std::max(near, 0.0f)) limit = near >= 0 ? near : far;
    }
    int hit = -1;
    // Starting from the wall's distance drops balls behind it; the strict comparison below keeps
    // the lower index on a tie.
    float best = limit;
    for (int i = 0; i < BallCount(); ++i) {
        const BallBody& b = _kinematics.bodies[static_cast<std::size_t>(i)];
        const QVector3D m = origin - b.position;
        // With d of unit length, the hit distances solve t² + 2·half_b·t + c = 0. Head on from 5
        // away at radius 1: half_b is -5, c is 24, disc is 1, and the nearer root is 4.
        const float half_b = QVector3D::dotProduct(m, d);
        const float c = QVector3D::dotProduct(m, m) - b.radius * b.radius;
        const float disc = half_b * half_b - c;
        if (disc < 0) continue;
        float t = -half_b - std::sqrt(disc);
        if (t < 0) t = -half_b + std::sqrt(disc);  // from inside the ball
        if (t >= 0 && t < best) {
            best = t;
            hit = i;
        }
    }
    return hit;
}

void ArenaBallSet::PointerDown(QVector3D origin, QVector3D direction)
{
    const int ball = Raycast(origin, direction);
    if (ball >= 0) TargetAt(ball).OnPointerDown();
}

void ArenaBallSet::PointerMove(QVector3D origin, QVector3D direction)
{
    const int ball = Raycast(origin, direction);
    if (ball == _hovered) return;
    const bool answering = _protocol.CurrentState() == static_cast<IProtocolTrialStates*>(&_protocol.AnswerState());
    // The exit from the old ball is reported before the entry to the new one; _hovered itself is
    // kept up to date in other phases too.
    if (_hovered >= 0 && answering) _protocol.AnswerState().OnTargetHoverExit();
    _hovered = ball;
    if (_hovered >= 0 && answering) _protocol.AnswerState().OnTargetHoverOver();
}

std::vector<int> ArenaBallSet::SetTargets(int numberOfTargets, const QString& targetMode)
{
    const int n = std::max(0, numberOfTargets);
    const int count = BallCount();
    _selectedTargetsList.clear();
    const bool distribute = targetMode == QLatin1String("distribute");
    const bool selective = targetMode == QLatin1String("selective");
    for (auto& b : _targets) {
        b->IsTarget = false;
        // Distribute mode keeps the colours given at creation, because the quotas below read them.
        if (distribute) continue;
        b->IsBlue = false;
        b->IsRed = true;
        if (selective) b->SetColor(Target::TargetColor::Red);
    }
    auto take = [this](int i) {
        _selectedTargetsList.push_back(i);
        TargetAt(i).IsTarget = true;
    };
    if (distribute) {
        std::vector<int> order;
        for (int i = 0; i < count; ++i) order.push_back(i);
        order = ShuffleList(order);
        // An odd target goes to red: 5 targets take 2 blue and 3 red. A ball whose colour is used
        // up is skipped, so fewer than n are chosen when one colour runs short.
        int blueQuota = n / 2, redQuota = n - n / 2;
        for (const int i : order) {
            if (static_cast<int>(_selectedTargetsList.size()) >= n) break;
            if (TargetAt(i).IsBlue ? blueQuota > 0 : redQuota > 0) {
                (TargetAt(i).IsBlue ? blueQuota : redQuota) -= 1;
                take(i);
            }
        }
        return _selectedTargetsList;
    }
    const std::vector<int> drawn = GenerateUniqueTargets({}, -1);
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        take(drawn[k]);
        if (selective) {
            // The first ball drawn is the only blue target; as the draw is random, so is the
            // choice of that ball.
            TargetAt(drawn[k]).IsBlue = k == 0;
            TargetAt(drawn[k]).IsRed = k != 0;
        }
    }
    return _selectedTargetsList;
}

std::vector<int> ArenaBallSet::GenerateUniqueTargets(std::vector<int> list, int amount)
{
    const int count = BallCount();
    // More targets than balls could never be drawn: at most every ball becomes one.
    const int n = std::min(_protocol.NumberOfTargets(), count);
    int draws = amount == -1 ? n : amount;
    if (count <= 0) return list;
    for (int k = 0; k < draws; ++k) {
        const int r = _random.bounded(count);
        if (std::find(list.begin(), list.end(), r) != list.end()) {
            // A repeat earns another draw while the list is short. For n = 3, the draws 2, 2, 0, 1
            // extend the loop to four passes and give 2, 0, 1.
            if (static_cast<int>(list.size()) < n) ++draws;
        } else {
            list.push_back(r);
        }
    }
    return list;
}

bool ArenaBallSet::IsBlue(int ball) const
{
    // An index outside the list, such as -1 for no ball, answers false.
    return ball >= 0 && ball < BallCount() && _targets[static_cast<std::size_t>(ball)]->IsBlue;
}

void ArenaBallSet::StartOpticFlow(float speed) { opticFlowCylinder.SetOscillationSpeed(speed); }

void ArenaBallSet::StepFrame()
{
    const float dt = Time::DeltaTime();
    const bool moving = _protocol.CurrentState() == static_cast<IProtocolTrialStates*>(&_protocol.MovementState());
    // Motion comes first, so that the halos placed further down follow the balls' new positions.
    _kinematics.Step(dt, moving, _protocol.Speed());
    for (auto& b : _targets) b->Update(dt);
    if (_transitionRunning) StepTransition(dt);
    if (_hintRunning) {
        _hintWait += dt;
        // Takes off whole seconds and keeps the rest: a wait of 0.4 plus a 1.7 second frame
        // removes two and leaves 0.1.
        while (_hintRunning && _hintWait >= 1 && _currCountdownValue > 0) {
            _hintWait -= 1;
            _currCountdownValue -= 1;
        }
        if (_currCountdownValue <= 0) {
            ToggleTargetHalo(false);
            StopHint();
        }
    }
    for (auto it = _pendingPulses.begin(); it != _pendingPulses.end();) {
        it->wait -= dt;
        if (it->wait > 0) {
            ++it;
            continue;
        }
        // Pulses the targets missing from the saved choices: with targets 1 and 4 and choices 1
        // and 6, only ball 4 pulses.
        for (auto& b : _targets)
            if (b->IsTarget &&
                std::find(it->chosen.begin(), it->chosen.end(), static_cast<int>(b->Index())) == it->chosen.end())
                b->Pulse();
        // erase returns the following entry, so the iterator must not be advanced again here.
        it = _pendingPulses.erase(it);
    }
    // A hidden halo keeps its last position until a frame finds it shown.
    for (std::size_t i = 0; i < _targets.size(); ++i)
        if (_targets[i]->HaloShown) _halos[i].UpdatePosition(_targets[i]->Position(), _geometry.cameraPosition);
    opticFlowCylinder.Update(Time::GameTime());
    cubeSpinner.Update(dt);
}
