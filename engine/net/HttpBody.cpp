/*
 * Builds the kinds of request body and writes forms and multipart sections out as bytes. The
 * makers set the kind and fill just the members it uses. The two encoders read those lists later,
 * when HttpClient prepares the request.
 */
#include "engine/net/HttpBody.h"

#include <QUrl>

MultipartPart MultipartPart::Field(QString name, const QString& text)
{
    // The empty file name and content type make EncodedMultipart leave out both for a plain field.
    return {std::move(name), text.toUtf8(), {}, {}};
}

MultipartPart MultipartPart::File(QString name, QString fileName, QByteArray bytes, QByteArray contentType)
{
    return {std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)};
}

HttpBody HttpBody::Raw(QByteArray bytes, QByteArray contentType)
{
    HttpBody body;
    body.kind = Kind::Raw;
    body.bytes = std::move(bytes);
    body.contentType = std::move(contentType);
    return body;
}

HttpBody HttpBody::Json(const QString& jsonText) { return Raw(jsonText.toUtf8(), "application/json"); }

HttpBody HttpBody::Form(QList<FormField> fields)
{
    HttpBody body;
    body.kind = Kind::Form;
    body.fields = std::move(fields);
    body.contentType = "application/x-www-form-urlencoded";
    return body;
}

HttpBody HttpBody::Multipart(QList<MultipartPart> parts)
{
    HttpBody body;
    body.kind = Kind::Multipart;
    // contentType stays empty, because it has to name the boundary, which is chosen when the
    // request is sent.
    body.parts = std::move(parts);
    return body;
}

QByteArray HttpBody::EncodedForm() const
{
    QByteArray out;
    for (const FormField& field : fields) {
        // Even a field with an empty name and value writes "=", so out is empty only before the
        // first pair.
        if (!out.isEmpty()) out += '&';
        out += QUrl::toPercentEncoding(field.name);
        out += '=';
        out += QUrl::toPercentEncoding(field.value);
    }
    return out;
}

QByteArray HttpBody::EncodedMultipart(const QByteArray& boundary) const
{
    QByteArray out;
    for (const MultipartPart& part : parts) {
        out += "--" + boundary + "\r\n";
        out += "Content-Disposition: form-data; name=\"" + part.name.toUtf8() + "\"";
        if (!part.fileName.isEmpty()) out += "; filename=\"" + part.fileName.toUtf8() + "\"";
        out += "\r\n";
        if (!part.contentType.isEmpty()) out += "Content-Type: " + part.contentType + "\r\n";
        // The empty line ends the section's headers. The line break after the value belongs to the
        // next boundary, not to the value.
        out += "\r\n" + part.value + "\r\n";
    }
    // The trailing "--" closes the body; with no parts this line is all of it.
    out += "--" + boundary + "--\r\n";
    return out;
}
