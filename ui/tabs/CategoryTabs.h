#pragma once
// The strip of program-category tabs that the pick popups put over their choices: core,
// baseline, then every other category. The strip reports its selection through its
// TabActionManager; InCategoryTab says which choices a selected tab keeps.
#include "ui/builder/BuilderItem.h"
#include "ui/tabs/TabActionManager.h"

#include <QPointer>
#include <QString>

#include <memory>

struct CategoryTabsView {
    QPointer<QWidget> strip;
    QPointer<::TabActionManager> bar;

    // The strip's item; its tabs are wired once the tree is built (`Wire`).
    Builder::Item Item(const QString& namePrefix);
    void Wire();

private:
    struct Parts;
    std::shared_ptr<Parts> _parts;
};

// Tab 0 keeps "core", tab 1 "baseline", tab 2 any other category; no tab (-1) keeps all.
bool InCategoryTab(const QString& category, int tab);
