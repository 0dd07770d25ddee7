#pragma once
// A text in the three interface languages, carried inside service records. Any of the
// three may be missing (null) or blank; English is the fall-back.
#include "records/JsonMapping.h"

#include <QString>

struct MultiLanguageText {
    QString en;
    QString fr;
    QString ja;

    MultiLanguageText() = default;
    MultiLanguageText(QString enText, QString frText, QString jaText)
        : en(std::move(enText)),
          fr(std::move(frText)),
          ja(std::move(jaText))
    {}

    // The trimmed text of AppLanguage::Language, else the trimmed English one; never null.
    QString GetCurrentLangText() const;

    bool operator==(const MultiLanguageText&) const = default;

    APP_FIELDS(en, fr, ja)
};

APP_JSON_DECLARE(MultiLanguageText)
