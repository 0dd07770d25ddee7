#pragma once
// Turns link activations ("vxo://signin?d=...") into the raw query and its parameters and hands
// them to the registered handlers. Links that arrive before any handler registers (a link that
// started the program) are held and delivered to the first one.
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

struct LinkActivation {
    QString url;
    QString rawQuery;              // as written after "?"
    QMap<QString, QString> query;  // name -> value, percent-decoded; "+" stays "+"
};

class DeepLinkReceiver {
public:
    using Handler = std::function<void(const LinkActivation&)>;

    static DeepLinkReceiver& Get();
    static LinkActivation Parse(const QString& url);

    void Activate(const QString& url);
    int AddHandler(Handler handler);
    void RemoveHandler(int id);
    int HeldCount() const { return static_cast<int>(_held.size()); }
    void ResetForTests();

private:
    std::vector<std::pair<int, Handler>> _handlers;
    std::vector<LinkActivation> _held;
    int _nextId = 1;
};
