#pragma once
// One ball of the exercise: its motion ramp, its picking, halo, colours, dim fade, number
// label and pulse. Everything a view needs to draw it is plain data here; the ramp, the fade
// and the pulse advance once per frame on game time (Update), so they stand still in a pause.
// The body (position, direction, velocity) lives in the arena's kinematics.
#include "training/kinematics/ArenaKinematics.h"

#include <QColor>
#include <QString>
#include <QVector3D>

class ArenaBallSet;
class ExecuteProtocol;

class Target {
public:
    enum class TargetColor { Normal = 0, Blue = 1, Red = 2, White = 3 };
    enum class InputType { Mouse = 0, Keyboard = 1 };
    // The three shared ball materials of the template.
    enum class Material { Default, Blue, Red };

    static constexpr float ACCELERATION_TIMER_LIMIT = 0.3f;
    static constexpr float PulseClipSeconds = 0.5f;  // length of "TargetPulse"

    // The ball template's look (scene data, overridable per scene).
    struct Template {
        QColor targetColorDefault = QColor::fromRgbF(1, 1, 0, 1);
        QColor blueColor = QColor::fromRgbF(0, 0, 1, 1);
        QColor redColor = QColor::fromRgbF(1, 0, 0, 1);
        QColor haloLightColor = QColor::fromRgbF(1, 0.95f, 0.6f, 1);  // the halo light's own colour
        float haloIntensityDefault = 1.5f;
        float haloIntensityDim = 0.5f;
        float fadeDuration = 0.1f;
        float radius = 0.04f;
    };

    // Made when created: default material; started: frozen, the halo light's colour taken.
    Target(ExecuteProtocol& protocol, ArenaBallSet& owner, std::size_t index, const Template& look, QString name);

    // Motion.
    void AddInitialForce(float initialSpeed);
    QVector3D Direction() const { return Body().direction; }
    void SetDirection(QVector3D d) { Body().direction = d; }
    float InitialAcceleration() const { return Body().ramp; }
    QVector3D Position() const { return Body().position; }
    BallBody& Body();
    const BallBody& Body() const;
    std::size_t Index() const { return _index; }
    bool IsRampRunning() const { return _rampRunning; }

    // Picking: the pointer pressed on the ball (ignored during the probe's popups), or a key.
    void OnPointerDown();
    void Select(InputType inputType);

    // Look.
    void SetHaloColor(TargetColor color);
    void SetColor(TargetColor color);
    Material GetMaterial(TargetColor color) const;
    QColor GetColor(TargetColor color, bool forHalo) const;
    TargetColor GetColorEnum(const QColor& color) const;
    void AssignNumber(int number, bool isEnabled);
    void DimTarget(bool isDim);
    void ShowHalo(bool isShow);
    void Pulse();

    // Advances the running ramp, fade and pulse by one frame of dt game seconds.
    void Update(float dt);

    // State a view reads.
    QString Name;
    Material RendererMaterial = Material::Default;
    QColor MaterialColor;  // the colour of the ball's own material instance
    bool HaloShown = false;
    bool HaloSolidShown = false;  // optic-flow sessions only
    QColor HaloColor;
    float HaloIntensity = 0;
    QString NumberText;
    bool NumberShown = false;
    int PulsesPlayed = 0;
    float PulseTime = -1;  // seconds into "TargetPulse", -1 when not playing
    bool IsFading() const { return _fadeRunning; }

    // Game state.
    bool IsBlue = false, IsRed = false, IsTarget = false;
    int Id = 0;
    InputType Input = InputType::Mouse;

private:
    void RampStep(float dt);
    void FadeStep(float dt);
    void DimTargetFade(bool isDim);
    QColor MaterialBaseColor(Material m) const;

    ExecuteProtocol& _protocol;
    ArenaBallSet& _owner;
    std::size_t _index;
    Template _look;
    QColor _defaultHaloColor;

    bool _rampRunning = false;
    float _rampElapsed = 0, _rampDuration = ACCELERATION_TIMER_LIMIT;

    bool _fadeRunning = false;
    float _fadeI0 = 0, _fadeI1 = 0, _fadeD = 0, _fadeE = 0;
    QColor _fadeC, _fadeG;
};
