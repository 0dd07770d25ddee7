/*
 * Swaps in a Qt message handler that appends each message to a list, and puts the previous handler
 * back at the end.
 */
#pragma once
// Collects the log lines written while it lives.
#include <QStringList>
#include <QtGlobal>

class LogCapture {
public:
    LogCapture()
    {
        _previous = qInstallMessageHandler(&LogCapture::Handle);
        Lines().clear();
    }
    ~LogCapture() { qInstallMessageHandler(_previous); }
    // Static because Qt's handler is a plain function without an object.
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& message) { Lines() << message; }
    QtMessageHandler _previous = nullptr;
};
