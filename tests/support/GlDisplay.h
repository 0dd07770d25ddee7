#pragma once
// Whether this run can draw with OpenGL 3.3 core: a real X display (xvfb-run with Mesa). The
// offscreen platform makes a context but gives widgets no framebuffer, so it does not count.
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Called before the application is made: the X platform without an X display would abort the
// whole executable, so such a run falls back to the offscreen platform and its drawing tests
// skip themselves with their reason.
inline void FallBackToOffscreenWithoutDisplay()
{
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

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
