/*
 * Hands out the stored bytes once from front to back: reads advance the offset and nothing moves
 * it back.
 */
#include "engine/net/qt/SendOnceBody.h"

#include <algorithm>
#include <cstring>

SendOnceBody::SendOnceBody(QByteArray bytes, QObject* parent) : QIODevice(parent), _bytes(std::move(bytes))
{
    // Unbuffered keeps QIODevice from reading ahead into a buffer of its own.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 SendOnceBody::readData(char* data, qint64 maxSize)
{
    const qint64 n = std::min<qint64>(maxSize, _bytes.size() - _offset);
    if (n <= 0) return 0;
    std::memcpy(data, _bytes.constData() + _offset, static_cast<size_t>(n));
    _offset += n;
    return n;
}
