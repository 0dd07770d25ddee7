#pragma once
// Whether this run can draw with OpenGL 3.3 core: a real X display (xvfb-run with Mesa). The
// offscreen platform makes a context but gives widgets no framebuffer, so it does not count.
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

inline bool CanRenderGl33()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    QSurfaceFormat f;
    f.setVersion(3, 3);
    f.setProfile(QSurfaceFormat::CoreProfile);
    QOpenGLContext context;
    context.setFormat(f);
    return context.create() && context.format().version() >= qMakePair(3, 3);
}
