/*
 * Builds the hover and click clips in a folder, without checking the files.
 */
#include "training/audio/UIAudioProfile.h"

#include <QDir>

UIAudioProfile UIAudioProfile::FromFolder(const QString& folder)
{
    const QDir dir(folder);
    return {{"hover", dir.filePath("hover.wav")}, {"click", dir.filePath("click.wav")}};
}
