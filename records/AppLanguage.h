#pragma once
// The interface language of the whole run: EN until a sign-in sets the user's language;
// never reset at sign-out (the next sign-in overwrites it). Main loop only, no lock.
#include <QString>

enum class LanguageCode { EN = 0, FR = 1, JA = 2 };

class AppLanguage {
public:
    static inline LanguageCode Language = LanguageCode::EN;

    // "fr" -> FR, "ja" -> JA (letter case ignored), every other code -> EN.
    static void SetLanguage(const QString& languageCode);
};
