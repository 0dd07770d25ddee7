#pragma once
// SVG drawing sits on Qt Svg, built as a module of its own (libvxosvg.so beside the program)
// and loaded with the first SVG that must really be drawn: a start whose pictures all come
// from the stored drawings (SvgImageStore) maps none of it. A module that does not load is
// reported once; its pictures then draw nothing.
#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

class SvgModule {
public:
    // Beside the program, else the build tree's copy (tests, benchmarks); loaded on the first call.
    static const SvgModule& Shared();
    // `fileName` beside the program, else `buildPath`.
    static SvgModule Load(const QString& fileName, const QString& buildPath);
    // Tests: what Shared() answers from now on; an unset module restores the real one.
    static void ReplaceShared(const SvgModule* module);

    bool Loaded() const { return _open != nullptr; }
    const QString& Error() const { return _error; }
    // Null when `data` is not an SVG or the module is not there.
    void* Open(const QByteArray& data, QSize& defaultSize) const;
    void Render(void* document, QPainter& painter, const QRectF& bounds) const;
    void Close(void* document) const;

    using OpenFn = void* (*)(const QByteArray*, QSize*);
    using RenderFn = void (*)(void*, QPainter*, const QRectF*);
    using CloseFn = void (*)(void*);

private:
    OpenFn _open = nullptr;
    RenderFn _render = nullptr;
    CloseFn _close = nullptr;
    QString _error;
};
