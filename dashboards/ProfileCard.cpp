/*
 * Lays the card out once in the constructor, binding each changing label to a pointer in _view,
 * and later fills those labels from a SignedInUser. The labels start empty, so until Show runs the
 * card has only its captions. Show may run again for another user, as each call writes all six
 * labels and nothing of the earlier user stays.
 */
#include "dashboards/ProfileCard.h"

#include "dashboards/SignedInUser.h"
#include "ui/builder/Builder.h"

using namespace Builder;

ProfileCard::ProfileCard(QWidget* parent) : Surface(SurfaceStyles::Hero(), parent)
{
    setObjectName("ProfileCard");
    const auto caption = [](const char* text) {
        return Text(QString::fromLatin1(text).toUpper(), TextStyles::HeroCaption());
    };
    // The slot is taken by reference so that Bind reaches the pointer in _view itself; a copy
    // would leave Show with a null label.
    const auto fact = [](const char* name, QPointer<Label>& slot) {
        return Text({}, TextStyles::HeroFact()).Name(name).Bind(slot);
    };
    Row{
        Stack{Card(SurfaceStyles::HeroDisc(), {}).FixedSize(IconSize::Portrait, IconSize::Portrait),
              Text({}, TextStyles::HeroInitials()).TextAlign(Qt::AlignCenter).FixedSize(IconSize::Portrait, IconSize::Portrait).Bind(_view.initials)}
            .Align(Qt::AlignTop),
        Column{
            Text({}, TextStyles::HeroBody()).Bind(_view.greeting),
            Text({}, TextStyles::HeroName()).Name("ProfileName").Bind(_view.name),
            Space(Space::M),
            Grid{{caption("E-mail"), caption("Role"), caption("Organisation")},
                 {fact("ProfileEmail", _view.email), fact("ProfileRole", _view.role),
                  fact("ProfileOrganisation", _view.organisation)}}
                .Spacing(Space::XL_XXL, Space::XS)
                .ColumnStretch(3, 1),
        }
            .Spacing(Space::XS)
            .Stretch(1),
    }
        .Margins(Insets::Hero)
        .Spacing(Space::XL)
        .Fill(this);
}

void ProfileCard::Show(const SignedInUser& user, const QString& greeting)
{
    _view.greeting->SetText(greeting);
    _view.name->SetText(user.name);
    _view.initials->SetText(user.initials);
    // An empty e-mail becomes a dash, so the cell under its caption isn't blank. The role needs no
    // such step for a user built by SignedInUser::From, whose title is never empty.
    _view.email->SetText(user.email.isEmpty() ? QStringLiteral("\u2014") : user.email);
    _view.role->SetText(user.roleTitle);
    _view.organisation->SetText(user.organisation.isEmpty() ? QStringLiteral("\u2014") : user.organisation);
}
