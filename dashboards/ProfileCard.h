#pragma once
// The card that says who is signed in: greeting, name, e-mail, role and organisation.
#include <QPointer>
#include <QWidget>

#include "engine/widgets/Label.h"
struct SignedInUser;

class ProfileCard : public QWidget {
public:
    explicit ProfileCard(QWidget* parent = nullptr);
    void Show(const SignedInUser& user, const QString& greeting);

    Label* NameLabel() const { return _name; }
    Label* EmailLabel() const { return _email; }
    Label* RoleLabel() const { return _role; }
    Label* OrganisationLabel() const { return _organisation; }

private:
    QPointer<Label> _greeting, _name, _email, _role, _organisation, _initials;
};
