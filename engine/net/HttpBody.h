#pragma once
// What a request carries: nothing, raw bytes (JSON text among them), URL-encoded form fields
// in their given order, or multipart sections (fields and files).
#include <QByteArray>
#include <QList>
#include <QString>

struct FormField {
    QString name;
    QString value;
};

struct MultipartPart {
    QString name;
    QByteArray value;
    QString fileName;        // set for a file section
    QByteArray contentType;  // of a file section; none for a plain field

    static MultipartPart Field(QString name, const QString& text);
    static MultipartPart File(QString name, QString fileName, QByteArray bytes,
                              QByteArray contentType = "application/octet-stream");
};

struct HttpBody {
    enum class Kind { None, Raw, Form, Multipart };

    Kind kind = Kind::None;
    QByteArray bytes;        // Raw
    QByteArray contentType;  // Raw and Form
    QList<FormField> fields;
    QList<MultipartPart> parts;

    static HttpBody None() { return {}; }
    static HttpBody Raw(QByteArray bytes, QByteArray contentType);
    static HttpBody Json(const QString& jsonText);  // the text's UTF-8 bytes as they are
    static HttpBody Form(QList<FormField> fields);
    static HttpBody Multipart(QList<MultipartPart> parts);

    // "a=1&b=x%20y": every name and value percent-encoded as UTF-8 (so "+" and "&" survive).
    QByteArray EncodedForm() const;
    // The multipart/form-data text of `parts` between lines of "--" + boundary.
    QByteArray EncodedMultipart(const QByteArray& boundary) const;
};
