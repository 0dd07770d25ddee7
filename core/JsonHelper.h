#pragma once
// A bare list travels as JSON inside an object with one member "Items".
#include "records/ItemsList.h"
#include "records/Json.h"

#include <QString>

#include <optional>
#include <vector>

class JsonHelper {
public:
    template <class T>
    using Wrapper = ItemsList<T>;

    template <class T>
    static QString ToJson(const std::vector<T>& list)
    {
        return ToItemsText(list);
    }

    // The list under "Items"; nothing when the text does not parse, "Items" is absent or
    // null, or an item does not fit T.
    template <class T>
    static std::optional<std::vector<T>> FromJson(const QString& text)
    {
        const JsonIn j = JsonIn::parse(text.toStdString(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) return std::nullopt;
        const auto it = j.find("Items");
        if (it == j.end() || it->is_null()) return std::nullopt;
        Result<std::vector<T>> items = FromJsonValue<std::vector<T>>(*it);
        if (!items) return std::nullopt;
        return std::move(items).Value();
    }
};
