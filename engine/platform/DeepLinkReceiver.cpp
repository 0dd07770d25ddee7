/*
 * Splits an activation link into its query parts and passes it to the registered handlers, or
 * holds it while there are none. Activate parses before it decides, so held links are stored ready
 * for delivery.
 */
#include "engine/platform/DeepLinkReceiver.h"

#include <QUrl>
#include <QUrlQuery>

DeepLinkReceiver& DeepLinkReceiver::Get()
{
    static DeepLinkReceiver receiver;
    return receiver;
}

LinkActivation DeepLinkReceiver::Parse(const QString& url)
{
    LinkActivation link;
    link.url = url;
    const int mark = url.indexOf('?');
    if (mark < 0) return link;
    QString raw = url.mid(mark + 1);
    const int hash = raw.indexOf('#');
    if (hash >= 0) raw = raw.left(hash);
    link.rawQuery = raw;
    // QUrlQuery leaves "+" as it is (Base64 needs it) and decodes percent escapes.
    const QUrlQuery query(raw);
    // The first value of a repeated name wins: "a=1&a=2" yields a = 1.
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        if (!link.query.contains(name)) link.query.insert(name, value);
    return link;
}

void DeepLinkReceiver::Activate(const QString& url)
{
    const LinkActivation link = Parse(url);
    if (_handlers.empty()) {
        _held.push_back(link);
        return;
    }
    // A handler may add or remove handlers: run over a copy.
    const auto handlers = _handlers;
    for (const auto& [id, handler] : handlers) handler(link);
}

int DeepLinkReceiver::AddHandler(Handler handler)
{
    const int id = _nextId++;
    _handlers.emplace_back(id, std::move(handler));
    // The list is emptied before delivery, so held links go to this handler alone, in order of
    // arrival.
    std::vector<LinkActivation> held;
    held.swap(_held);
    for (const LinkActivation& link : held) _handlers.back().second(link);
    return id;
}

void DeepLinkReceiver::RemoveHandler(int id)
{
    std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
}

void DeepLinkReceiver::ResetForTests()
{
    // The id counter runs on, so ids from before the reset are not given out again.
    _handlers.clear();
    _held.clear();
}
