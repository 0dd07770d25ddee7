#pragma once
// Records by Instance, in insertion order, holding the catalogue's own shared records (a
// change through the lookup is seen in the list and the reverse). The first record added
// under an Instance stays: organisation entries go in first, so a preset with the same
// Instance is left out.
#include <QHash>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

template <class Record>
class InstanceLookup {
public:
    using Ptr = std::shared_ptr<Record>;

    // Organisation entries in list order, then each preset whose Instance is not a key yet.
    void Rebuild(const std::vector<Ptr>& organisation, const std::vector<Ptr>& presets)
    {
        _order.clear();
        _index.clear();
        _order.reserve(organisation.size() + presets.size());
        _index.reserve(qsizetype(organisation.size() + presets.size()));
        for (const Ptr& record : organisation) Add(record);
        for (const Ptr& record : presets) Add(record);
    }
    bool Add(const Ptr& record)
    {
        if (!record || _index.contains(record->Instance)) return false;
        _index.insert(record->Instance, _order.size());
        _order.push_back(record);
        return true;
    }
    // Takes the record out; the others keep their order. False when there was none.
    bool Remove(const QString& instance)
    {
        const auto it = _index.constFind(instance);
        if (it == _index.constEnd()) return false;
        const std::size_t at = *it;
        _order.erase(_order.begin() + std::ptrdiff_t(at));
        _index.remove(instance);
        for (auto entry = _index.begin(); entry != _index.end(); ++entry)
            if (*entry > at) --*entry;
        return true;
    }
    Ptr Find(const QString& instance) const
    {
        const auto it = _index.constFind(instance);
        return it == _index.constEnd() ? nullptr : _order[*it];
    }
    bool Contains(const QString& instance) const { return _index.contains(instance); }
    const std::vector<Ptr>& InOrder() const { return _order; }
    std::size_t size() const { return _order.size(); }

private:
    std::vector<Ptr> _order;
    QHash<QString, std::size_t> _index;
};
