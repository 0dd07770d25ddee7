#pragma once
// The card that says who is signed in: greeting, name, e-mail, role and organisation.
#include "engine/widgets/Label.h"
#include "ui/builder/Surface.h"

#include <QPointer>

struct SignedInUser;

class ProfileCard : public Surface {
public:
    explicit ProfileCard(QWidget* parent = nullptr);
    void Show(const SignedInUser& user, const QString& greeting);

    Label* NameLabel() const { return _view.name; }
    Label* EmailLabel() const { return _view.email; }
    Label* RoleLabel() const { return _view.role; }
    Label* OrganisationLabel() const { return _view.organisation; }
    Label* InitialsLabel() const { return _view.initials; }

private:
    struct View {
        QPointer<Label> greeting, name, email, role, organisation, initials;
    } _view;
};
