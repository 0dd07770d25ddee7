/*
 * Turns an ArenaFrame into OpenGL draws. Initialize builds the shader programs, their uniform
 * tables and the vertex arrays; until it has succeeded, Render draws nothing. Render draws one or
 * two eyes into an off-screen target, then copies or combines the result into the caller's
 * framebuffer. Within an eye, DrawEye puts solid geometry down first and blended geometry over it,
 * and the draw methods hand back the depth and blend state they change. Walls and lines share one
 * scratch vector and one streaming buffer, both used through DrawFlat.
 */
#include "engine/render/qt/ArenaRenderer.h"

#include "engine/render/AnaglyphPresets.h"
#include "engine/render/ArenaProjection.h"

#include <QLoggingCategory>
#include <QOpenGLFramebufferObject>
#include <QVector2D>
#include <QtMath>
#include <algorithm>
#include <array>

Q_LOGGING_CATEGORY(lcRender, "vxo.render")

namespace {
// On a unit sphere a vertex's position is also its normal. Turning it with the model's 3x3 part
// works because the scale is uniform, and normalize removes the radius again.
const char* SphereVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uViewProj;
uniform mat4 uModel;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(mat3(uModel) * aPos);
    gl_Position = uViewProj * world;
})";
// A point turned away from the light keeps 0.28 of its colour and one facing it gets 0.28 + 0.72 =
// 1. The highlight adds up to 0.45 of white and the rim up to 0.25 at the silhouette. uLight must
// have unit length, as it is not normalised here.
const char* SphereFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColour;
uniform vec3 uEye;
uniform vec3 uLight;
out vec4 fragColour;
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vWorld);
    float diffuse = max(dot(n, uLight), 0.0);
    float specular = pow(max(dot(n, normalize(uLight + v)), 0.0), 48.0);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.25;
    vec3 c = uColour.rgb * (0.28 + 0.72 * diffuse) + vec3(0.45 * specular + rim);
    fragColour = vec4(c, uColour.a);
})";
const char* FlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uMvp;
void main() { gl_Position = uMvp * vec4(aPos, 1.0); })";
const char* FlatFragment = R"(#version 330 core
uniform vec4 uColour;
out vec4 fragColour;
void main() { fragColour = uColour; })";
// The quad is spanned by the camera's right and up axes, so it faces the eye however the container
// is tilted. Corners run from -1 to 1, which makes uRadius half the quad's side.
const char* HaloVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProj;
uniform vec3 uCentre;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uRadius;
out vec2 vCorner;
void main() {
    vCorner = aCorner;
    vec3 world = uCentre + (aCorner.x * uRight + aCorner.y * uUp) * uRadius;
    gl_Position = uViewProj * vec4(world, 1.0);
})";
// The colour is multiplied by the glow here because the halos are blended one to one, without a
// source alpha factor. With intensity 1.5 the glow is 0.75 up to r = 0.42 and about 0.27 at r =
// 0.71, where smoothstep gives one half.
const char* HaloFragment = R"(#version 330 core
in vec2 vCorner;
uniform vec4 uColour;
uniform float uIntensity;
out vec4 fragColour;
void main() {
    float r = length(vCorner);
    if (r > 1.0) discard;
    // Full glow at the ball's rim (0.45 of the quad), gone at the quad's edge; the default
    // intensity (1.5) gives a clear ring, the dimmed one (0.5) a faint one.
    float a = clamp(uIntensity, 0.0, 2.0) * 0.5 * pow(1.0 - smoothstep(0.42, 1.0, r), 1.5);
    fragColour = vec4(uColour.rgb * a, a);
})";
const char* CombineVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() { vUv = aCorner * 0.5 + 0.5; gl_Position = vec4(aCorner, 0.0, 1.0); })";
// The first eye's image is the main texture, the second eye's "_MainTex2".
const char* CombineFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _MainTex2;
uniform mat3 uLeft;
uniform mat3 uRight;
out vec4 fragColour;
void main() {
    vec3 l = texture(_MainTex, vUv).rgb;
    vec3 r = texture(_MainTex2, vUv).rgb;
    fragColour = vec4(clamp(uLeft * l + uRight * r, 0.0, 1.0), 1.0);
})";

bool Build(QOpenGLShaderProgram& p, const char* vs, const char* fs, const char* name)
{
    // The chain stops at the first step that fails, so the log printed below belongs to that step.
    if (p.addShaderFromSourceCode(QOpenGLShader::Vertex, vs) &&
        p.addShaderFromSourceCode(QOpenGLShader::Fragment, fs) && p.link())
        return true;
    qCWarning(lcRender) << "Shader" << name << "did not build:" << p.log();
    return false;
}

