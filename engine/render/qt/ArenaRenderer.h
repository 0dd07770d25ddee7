#pragma once
// Draws an ArenaFrame with OpenGL 3.3 core: lit spheres, the box's inner walls (opaque or
// see-through), its edge lines, additive halos and the optic-flow rings. Each eye is drawn
// into a multisampled off-screen image (the sample count may change between frames), resolved,
// then put on screen as it is, side by side, or combined by an anaglyph preset.
// Needs a current context; the widget owns it.
#include "engine/render/ArenaFrame.h"

#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QSize>
#include <memory>

class QOpenGLFramebufferObject;

class ArenaRenderer : protected QOpenGLExtraFunctions {
public:
    ArenaRenderer();
    ~ArenaRenderer();

    bool Initialize();  // false (and logged) when a shader does not build
    void SetSamples(int samples) { _samples = samples; }
    int Samples() const { return _samples; }
    // Draws the frame into the framebuffer `target` of the given pixel size.
    void Render(const ArenaFrame& frame, QSize pixels, GLuint target);

private:
    void DrawEye(const ArenaFrame& frame, const ArenaCamera& camera, QSize pixels);
    void DrawWalls(const ArenaFrame& frame, const QMatrix4x4& viewProj, QVector3D eye, bool opaquePass);
    void DrawLines(const ArenaFrame& frame, const QMatrix4x4& viewProj);
    void DrawSpheres(const ArenaFrame& frame, const QMatrix4x4& viewProj, QVector3D eye);
    void DrawHalos(const ArenaFrame& frame, const QMatrix4x4& viewProj, const ArenaCamera& camera);
    void DrawFlat(const std::vector<QVector3D>& points, GLenum mode, const QMatrix4x4& mvp, QVector4D colour);
    void EnsureTargets(QSize pixels, int eyes);
    void Combine(const ArenaFrame& frame, QSize pixels, GLuint target);

    void LookUpUniforms();

    bool _ready = false;
    int _samples = 8;
    QOpenGLShaderProgram _sphere, _flat, _halo, _combine;
    // Uniform locations, looked up once after linking (a lookup by name costs a driver call).
    struct {
        int viewProj, model, colour, eye, light;
    } _sphereAt{};
    struct {
        int mvp, colour;
    } _flatAt{};
    struct {
        int viewProj, centre, right, up, radius, colour, intensity;
    } _haloAt{};
    struct {
        int mainTex, mainTex2, left, right;
    } _combineAt{};
    QOpenGLVertexArrayObject _sphereVao, _flatVao, _quadVao;
    QOpenGLBuffer _sphereVbo{QOpenGLBuffer::VertexBuffer}, _sphereIbo{QOpenGLBuffer::IndexBuffer};
    QOpenGLBuffer _flatVbo{QOpenGLBuffer::VertexBuffer}, _quadVbo{QOpenGLBuffer::VertexBuffer};
    int _sphereIndexCount = 0;
    std::vector<QVector3D> _points;  // the walls' and lines' vertices, refilled each draw without allocating
    std::unique_ptr<QOpenGLFramebufferObject> _msaa;
    std::unique_ptr<QOpenGLFramebufferObject> _eyes[2];
    QSize _targetSize;
    int _targetSamples = -1;
};
