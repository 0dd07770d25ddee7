/*
 * Describes the help page as builder items and fills its links separately, once a profile is
 * known. Page binds the labels and buttons into Links, so it has to be built before ShowLinks can
 * use them. The page starts hidden, and the caller shows it through the bound page pointer.
 */
#include "dashboards/DashboardHelp.h"

#include "core/shims/OpenURL.h"
#include "ui/builder/Builder.h"

using namespace Builder;

Item DashboardHelp::Page(Links& links, QPointer<HelpSquares>& squares, QPointer<QWidget>& page, std::vector<Item> extra)
{
    std::vector<Item> items{Text(QStringLiteral("Help"), TextStyles::Heading()),
                  Card(SurfaceStyles::Panel(),
                       {Row{Text(QStringLiteral("Support"), TextStyles::Label()), Spacer(),
                            Text(QString(), TextStyles::Body()).Name("SupportLabel").Bind(links.supportLabel),
                            PushButton(QStringLiteral("Write to support"), ButtonStyles::Secondary()).Name("SupportButton").Bind(links.supportButton)}
                            .Spacing(Space::M),
                        Row{Text(QStringLiteral("User guide"), TextStyles::Label()), Spacer(),
                            Text(QString(), TextStyles::Body()).Name("UserGuideLabel").Bind(links.userGuideLabel),
                            PushButton(QStringLiteral("Open the guide"), ButtonStyles::Secondary()).Name("UserGuideButton").Bind(links.userGuideButton)}
                            .Spacing(Space::M)})
                      .Margins(Insets::Section)
                      .Spacing(Space::M)};
    // The page's own items go between the links card and the help tiles. The vector was taken by
    // value, so its items can be moved out.
    for (Item& item : extra) items.push_back(std::move(item));
    items.push_back(Custom<HelpSquares>([](QWidget* parent) { return new HelpSquares(parent); }).Name("HelpSquares").Bind(squares));
    // Takes the spare height at the bottom, which keeps the items above it together at the top.
    items.push_back(Spacer());
    return Column(std::move(items))
        .Spacing(Space::L)
        .Margins(0)
        .Stretch(1)
        .Visible(false)
        .Name("HelpPage")
        .Bind(page);
}

// Can be called again with another profile: texts are overwritten and listeners replaced.
void DashboardHelp::ShowLinks(const Links& links, const UserInfo& profile)
{
    links.supportLabel->SetText(profile.SupportEmail);
    links.userGuideLabel->SetText(profile.UserGuideName);
    // Without this, a second call would leave the earlier listener in place and one click would
    // open both the old and the new address.
    links.supportButton->onClick.RemoveAllListeners();
    links.userGuideButton->onClick.RemoveAllListeners();
    // The listeners capture these copies by value, since the profile reference may not outlive
    // this call.
    const QString mail = QStringLiteral("mailto:") + profile.SupportEmail;
    const QString guide = profile.UserGuideURL;
    links.supportButton->onClick.AddListener([mail] { OpenURL::OpenStatic(mail); });
    links.userGuideButton->onClick.AddListener([guide] { OpenURL::OpenStatic(guide); });
}
