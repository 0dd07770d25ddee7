/*
 * Builds requests for the four verbs and sets their headers. Get relies on the default verb and
 * alone takes a download kind; the others leave it at Bytes. Put is a Post with the verb changed.
 */
#include "engine/net/HttpRequest.h"

const char* VerbName(HttpVerb verb)
{
    switch (verb) {
    case HttpVerb::Get: return "GET";
    case HttpVerb::Post: return "POST";
    case HttpVerb::Put: return "PUT";
    case HttpVerb::Delete: return "DELETE";
    }
    // Reached only by a value outside the enum.
    return "GET";
}

HttpRequest HttpRequest::Get(QUrl url, HttpDownload download)
{
    HttpRequest request;
    request.url = std::move(url);
    request.download = download;
    return request;
}

HttpRequest HttpRequest::Post(QUrl url, HttpBody body)
{
    HttpRequest request;
    request.verb = HttpVerb::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    return request;
}

HttpRequest HttpRequest::Put(QUrl url, HttpBody body)
{
    HttpRequest request = Post(std::move(url), std::move(body));
    request.verb = HttpVerb::Put;
    return request;
}

HttpRequest HttpRequest::Delete(QUrl url)
{
    HttpRequest request;
    request.verb = HttpVerb::Delete;
    request.url = std::move(url);
    return request;
}

HttpRequest& HttpRequest::SetHeader(const QByteArray& name, const QByteArray& value)
{
    for (HttpHeader& header : headers) {
        if (header.name.compare(name, Qt::CaseInsensitive) == 0) {
            // Changes the value in place, keeping the header's position and its first spelling:
            // setting "accept" over "Accept" leaves one header named "Accept".
            header.value = value;
            return *this;
        }
    }
    headers.append({name, value});
    return *this;
}
