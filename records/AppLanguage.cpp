#include "records/AppLanguage.h"

void AppLanguage::SetLanguage(const QString& languageCode)
{
    // Invariant lower-casing: a Turkish device must not turn "FR" into something else.
    const QString code = languageCode.toLower();
    if (code == u"fr") Language = LanguageCode::FR;
    else if (code == u"ja") Language = LanguageCode::JA;
    else Language = LanguageCode::EN;
}