// A unit sphere: rings of latitude by segments of longitude.
void SphereMesh(std::vector<QVector3D>& vertices, std::vector<GLushort>& indices)
{
    // 19 rings of 29 vertices make 551, well within 16-bit indices; a much finer mesh would need a
    // wider index type here and in glDrawElements. The last vertex of a ring repeats the first,
    // which closes the seam.
    constexpr int rings = 18, segments = 28;
    for (int r = 0; r <= rings; ++r) {
        const float phi = float(M_PI) * r / rings;
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * float(M_PI) * s / segments;
            vertices.emplace_back(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // b lies one ring below a, 29 vertices further on: for r = 1, s = 0 the quad is 29,
            // 58, 30, 59, split into triangles (29, 58, 30) and (30, 58, 59).
            const GLushort a = GLushort(r * (segments + 1) + s), b = GLushort(a + segments + 1);
            indices.insert(indices.end(), {a, b, GLushort(a + 1), GLushort(a + 1), b, GLushort(b + 1)});
        }
}

// Towards the one light of the arena (the balls' highlights and the walls' shading).
QVector3D LightDirection() { return QVector3D(-0.4f, 0.7f, -0.6f).normalized(); }

}

// Defined here, where QOpenGLFramebufferObject is a complete type: the header only declares it,
// and destroying the unique_ptr members needs the full class.
ArenaRenderer::ArenaRenderer() = default;
ArenaRenderer::~ArenaRenderer() = default;

bool ArenaRenderer::Initialize()
{
    // Resolves the GL entry points for the current context, so it has to come before the first gl
    // call.
    initializeOpenGLFunctions();
    _ready = Build(_sphere, SphereVertex, SphereFragment, "sphere") && Build(_flat, FlatVertex, FlatFragment, "flat") &&
             Build(_halo, HaloVertex, HaloFragment, "halo") &&
             Build(_combine, CombineVertex, CombineFragment, "combine");
    if (!_ready) return false;
    LookUpUniforms();

    std::vector<QVector3D> vertices;
    std::vector<GLushort> indices;
    SphereMesh(vertices, indices);
    _sphereIndexCount = int(indices.size());
    _sphereVao.create();
    _sphereVao.bind();
    _sphereVbo.create();
    _sphereVbo.bind();
    _sphereVbo.allocate(vertices.data(), int(vertices.size() * sizeof(QVector3D)));
    _sphereIbo.create();
    // The vertex array records the index buffer bound while it is bound itself, so the draw later
    // needs only _sphereVao. The vertex buffer is recorded by glVertexAttribPointer instead, which
    // therefore has to follow its bind.
    _sphereIbo.bind();
    _sphereIbo.allocate(indices.data(), int(indices.size() * sizeof(GLushort)));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QVector3D), nullptr);
    _sphereVao.release();

    _flatVao.create();
    _flatVao.bind();
    _flatVbo.create();
    _flatVbo.setUsagePattern(QOpenGLBuffer::StreamDraw);
    _flatVbo.bind();
    // Room for 1024 points, more than the largest line draw: 24 for the box's edges and 9 * 48 * 2
    // = 864 for the rings, 888 together.
    _flatVbo.allocate(1024 * sizeof(QVector3D));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QVector3D), nullptr);
    _flatVao.release();

    // Corners in triangle strip order, shared by the halos and the combining pass; both vertex
    // shaders read them as a vec2 at location 0.
    const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    _quadVao.create();
    _quadVao.bind();
    _quadVbo.create();
    _quadVbo.bind();
    _quadVbo.allocate(quad, sizeof(quad));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    _quadVao.release();
    return true;
}

void ArenaRenderer::LookUpUniforms()
{
    // These lists fill the structs by position. All fields are ints, so a swapped pair would
    // compile and send values to the wrong uniform; keep the order of the header.
    _sphereAt = {_sphere.uniformLocation("uViewProj"), _sphere.uniformLocation("uModel"),
                 _sphere.uniformLocation("uColour"), _sphere.uniformLocation("uEye"), _sphere.uniformLocation("uLight")};
    _flatAt = {_flat.uniformLocation("uMvp"), _flat.uniformLocation("uColour")};
    _haloAt = {_halo.uniformLocation("uViewProj"), _halo.uniformLocation("uCentre"),  _halo.uniformLocation("uRight"),
               _halo.uniformLocation("uUp"),       _halo.uniformLocation("uRadius"),  _halo.uniformLocation("uColour"),
               _halo.uniformLocation("uIntensity")};
    _combineAt = {_combine.uniformLocation("_MainTex"), _combine.uniformLocation("_MainTex2"),
                  _combine.uniformLocation("uLeft"), _combine.uniformLocation("uRight")};
}

