#pragma once
// The arena's OpenGL view sits on Qt OpenGL and its widgets: it is built as a module of its own
// (libvxoarena.so beside the program), loaded when the training scene first makes its view
// rather than at start. A module that does not load is reported once; the scene then gets no
// view from it.
#include "engine/render/IArenaView.h"

#include <QString>

class QWidget;

class ArenaModule {
public:
    // Beside the program, else the build tree's copy (tests, benchmarks); loaded on the first call.
    static const ArenaModule& Shared();
    // `fileName` beside the program, else `buildPath`.
    static ArenaModule Load(const QString& fileName, const QString& buildPath);

    // The OpenGL view, a child of `parent` that the parent owns; null without the module.
    IArenaView* NewView(QWidget* parent) const;
    const QString& Error() const { return _error; }

    using NewViewFn = IArenaView* (*)(QWidget*);

private:
    NewViewFn _view = nullptr;
    QString _error;
};
