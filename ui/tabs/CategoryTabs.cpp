/*
 * Builds a strip of three tabs in two phases and sorts categories among them. Item describes the
 * widgets and binds them into Parts; once the tree exists, Wire reads those pointers, adds a
 * TabActionManager to the strip and a TabActionItem to each tab. Item must therefore come before
 * Wire, and the caller has to build the returned item in between.
 */
#include "ui/tabs/CategoryTabs.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/tabs/TabActionItem.h"
#include "ui/theme/ThemePalette.h"

#include <array>

namespace {
constexpr int kTabs = 3;
// The order must match the cases of InCategoryTab, since a tab's position is the index that
// function receives.
const std::array<QString, kTabs> kCaptions{QStringLiteral("CORE"), QStringLiteral("BASELINE"),
                                           QStringLiteral("OTHER")};
}

// Carries the bound widgets from Item to Wire, which then drops it.
struct CategoryTabsView::Parts {
    struct Tab {
        QPointer<QWidget> tab;
        QPointer<::Image> background;
        QPointer<Label> text;
        QPointer<Button> button;
    };
    std::array<Tab, kTabs> tabs;
};

Builder::Item CategoryTabsView::Item(const QString& namePrefix)
{
    using namespace Builder;
    // A shared_ptr takes its deleter here, where Parts is complete, so the header needs only the
    // declaration.
    _parts = std::make_shared<Parts>();
    std::vector<Builder::Item> items;
    for (int i = 0; i < kTabs; ++i) {
        Parts::Tab& p = _parts->tabs[std::size_t(i)];
        items.push_back(Stack{Picture().Radius(Radius::M).Bind(p.background),
                              Text(kCaptions[std::size_t(i)], TextStyles::CaptionStrong())
                                  .TextAlign(Qt::AlignCenter)
                                  .Bind(p.text),
                              PushButton(QString(), ButtonStyles::Ghost())
                                  .Name(namePrefix + QStringLiteral("Tab%1").arg(i))
                                  .Bind(p.button)}
                            .FixedHeight(Sizes::TabHeight)
                            .Stretch(1)
                            .Bind(p.tab));
    }
    return Row(std::move(items)).Spacing(Space::XS).Margins(0).Name(namePrefix + QStringLiteral("Tabs")).Bind(strip);
}

void CategoryTabsView::Wire()
{
    if (!_parts || !strip) return;
    bar = Engine::AddComponent<::TabActionManager>(strip);
    bar->ButtonColorSelect = Palette::Accent();
    bar->ButtonColorDeselect = Palette::SurfaceAlt();
    bar->TextColorSelect = Palette::TextOnAccent();
    bar->TextColorDeselect = Palette::TextMuted();
    for (int i = 0; i < kTabs; ++i) {
        Parts::Tab& p = _parts->tabs[std::size_t(i)];
        // The tab's colour is its background's; the button only tints it on hover and press.
        p.button->SetColors(ColorBlock{});
        p.button->SetTargetGraphic(p.background);
        auto* item = Engine::AddComponent<TabActionItem>(p.tab);
        item->_button = p.button;
        item->_text = p.text;
        // Known at once, so the owner can select a tab before the strip's first frame.
        item->TabActionManager = bar;
        item->Index = i;
        bar->Tabs.push_back(item);
    }
    // With the parts gone, a second Wire returns at its first check instead of adding the
    // components twice.
    _parts.reset();
    bar->ApplyStylings();
}

bool InCategoryTab(const QString& category, int tab)
{
    switch (tab) {
    case 0: return category == QLatin1String("core");
    case 1: return category == QLatin1String("baseline");
    // The comparison is case-sensitive, so "Core" counts as another category, and so does an empty
    // string.
    case 2: return category != QLatin1String("core") && category != QLatin1String("baseline");
    default: return true;
    }
}
