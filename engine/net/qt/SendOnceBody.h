#pragma once
// The body of a request that must reach the service at most once. Qt sends a request again by
// itself when the connection closes before a reply, rewinding the body to do so; this body
// refuses every rewind, so Qt reports such a request as failed instead of sending it twice.
#include <QByteArray>
#include <QIODevice>

class SendOnceBody : public QIODevice {
public:
    explicit SendOnceBody(QByteArray bytes, QObject* parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return _bytes.size(); }
    bool seek(qint64) override { return false; }
    bool atEnd() const override { return _offset >= _bytes.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _bytes;
    qint64 _offset = 0;
};
