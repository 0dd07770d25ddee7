#pragma once
// The picture chooser of the profile and organisation forms.
#include "engine/core/Behaviour.h"

#include <QByteArray>
#include <QString>

#include <optional>

class ImageUpload : public Behaviour {
    Q_OBJECT
public:
    // The open-file dialog "Open Image" with one filter "Image Files" (png, jpg, jpeg); the
    // chosen path, nothing when cancelled.
    static std::optional<QString> GetImageFromGallery();
    // The file's bytes; nothing when it does not exist.
    static std::optional<QByteArray> GetBytesFromPath(const QString& path);
};
