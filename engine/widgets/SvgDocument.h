#pragma once
// An SVG picture as the program holds it: its bytes, their hash and its own size. Drawing it
// goes through the stored drawings first (SvgImageStore) and only on a miss through the SVG
// module, which a document opens the first time it must really draw; so a start whose
// pictures were all drawn before loads no SVG code. Without the module a document that is not
// stored draws nothing.
#include "engine/widgets/SvgModule.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class SvgDocument {
public:
    // How a picture is drawn; every field is part of what identifies the drawn pixels.
    struct Drawing {
        QSize pixels;  // of the picture drawn into
        qreal devicePixelRatio = 1;
        QRectF target;  // in the picture's logical pixels
        QPainter::RenderHints hints;
        // Turned by `degrees` about the picture's centre (the painter set up even for 0).
        bool turned = false;
        int degrees = 0;
    };

    // The document of these bytes; null when they are not an SVG. Without the module and with
    // no stored entry it cannot tell: it takes the bytes, and draws nothing.
    static std::shared_ptr<SvgDocument> FromData(const QByteArray& data);
    // The file read once and shared by every caller; null when it does not load (not kept,
    // so a file put there later loads).
    static std::shared_ptr<SvgDocument> FromFile(const QString& path);
    // Tests: drop the files read so far.
    static void ForgetFiles();
    ~SvgDocument();

    const QByteArray& Hash() const { return _hash; }    // of the bytes, hex
    QSize DefaultSize() const { return _defaultSize; }  // invalid when unknown
    // A transparent picture of `drawing.pixels` with the document drawn in it.
    QImage Draw(const Drawing& drawing);

    SvgDocument(const QByteArray& data, QByteArray hash);

private:
    bool Open();  // false when the module is not there or the bytes are no SVG

    QByteArray _data;
    QByteArray _hash;
    QSize _defaultSize;
    SvgModule _module;        // the one that opened it, which closes it
    void* _opened = nullptr;  // the module's parsed document, once drawn
    bool _triedOpen = false;
    // Drawings stored by this run: a picture drawn at ever new sizes (an animation) stops
    // storing after a few rather than writing a file each frame.
    int _stored = 0;
};
