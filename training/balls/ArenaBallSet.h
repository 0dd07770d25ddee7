#pragma once
// The balls of the arena and what the controller does to all of them at once: creation and
// placement, random directions, freezing, speed changes (arrow keys, hint, dynamic
// sequences), halos and highlighting, numbering, keyboard picking and the choice of the
// targets. The arena's state is plain data for the view; its timed effects advance in
// StepFrame, once per frame, on game time.
#include "training/balls/OpticFlowCylinder.h"
#include "training/balls/PositionHalo.h"
#include "training/balls/SpinTheCube.h"
#include "training/balls/Target.h"
#include "training/controller/BallSet.h"
#include "training/kinematics/ArenaKinematics.h"

#include <QRandomGenerator>
#include <QStringList>
#include <map>
#include <memory>

class ExecuteProtocol;

// Where the arena sits and how big it is (scene data).
struct ArenaGeometry {
    QVector3D cubeCenter{0, 0, 0};
    QVector3D cubeFrontScale{1, 1, 0.01f};  // x and y give the box's width and height
    QVector3D cubeLeftScale{0.01f, 1, 1};   // z gives its depth
    QVector3D containerScale{1, 1, 1};
    QVector3D cameraPosition{0, 0, -2.2f};
};

class ArenaBallSet : public BallSet {
public:
    static constexpr float MinimumSeparation = 0.08f;
    static constexpr int MaxPlacementDraws = 1000;  // per ball
    static constexpr float DynamicAccelerationDuration = 0.3f;
    static constexpr float AdjustSpeedAudioInterval = 0.25f;
    static constexpr float MissedPulseDelay = 0.5f;

    explicit ArenaBallSet(ExecuteProtocol& protocol, ArenaGeometry geometry = {}, Target::Template look = {});
    ~ArenaBallSet() override;

    void SetSeed(quint32 seed) { _random.seed(seed); }

    // Creation and placement.
    void CreateBalls(int nbOfBalls) override;
    QVector3D GetRandomBallPosition();
    QVector3D RandomPointInBox(QVector3D center, QVector3D size);
    bool OverlapsOtherTarget(QVector3D position) const;
    QVector3D GetRandomBallDirection();
    // Set when the last creation could not place every ball (the arena is too full).
    const QString& PlacementError() const { return _placementError; }

    // Motion.
    void FreezeTargets(bool isFrozen) override;
    void AddInitialForce(float initialSpeed) override;
    void ChangeAllTargetsSpeed(float speed);
    void TransitionAllTargetsSpeed(float initialSpeed, float targetSpeed);
    void GoToNextDynamicSpeed() override;
    void AdjustSpeed() override { AdjustSpeed(Qt::Key_Up, Qt::Key_Down); }
    void AdjustSpeed(Qt::Key increaseKey, Qt::Key decreaseKey);
    void PlayAdjustSpeedAudio(bool isIncrease);
    void GiveHint() override { GiveHint(Qt::Key_Space); }
    void GiveHint(Qt::Key key);
    void HintTimer(float countdownValue);
    void StopHint() override;
    bool IsHintRunning() const { return _hintRunning; }

    // Halos, colours, numbers, picking.
    void ToggleTargetHalo(bool isShowHalo) override;
    void HighlightCorrectTargets(bool isHighlight, bool pulseMissedTargets) override;
    void PulseTargets() override;
    void ResetTargetsColor() override;
    void ShowTargetColors() override;
    void AssignTargetNumbers(bool status) override;
    std::vector<int> ShuffleList(std::vector<int> list);
    void KeyBoardInput() override;
    // The ball a pointer ray meets first, -1 for none; walls with colliders on stop the ray.
    int Raycast(QVector3D origin, QVector3D direction) const;
    void PointerDown(QVector3D origin, QVector3D direction);
    // The pointer moved: the ball under it may have changed (enter and leave reach the
    // answer phase only).
    void PointerMove(QVector3D origin, QVector3D direction);
    int HoveredBall() const { return _hovered; }
    void EnableWallColliders(bool status) override { _wallColliders = status; }
    bool WallCollidersEnabled() const { return _wallColliders; }

    // Target choice.
    std::vector<int> SetTargets(int numberOfTargets, const QString& targetMode) override;
    std::vector<int> GenerateUniqueTargets(std::vector<int> list, int amount);
    bool IsBlue(int ball) const override;

    void StartOpticFlow(float speed) override;
    void StepFrame() override;

    // What a view reads.
    const std::vector<std::unique_ptr<Target>>& Targets() const { return _targets; }
    Target& TargetAt(int i) { return *_targets.at(static_cast<std::size_t>(i)); }
    int BallCount() const { return static_cast<int>(_targets.size()); }
    ArenaKinematics& Kinematics() { return _kinematics; }
    const ArenaGeometry& Geometry() const { return _geometry; }
    const QStringList& KeyboardKeys() const { return _keyboardKeys; }
    const std::map<int, int>& KeyBoardDictionary() const { return _keyBoardDictionary; }
    const std::vector<PositionHalo>& Halos() const { return _halos; }
    OpticFlowCylinder opticFlowCylinder;
    SpinTheCube cubeSpinner;

private:
    QVector3D WallSize() const;
    void SetSpeedText(float speed);
    void StepTransition(float dt);

    ExecuteProtocol& _protocol;
    ArenaGeometry _geometry;
    Target::Template _look;
    QRandomGenerator _random;
    ArenaKinematics _kinematics;
    std::vector<std::unique_ptr<Target>> _targets;
    std::vector<PositionHalo> _halos;  // one per ball
    QStringList _keyboardKeys;
    std::map<int, int> _keyBoardDictionary;  // number shown -> ball
    QString _placementError;
    bool _wallColliders = true;
    int _hovered = -1;

    bool _hintRunning = false;
    float _currCountdownValue = 0, _hintWait = 0;
    bool _transitionRunning = false;
    float _transitionFrom = 0, _transitionTo = 0, _transitionElapsed = 0;
    double _adjustSpeedPrevTime = 0;
    struct PendingPulse {
        float wait;
        std::vector<int> chosen;  // the choices when the pulse was asked for
    };
    std::vector<PendingPulse> _pendingPulses;
};
