/*
 * Moves the balls through one frame by going from contact to contact. Step has ComputeAll predict
 * the next contact of each ball, then repeatedly takes the earliest, lets Advance carry the balls
 * there, has Resolve turn or stop those involved, and calls Recompute for the predictions this
 * upset. The times in _events count from the start of the step, while WallTime and PairTime count
 * from the present positions, so Recompute adds _now to them.
 */
#include "training/kinematics/ArenaKinematics.h"

#include <cmath>
#include <limits>

void ArenaKinematics::SetBox(QVector3D centre, QVector3D size)
{
    const QVector3D half = size * 0.5f;
    _min = centre - half;
    _max = centre + half;
}

QVector3D ArenaKinematics::Reflect(QVector3D d, QVector3D n)
{
    const QVector3D r = d - 2 * QVector3D::dotProduct(d, n) * n;
    const float length = r.length();
    // Scaling back to length 1 keeps rounding errors from adding up over many contacts. Example:
    // (0.6, 0.8, 0) against the normal (1, 0, 0) becomes (-0.6, 0.8, 0).
    return length > 0 ? r / length : QVector3D();
}

QVector3D ArenaKinematics::Moving(std::size_t i) const
{
    const BallBody& b = bodies[i];
    return b.frozen || _stopped[i] ? QVector3D() : b.velocity;
}

namespace {
constexpr float Never = std::numeric_limits<float>::infinity();
}

int ArenaKinematics::Step(float dt, bool reflect, float speed)
{
    // A stop lasts for one step only: the ball sets off again in the next one, and a ball still
    // pressing on a wall is stopped again at time 0.
    _stopped.assign(bodies.size(), 0);
    // The negated test turns away NaN as well as zero and negative steps.
    if (!(dt > 0)) return 0;
    _now = 0;
    _horizon = dt;
    ComputeAll();
    int contacts = 0;
    const int bound = ContactBound();
    while (contacts < bound) {
        std::size_t first = 0;
        float best = Never;
        for (std::size_t i = 0; i < _events.size(); ++i)
            if (_events[i].time < best) best = _events[first = i].time;
        // Contacts after the horizon are stored as Never, so none is left here and the balls run
        // on freely to the end of the step.
        if (best > dt) {
            Advance(dt - _now);
            return contacts;
        }
        Advance(best - _now);
        _now = best;
        const Event e = _events[first];
        Resolve(first, e, reflect, speed);
        ++contacts;
        // Only the balls that changed course, and those whose next contact was with them,
        // need a new look; every other prediction still holds.
        const int a = static_cast<int>(first), b = e.partner;
        Recompute(first);
        if (b >= 0) Recompute(static_cast<std::size_t>(b));
        for (std::size_t i = 0; i < _events.size(); ++i) {
            const int p = _events[i].partner;
            if (static_cast<int>(i) != a && static_cast<int>(i) != b && p >= 0 && (p == a || p == b)) Recompute(i);
        }
    }
    return contacts;  // bound reached: the rest of the step is dropped
}

float ArenaKinematics::WallTime(std::size_t i, int& axis) const
{
    const QVector3D v = Moving(i);
    const BallBody& b = bodies[i];
    float best = Never;
    for (int k = 0; k < 3; ++k) {
        float t;
        // The centre stops one radius short of the wall: from 0.3 at speed 0.2 towards a wall at
        // 0.5, radius 0.04 gives (0.5 - 0.04 - 0.3) / 0.2 = 0.8 s.
        if (v[k] > 0) t = (_max[k] - b.radius - b.position[k]) / v[k];
        else if (v[k] < 0) t = (_min[k] + b.radius - b.position[k]) / v[k];
        else continue;
        t = std::max(t, 0.0f);  // already past the wall and still going out: now
        if (t < best) {
            best = t;
            axis = k;
        }
    }
    return best;
}

float ArenaKinematics::PairTime(std::size_t i, std::size_t j) const
{
    const QVector3D dv = Moving(j) - Moving(i);
    const QVector3D dp = bodies[j].position - bodies[i].position;
    const float half_b = QVector3D::dotProduct(dp, dv);
    if (half_b >= 0) return Never;  // not closing in
    const float reach = bodies[i].radius + bodies[j].radius;
    const float c = QVector3D::dotProduct(dp, dp) - reach * reach;
    if (c <= 0) return 0;  // touching and closing in
    const float a = QVector3D::dotProduct(dv, dv);
    const float disc = half_b * half_b - a * c;
    if (disc < 0) return Never;
    // The smaller root of a t² + 2 half_b t + c = 0, the moment the centres are first `reach`
    // apart. With dp (1, 0, 0), dv (-2, 0, 0) and reach 0.08, half_b is -2, c 0.9936, a 4 and disc
    // 0.0256, so t = (2 - 0.16) / 4 = 0.46. A negative half_b needs a non-zero dv, which keeps a
    // from being zero for balls at rest to each other.
    return (-half_b - std::sqrt(disc)) / a;
}

void ArenaKinematics::ComputeAll()
{
    const std::size_t n = bodies.size();
    _events.assign(n, Event{Never, -1, -1});
    for (std::size_t i = 0; i < n; ++i) {
        int axis = -1;
        const float t = WallTime(i, axis);
        if (t <= _horizon) _events[i] = {t, -1, axis};
    }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const float t = PairTime(i, j);
            if (t > _horizon) continue;
            if (t < _events[i].time) _events[i] = {t, static_cast<int>(j), -1};
            if (t < _events[j].time) _events[j] = {t, static_cast<int>(i), -1};
        }
}

void ArenaKinematics::Recompute(std::size_t i)
{
    Event& own = _events[i];
    own = {Never, -1, -1};
    int axis = -1;
    const float wall = _now + WallTime(i, axis);
    if (wall <= _horizon) own = {wall, -1, axis};
    for (std::size_t j = 0; j < bodies.size(); ++j) {
        if (j == i) continue;
        const float t = _now + PairTime(i, j);
        if (t > _horizon) continue;
        if (t < own.time) own = {t, static_cast<int>(j), -1};
        // This can only bring j's contact forward; one that named i and no longer holds is renewed
        // by the loop at the end of Step.
        if (t < _events[j].time) _events[j] = {t, static_cast<int>(i), -1};
    }
}

void ArenaKinematics::Advance(float t)
{
    if (t <= 0) return;
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i].position += Moving(i) * t;
}

void ArenaKinematics::Resolve(std::size_t a, const Event& e, bool reflect, float speed)
{
    QVector3D normal;
    if (e.partner < 0) {
        // The sign does not matter, as Reflect gives the same result for n and -n, so one normal
        // serves both walls of an axis.
        normal[e.wallAxis] = 1;
    } else {
        normal = bodies[e.partner].position - bodies[a].position;
        const float length = normal.length();
        // Balls with the same centre have no line between them, so the x axis stands in.
        normal = length > 0 ? normal / length : QVector3D(1, 0, 0);
    }
    for (const int i : {static_cast<int>(a), e.partner}) {
        if (i < 0 || bodies[i].frozen) continue;
        BallBody& b = bodies[i];
        if (reflect) {
            b.direction = Reflect(b.direction, normal);
            b.velocity = VelocityOf(b, speed);
        } else {
            _stopped[i] = 1;
        }
    }
}
