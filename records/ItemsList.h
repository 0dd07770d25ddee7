#pragma once
// A bare list travels inside a text field as {"Items":[...]}; the service reads it back
// with the same wrapper.
#ifndef Q_MOC_RUN
#include "records/JsonMapping.h"

#include <QString>
#include <vector>

template <class T>
struct ItemsList {
    std::vector<T> Items;
    APP_FIELDS(Items)
};

template <class T>
QString ToItemsText(const std::vector<T>& items)
{
    return QString::fromStdString(ToJsonText(ItemsList<T>{items}));
}

// An object without "Items" gives an empty list; a text that is no such object fails.
template <class T>
Result<std::vector<T>> FromItemsText(const QString& text)
{
    auto parsed = FromJsonText<ItemsList<T>>(text);
    if (!parsed) return Result<std::vector<T>>::Fail(parsed.Error());
    return std::move(parsed.Value().Items);
}
#endif  // Q_MOC_RUN
