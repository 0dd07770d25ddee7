#pragma once
// Opens web pages, mail addresses and saved documents with the desktop's programs; buttons
// call Open, code calls OpenStatic. What may be opened is decided by the platform's opener.
#include "engine/core/Behaviour.h"

#include <QString>

class OpenURL : public Behaviour {
    Q_OBJECT
public:
    // Trims white space at both ends; false when the target was refused or nothing started.
    static bool OpenStatic(const QString& url);
    bool Open(const QString& url) { return OpenStatic(url); }
};
