#include "dashboards/ProfileCard.h"

#include "dashboards/SignedInUser.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Palette.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
Label* MakeLabel(QWidget* parent, int px, QColor color, bool bold = false)
{
    return Label::Create({}, parent, px, color, bold);
}
}

ProfileCard::ProfileCard(QWidget* parent) : QWidget(parent)
{
    setObjectName("ProfileCard");
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet("#ProfileCard { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #2F6FED, stop:1 #6A4CE0);"
                  " border-radius: 16px; }");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(24);

    auto* avatar = new Image(this);
    avatar->SetColor(QColor(255, 255, 255, 50));
    avatar->SetCornerRadius(40);
    avatar->setFixedSize(80, 80);
    _initials = MakeLabel(avatar, 30, Qt::white, true);
    _initials->SetAlignment(Qt::AlignCenter);
    _initials->setGeometry(0, 0, 80, 80);
    layout->addWidget(avatar, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout();
    text->setSpacing(4);
    _greeting = MakeLabel(this, 14, QColor(255, 255, 255, 200));
    _name = MakeLabel(this, 28, Qt::white, true);
    _name->setObjectName("ProfileName");
    text->addWidget(_greeting);
    text->addWidget(_name);
    text->addSpacing(12);

    auto* facts = new QGridLayout();
    facts->setHorizontalSpacing(28);
    facts->setVerticalSpacing(4);
    const QColor caption(255, 255, 255, 170);
    const char* captions[] = {"E-mail", "Role", "Organisation"};
    for (int i = 0; i < 3; ++i) {
        Label* c = MakeLabel(this, 12, caption);
        c->SetText(QString::fromLatin1(captions[i]).toUpper());
        facts->addWidget(c, 0, i);
    }
    _email = MakeLabel(this, 15, Qt::white, true);
    _email->setObjectName("ProfileEmail");
    _role = MakeLabel(this, 15, Qt::white, true);
    _role->setObjectName("ProfileRole");
    _organisation = MakeLabel(this, 15, Qt::white, true);
    _organisation->setObjectName("ProfileOrganisation");
    facts->addWidget(_email, 1, 0);
    facts->addWidget(_role, 1, 1);
    facts->addWidget(_organisation, 1, 2);
    facts->setColumnStretch(3, 1);
    text->addLayout(facts);
    layout->addLayout(text, 1);
}

void ProfileCard::Show(const SignedInUser& user, const QString& greeting)
{
    _greeting->SetText(greeting);
    _name->SetText(user.name);
    _initials->SetText(user.initials);
    _email->SetText(user.email.isEmpty() ? QStringLiteral("\u2014") : user.email);
    _role->SetText(user.roleTitle);
    _organisation->SetText(user.organisation.isEmpty() ? QStringLiteral("\u2014") : user.organisation);
}
