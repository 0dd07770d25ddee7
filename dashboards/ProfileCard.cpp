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
    const auto fact = [](const char* name, QPointer<Label>& slot) {
        return Text({}, TextStyles::HeroFact()).Name(name).Bind(slot);
    };
    Row{
        Stack{Card(SurfaceStyles::HeroDisc(), {}).FixedSize(80, 80),
              Text({}, TextStyles::HeroInitials()).TextAlign(Qt::AlignCenter).FixedSize(80, 80).Bind(_view.initials)}
            .Align(Qt::AlignTop),
        Column{
            Text({}, TextStyles::HeroBody()).Bind(_view.greeting),
            Text({}, TextStyles::HeroName()).Name("ProfileName").Bind(_view.name),
            Space(12),
            Grid{{caption("E-mail"), caption("Role"), caption("Organisation")},
                 {fact("ProfileEmail", _view.email), fact("ProfileRole", _view.role),
                  fact("ProfileOrganisation", _view.organisation)}}
                .Spacing(28, 4)
                .ColumnStretch(3, 1),
        }
            .Spacing(4)
            .Stretch(1),
    }
        .Margins(32, 28, 32, 28)
        .Spacing(24)
        .Fill(this);
}

void ProfileCard::Show(const SignedInUser& user, const QString& greeting)
{
    _view.greeting->SetText(greeting);
    _view.name->SetText(user.name);
    _view.initials->SetText(user.initials);
    _view.email->SetText(user.email.isEmpty() ? QStringLiteral("\u2014") : user.email);
    _view.role->SetText(user.roleTitle);
    _view.organisation->SetText(user.organisation.isEmpty() ? QStringLiteral("\u2014") : user.organisation);
}
