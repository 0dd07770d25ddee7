/*
 * Picks the text for the current interface language, falling back to English when it is blank.
 */
#include "records/MultiLanguageText.h"

#include "records/AppLanguage.h"

QString MultiLanguageText::GetCurrentLangText() const
{
    const QString* chosen = &en;
    switch (AppLanguage::Language) {
    case LanguageCode::FR: chosen = &fr; break;
    case LanguageCode::JA: chosen = &ja; break;
    default: break;
    }
    const QString text = chosen->trimmed();
    if (!text.isEmpty()) return text;
    // Trimming a null text would return null again.
    return en.isNull() ? QStringLiteral("") : en.trimmed();
}

APP_JSON_DEFINE(MultiLanguageText)
