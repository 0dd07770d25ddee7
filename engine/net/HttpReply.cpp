/*
 * Gives the first match in list order, so later headers of the same name are not seen.
 */
#include "engine/net/HttpReply.h"

QByteArray HttpReply::Header(const QByteArray& name) const
{
    for (const HttpHeader& header : headers)
        if (header.name.compare(name, Qt::CaseInsensitive) == 0) return header.value;
    return {};
}
