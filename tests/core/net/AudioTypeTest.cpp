/*
 * Checks that the audio format is chosen by the file's extension alone, in any letter case, with
 * blanks around the path and a query or fragment after it ignored.
 */
#include "core/net/APIUtils.h"

#include <gtest/gtest.h>

TEST(AudioTypeTest, FormatFollowsTheExtension)
{
    // In the signed address the last dot stands before "def", so the query has to be cut off
    // before the extension is looked for. An extension not known, or none, gives UNKNOWN.
    const struct {
        const char* path;
        AudioType type;
    } rows[] = {
        {"a.mp3", AudioType::MPEG},
        {"a.MP2", AudioType::MPEG},
        {"a.mpg", AudioType::MPEG},
        {"a.mpeg", AudioType::MPEG},
        {"a.m2v", AudioType::MPEG},
        {"a.wav", AudioType::WAV},
        {"a.WAVE", AudioType::WAV},
        {"a.ogg", AudioType::OGGVORBIS},
        {"a.aif", AudioType::AIFF},
        {"a.aiff", AudioType::AIFF},
        {"a.aifc", AudioType::AIFF},
        {"a.it", AudioType::IT},
        {" x/a.Mp3 ", AudioType::MPEG},
        {"a.flac", AudioType::UNKNOWN},
        {"noext", AudioType::UNKNOWN},
        // A signed address: the signature in the query is not part of the extension.
        {"https://cdn/x/beep.wav?X-Signature=abc.def", AudioType::WAV},
        {"https://cdn/x/beep.ogg#t=1", AudioType::OGGVORBIS},
    };
    for (const auto& row : rows) EXPECT_EQ(APIUtils::GetAudioTypeFromExtension(row.path), row.type) << row.path;
}
