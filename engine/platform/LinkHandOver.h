#pragma once
// One running client per user and data folder: the first start listens on a local socket
// (owner-only, in the user's runtime folder); a later start sends its link there (or an empty
// message: bring the window to the front) and quits, and the first one receives it.
// Check-then-listen runs under a lock file, so two starts at once cannot both become the first.
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class UnixLineServer;

class LinkHandOver : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxMessageBytes = 8 * 1024;

    // `name` defaults to one per user ("vxoclient-<uid>").
    explicit LinkHandOver(QString name = {});
    // One name per user and data folder: a client on a data folder of its own runs beside
    // the one on the default folder.
    static QString NameFor(const QString& dataFolder);
    ~LinkHandOver() override;

    // First: this start listens. Handed: one runs and took `link` (or, without one, was asked
    // to come to the front); this start should quit. Secondary: one answers but took nothing.
    enum class Role { First, Handed, Secondary, Failed };
    Role Start(const QString& link);
    QString ServerPath() const;
    QString Name() const { return _name; }

signals:
    // A link another start handed over (empty: just bring the window to the front).
    void LinkReceived(const QString& link);

private:
    bool SendToRunning(const QString& link);
    bool IsAnswering() const;
    QString _name;
    QString _listeningAt;  // removed when this client stops
    std::unique_ptr<UnixLineServer> _server;
};
