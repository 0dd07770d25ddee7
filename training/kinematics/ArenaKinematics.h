#pragma once
// The motion of the balls inside the arena, computed exactly rather than by a physics
// engine: between contacts every ball moves in a straight line at constant velocity; a frame
// step finds the earliest ball-wall or ball-ball contact inside the step, advances everything
// to it, resolves it and goes on with the rest of the step. A ball therefore never passes
// through a wall or another ball, however long the frame.
#include <QVector3D>

#include <vector>

struct BallBody {
    QVector3D position;
    QVector3D direction{1, 0, 0};  // unit, or zero for a ball that never moves
    QVector3D velocity;            // scene units per second
    float ramp = 0;                // the motion ramp's factor, 0..1
    float radius = 0.04f;
    bool frozen = true;  // a frozen ball keeps its place and counts as a fixed sphere
};

class ArenaKinematics {
public:
    // Velocities are exercise speeds times this factor.
    static constexpr float SpeedToUnits = 0.3048f;

    // The walls: the inner faces of the box around centre with the given full size.
    void SetBox(QVector3D centre, QVector3D size);
    QVector3D BoxMin() const { return _min; }
    QVector3D BoxMax() const { return _max; }

    std::vector<BallBody> bodies;

    // Contacts resolved in one step at most per ball, plus a few; past that the rest of the
    // step is dropped (the balls stay put for it) rather than risk a ball leaving the box.
    int ContactBound() const { return 4 * static_cast<int>(bodies.size()) + 8; }

    // Advances dt seconds. While reflect is true a contact turns the ball's direction about
    // the contact normal and sets its velocity from speed; otherwise the ball stops at the
    // contact for the rest of the step, its direction and velocity unchanged.
    // Returns the number of contacts met.
    int Step(float dt, bool reflect, float speed);

    // d - 2 (d.n) n scaled to length 1; a zero direction stays zero.
    static QVector3D Reflect(QVector3D d, QVector3D n);
    // The velocity that direction, ramp and speed give.
    static QVector3D VelocityOf(const BallBody& b, float speed) { return b.direction * b.ramp * speed * SpeedToUnits; }

private:
    // The earliest contact a ball is known to meet in this step (absolute step time).
    struct Event {
        float time = 0;
        int partner = -1;   // a ball, or -1 for the wall across wallAxis
        int wallAxis = -1;  // -1 with no partner: no contact in this step
    };
    float WallTime(std::size_t i, int& axis) const;
    float PairTime(std::size_t i, std::size_t j) const;  // relative to now; infinity if none
    void ComputeAll();
    // After i changed course: its own next contact, lowering others' where i now meets them first.
    void Recompute(std::size_t i);
    void Advance(float t);
    void Resolve(std::size_t a, const Event& e, bool reflect, float speed);
    QVector3D Moving(std::size_t i) const;

    QVector3D _min{-0.5f, -0.5f, -0.5f}, _max{0.5f, 0.5f, 0.5f};
    std::vector<char> _stopped;  // balls held at a contact outside reflection, this step
    std::vector<Event> _events;
    float _now = 0, _horizon = 0;
};