void ArenaRenderer::EnsureTargets(QSize pixels, int eyes)
{
    // One sample is treated as none, so switching between 0 and 1 does not rebuild the target.
    const int samples = _samples > 1 ? _samples : 0;
    if (_targetSize != pixels || _targetSamples != samples || !_msaa) {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setSamples(samples);
        _msaa = std::make_unique<QOpenGLFramebufferObject>(pixels, format);
        // The eye images must match the target's size for the resolve, so they go with it and are
        // made again below when an anaglyph asks for them.
        _eyes[0].reset();
        _eyes[1].reset();
        _targetSize = pixels;
        _targetSamples = samples;
    }
    // These have one sample and no depth: they only receive resolved colour and are then read as
    // textures.
    for (int i = 0; i < eyes; ++i)
        if (!_eyes[i]) _eyes[i] = std::make_unique<QOpenGLFramebufferObject>(pixels);
}

void ArenaRenderer::Render(const ArenaFrame& frame, QSize pixels, GLuint target)
{
    if (!_ready || pixels.isEmpty()) return;
    const bool anaglyph = frame.stereo == ArenaStereo::Anaglyph;
    EnsureTargets(pixels, anaglyph ? 2 : 0);
    const auto [left, rightEye] = ArenaProjection::Eyes(frame);

    _msaa->bind();
    glClearColor(frame.background.x(), frame.background.y(), frame.background.z(), frame.background.w());
    // glClear ignores the viewport, so this one clear serves both halves side by side. It does
    // obey the depth mask, which is why the draw methods leave depth writing on.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.stereo == ArenaStereo::SideBySide) {
        DrawEye(frame, left, pixels);
        DrawEye(frame, rightEye, pixels);
    } else {
        DrawEye(frame, anaglyph ? left : frame.camera, pixels);
    }
    if (anaglyph) {
        const QRect all(QPoint(0, 0), pixels);
        // Both eyes are drawn in the same multisampled target, so the left one must be resolved
        // into its own image before the next clear wipes it.
        QOpenGLFramebufferObject::blitFramebuffer(_eyes[0].get(), all, _msaa.get(), all);
        _msaa->bind();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawEye(frame, rightEye, pixels);
        QOpenGLFramebufferObject::blitFramebuffer(_eyes[1].get(), all, _msaa.get(), all);
        Combine(frame, pixels, target);
    } else {
        // Resolved straight into the view's framebuffer: one full-screen copy per frame.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaa->handle());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        // Source and destination rectangles are the same size, as a multisample resolve requires.
        glBlitFramebuffer(0, 0, pixels.width(), pixels.height(), 0, 0, pixels.width(), pixels.height(),
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Leaves reading and drawing both bound to the caller's framebuffer, so what is painted next
    // lands over the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void ArenaRenderer::Combine(const ArenaFrame& frame, QSize pixels, GLuint target)
{
    const auto& presets = AnaglyphPresets::All();
    // An index outside the list falls back to the first preset: with six presets, both -1 and 6
    // select 0.
    const AnaglyphPreset& preset = presets[std::size_t(
        frame.anaglyphPreset >= 0 && frame.anaglyphPreset < int(presets.size()) ? frame.anaglyphPreset : 0)];
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, pixels.width(), pixels.height());
    // This pass must overwrite every pixel, so neither old depth values nor blending may have a
    // say.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _combine.bind();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _eyes[0]->texture());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _eyes[1]->texture());
    // Samplers take the number of a texture unit, not a texture's id.
    _combine.setUniformValue(_combineAt.mainTex, 0);
    _combine.setUniformValue(_combineAt.mainTex2, 1);
    _combine.setUniformValue(_combineAt.left, preset.left);
    _combine.setUniformValue(_combineAt.right, preset.right);
    _quadVao.bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    _quadVao.release();
    glActiveTexture(GL_TEXTURE0);
}

void ArenaRenderer::DrawEye(const ArenaFrame& frame, const ArenaCamera& camera, QSize pixels)
{
    const QRectF vp = camera.viewport;
    // The viewport is a fraction of the target: at 1000 pixels wide, the right half starts at 500
    // and is 500 wide. The check below also keeps a zero height out of the aspect division.
    const int x = int(pixels.width() * vp.x()), y = int(pixels.height() * vp.y());
    const int w = int(pixels.width() * vp.width()), h = int(pixels.height() * vp.height());
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    const QMatrix4x4 viewProj = camera.ViewProjection(float(w) / float(h));
    // Set afresh for each eye, since the combining pass turns the depth test off and the previous
    // eye's passes change the blending.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    if (frame.wallsVisible && frame.wallsOpaque) DrawWalls(frame, viewProj, camera.position, true);
    DrawSpheres(frame, viewProj, camera.position);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through walls follow the balls, so they can tint those behind them, while the depth test
    // hides the parts of a wall that lie behind a ball.
    if (frame.wallsVisible && !frame.wallsOpaque) DrawWalls(frame, viewProj, camera.position, false);
    if (frame.linesVisible) DrawLines(frame, viewProj);
    // Halos come last and add their light to what is already there.
    DrawHalos(frame, viewProj, camera);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void ArenaRenderer::DrawFlat(const std::vector<QVector3D>& points, GLenum mode, const QMatrix4x4& mvp, QVector4D colour)
{
    if (points.empty()) return;
    _flat.bind();
    _flat.setUniformValue(_flatAt.mvp, mvp);
    _flat.setUniformValue(_flatAt.colour, colour);
    _flatVao.bind();
    // A vertex array does not hold the array buffer binding that write() uses, so the buffer is
    // bound as well.
    _flatVbo.bind();
    const int bytes = int(points.size() * sizeof(QVector3D));
    // The buffer only grows. Allocating drops the old contents, which does no harm as the points
    // are written straight after.
    if (_flatVbo.size() < bytes) _flatVbo.allocate(bytes);
    _flatVbo.write(0, points.data(), bytes);
    glDrawArrays(mode, 0, GLsizei(points.size()));
    _flatVao.release();
}

void ArenaRenderer::DrawWalls(const ArenaFrame& frame, const QMatrix4x4& viewProj, QVector3D eye, bool opaquePass)
{
    // Only the inner side of a wall is seen: a face is drawn when its inward normal faces the
    // eye, so the front wall never hides the balls.
    const QMatrix4x4 model = ArenaProjection::ContainerModel(frame);
    const QVector3D c = frame.boxCentre, e = frame.boxSize * 0.5f;
    const QVector4D base = opaquePass ? frame.wallOpaqueColour : frame.wallTransparentColour;
    // Without depth writes a see-through wall cannot hide the lines and halos drawn after it.
    if (!opaquePass) glDepthMask(GL_FALSE);
    // Pushed back a little, so the edge lines lying on the walls win the depth test.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    for (int axis = 0; axis < 3; ++axis)
        for (int side = -1; side <= 1; side += 2) {
            QVector3D n;
            n[axis] = float(-side);  // inward
            // The two axes lying in the wall's plane: for axis 1 these are 2 and 0.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            QVector3D centre = c;
            centre[axis] += side * e[axis];
            const QVector3D worldCentre = model.map(centre);
            // mapVector leaves the translation out, so the normal is only rotated.
            const QVector3D worldNormal = model.mapVector(n);
            // With the default camera at z = -2.2 and an untilted unit box, the front wall (z =
            // -0.5) gives -1.7 and is skipped, while the back wall gives 2.7 and is drawn.
            if (QVector3D::dotProduct(worldNormal, eye - worldCentre) <= 0) continue;
            std::array<QVector3D, 4> q;
            for (int k = 0; k < 4; ++k) {
                QVector3D p = centre;
                // Bit 0 of k picks the side along u and bit 1 the side along v. The corners come
                // out as (-,-), (+,-), (-,+), (+,+), so the two triangles below share the diagonal
                // from 1 to 2.
                p[u] += ((k & 1) ? 1.f : -1.f) * e[u];
                p[v] += ((k & 2) ? 1.f : -1.f) * e[v];
                q[std::size_t(k)] = p;
            }
            // Each wall lit by the balls' light, so the box reads as a room and not a flat frame.
            const float shade = 0.65f + 0.45f * std::max(0.f, QVector3D::dotProduct(worldNormal, LightDirection()));
            const QVector4D colour(base.x() * shade, base.y() * shade, base.z() * shade, base.w());
            _points.assign({q[0], q[1], q[2], q[2], q[1], q[3]});
            DrawFlat(_points, GL_TRIANGLES, viewProj * model, colour);
        }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

void ArenaRenderer::DrawLines(const ArenaFrame& frame, const QMatrix4x4& viewProj)
{
    const QVector3D c = frame.boxCentre, e = frame.boxSize * 0.5f;
    // Reusing the walls' vector is possible because DrawFlat uploads its points before it returns.
    std::vector<QVector3D>& lines = _points;
    lines.clear();
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Four edges run along each axis, one per combination of signs on the other two, which
        // makes the box's twelve.
        for (int k = 0; k < 4; ++k) {
            QVector3D a = c;
            a[u] += ((k & 1) ? 1.f : -1.f) * e[u];
            a[v] += ((k & 2) ? 1.f : -1.f) * e[v];
            QVector3D b = a;
            a[axis] -= e[axis];
            b[axis] += e[axis];
            lines.insert(lines.end(), {a, b});
        }
    }
    if (frame.cylinderRadius > 0) {
        // Rings around the depth axis, swaying with the cylinder's offset.
        constexpr int rings = 9, segments = 48;
        // The unit circle is the same every frame; only its radius, centre and depth move.
        static const std::array<QVector2D, segments + 1> circle = [] {
            std::array<QVector2D, segments + 1> points;
            for (int s = 0; s <= segments; ++s) {
                const float a = 2 * float(M_PI) * s / segments;
                points[std::size_t(s)] = {std::cos(a), std::sin(a)};
            }
            return points;
        }();
        for (int r = 0; r < rings; ++r) {
            // r - rings / 2 runs from -4 to 4. For a box of depth 1 the rings are 0.25 apart and
            // reach from -1 to 1 around the offset centre, past the box's ends.
            const float z = c.z() + frame.cylinderOffset + (r - rings / 2) * e.z() * 0.5f;
            for (std::size_t s = 0; s < segments; ++s) {
                const QVector2D p0 = circle[s] * frame.cylinderRadius, p1 = circle[s + 1] * frame.cylinderRadius;
                lines.emplace_back(c.x() + p0.x(), c.y() + p0.y(), z);
                lines.emplace_back(c.x() + p1.x(), c.y() + p1.y(), z);
            }
        }
    }
    DrawFlat(lines, GL_LINES, viewProj * ArenaProjection::ContainerModel(frame), frame.lineColour);
}

void ArenaRenderer::DrawSpheres(const ArenaFrame& frame, const QMatrix4x4& viewProj, QVector3D eye)
{
    if (frame.spheres.empty()) return;
    const QMatrix4x4 container = ArenaProjection::ContainerModel(frame);
    _sphere.bind();
    _sphere.setUniformValue(_sphereAt.viewProj, viewProj);
    _sphere.setUniformValue(_sphereAt.eye, eye);
    _sphere.setUniformValue(_sphereAt.light, LightDirection());
    _sphereVao.bind();
    for (const ArenaSphere& s : frame.spheres) {
        // Starting from the container's matrix, a vertex is scaled to the ball's radius first,
        // then moved to its centre, then tilted with the box.
        QMatrix4x4 model = container;
        model.translate(s.centre);
        model.scale(s.radius);
        _sphere.setUniformValue(_sphereAt.model, model);
        _sphere.setUniformValue(_sphereAt.colour, s.colour);
        glDrawElements(GL_TRIANGLES, _sphereIndexCount, GL_UNSIGNED_SHORT, nullptr);
    }
    _sphereVao.release();
}

void ArenaRenderer::DrawHalos(const ArenaFrame& frame, const QMatrix4x4& viewProj, const ArenaCamera& camera)
{
    if (frame.halos.empty()) return;
    const QMatrix4x4 container = ArenaProjection::ContainerModel(frame);
    const QVector3D forward = (camera.target - camera.position).normalized();
    // Screen-right in the mirrored (left-handed) view.
    const QVector3D right = QVector3D::crossProduct(camera.up, forward).normalized();
    const QVector3D up = QVector3D::crossProduct(forward, right).normalized();
    // Depth is tested but not written, so overlapping halos do not cut into each other, and as
    // they only add light their order does not matter.
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_ONE, GL_ONE);
    _halo.bind();
    _halo.setUniformValue(_haloAt.viewProj, viewProj);
    _halo.setUniformValue(_haloAt.right, right);
    _halo.setUniformValue(_haloAt.up, up);
    _quadVao.bind();
    for (const ArenaHalo& h : frame.halos) {
        // Just behind its ball as seen from the eye, so the ball covers the halo's core.
        const QVector3D world = container.map(h.centre);
        // The shift is half the halo's radius: 0.08 moves it 0.04 away from the eye, the default
        // radius of a ball.
        _halo.setUniformValue(_haloAt.centre, world + (world - camera.position).normalized() * h.radius * 0.5f);
        _halo.setUniformValue(_haloAt.radius, h.radius);
        _halo.setUniformValue(_haloAt.colour, h.colour);
        _halo.setUniformValue(_haloAt.intensity, h.intensity);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    _quadVao.release();
    // Puts back the blend function DrawEye had set.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
}
