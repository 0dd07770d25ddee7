#pragma once
// A short sound: its name (for logs and tests) and the file it plays from.
#include <QString>

struct AudioClip {
    QString name;
    QString file;
    bool IsValid() const { return !file.isEmpty(); }
    bool operator==(const AudioClip&) const = default;
};
