#pragma once
// What the member popups show of a refusal: the service's message, or a plain sentence when
// it sent none (an empty toast says nothing).
#include "core/edit/DataEditManager.h"

#include <QString>

namespace MemberReplies {
inline QString MessageOf(const QString& message)
{
    return message.trimmed().isEmpty() ? DataEditManager::SomethingWentWrongText : message;
}
}
