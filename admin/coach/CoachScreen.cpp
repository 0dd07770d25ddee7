/*
 * Lays out the coach page in the host widget and attaches the Coach component that drives it. The
 * tree is filled first, which sets the bound pointers; the users' table is then built into its
 * placeholder, and the finished view is copied into the component.
 */
#include "admin/coach/CoachScreen.h"

#include "admin/coach/Coach.h"
#include "admin/coach/CoachUsersScreen.h"
#include "admin/coach/TableCoachUsers.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"

namespace {
// Shared by the business-site and e-mail fields, so that the two line up.
constexpr int kFieldWidth = 320;
}

// Both referral forms are built, with the partner form hidden until Coach::SetupReferralLink picks
// one. In the partner form the entry row is bound as a whole, so hiding it takes the field, Submit
// and Back with it. The link row is not bound; its label and two buttons are, which is why Coach
// switches each of them. The e-mail row lies outside both forms and serves either kind of user.
Coach* CoachScreen::Build(QWidget* host)
{
    using namespace Builder;
    CoachView v;
    // An empty stretching widget inside the second card, kept apart from the view because only
    // this method needs it.
    QPointer<QWidget> users;
    // The page scrolls where the window is shorter than its rows and panels need, so neither
    // they nor the dashboard's tabs are squeezed.
    Scroll{Column{Text("Coach", TextStyles::Heading()),
           Text("Grow your network: share your referral link and follow the users who joined through it.",
                TextStyles::BodyMuted()),
           Card(SurfaceStyles::Panel(),
                {Column{Text("Your referral link", TextStyles::SectionTitle()),
                        Row{Text({}, TextStyles::Link()).Truncate().Stretch(1).Bind(v._regularLink),
                            PushButton("Copy link", ButtonStyles::Secondary()).Bind(v._referralCopy)}
                            .Spacing(Space::M)}
                     .Spacing(Space::S)
                     .Bind(v._formRegular),
                 Column{Text("Your partner referral link", TextStyles::SectionTitle()),
                        Text("Enter the address of your business site once; your referral link is built from it.",
                             TextStyles::BodyMuted())
                            .With([](Label* l) { l->SetWordWrap(true); }),
                        Row{Field(Styles::Field(), "your-business-site").FixedWidth(kFieldWidth).Bind(v._bxfBusinessAddress),
                            PushButton("Submit", ButtonStyles::Primary()).Bind(v._bxfSubmit),
                            PushButton("Back", ButtonStyles::Ghost()).Bind(v._bxfBack), Spacer(1)}
                            .Spacing(Space::M)
                            .Bind(v._bxfLinkField),
                        Row{Text({}, TextStyles::Link()).Truncate().Stretch(1).Bind(v._bxfLink),
                            PushButton("Change", ButtonStyles::Ghost()).Bind(v._bxfChange),
                            PushButton("Copy link", ButtonStyles::Secondary()).Bind(v._bxfCopyLink)}
                            .Spacing(Space::M)}
                     .Spacing(Space::S)
                     .Visible(false)
                     .Bind(v._formBexalo),
                 Row{Field(Styles::Field(), "E-mail address").FixedWidth(kFieldWidth).Bind(v._referralEmail),
                     PushButton("Send referral e-mail", ButtonStyles::Secondary()).Bind(v._referralEmailSend), Spacer(1),
                     PushButton("Open referral portal", ButtonStyles::Primary()).Bind(v._papSignOn)}
                     .Spacing(Space::M)})
               .Spacing(Space::L)
               .Margins(Space::L),
           Card(SurfaceStyles::Panel(),
                {Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); }).Stretch(1).Bind(users)})
               .Margins(Space::L)
               .Stretch(1)}
               .Spacing(Space::L)
               .Margins(Space::L)}
        .Fill(host);
    // Has to follow Fill, since the placeholder pointer is null until the tree exists.
    v._tableCoachUsers = CoachUsersScreen::Build(users);
    auto* coach = Engine::AddComponent<Coach>(host);
    // The component is created with an empty view, so its widgets can be used only after this
    // copy. The pointers in it are weak: the widgets are not owned by the view.
    coach->view = v;
    return coach;
}
