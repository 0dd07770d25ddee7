#pragma once
// Body of the enciphered-session upload: the store file's text, unchanged.
#include "records/JsonMapping.h"

struct PostEncryptedSessionData {
    QString EncryptedSessionData = QStringLiteral("");
    APP_FIELDS(EncryptedSessionData)
};

APP_JSON_DECLARE(PostEncryptedSessionData)
