#pragma once
// The frame both dashboards share: the background, the top bar (product mark, page title,
// the signed-in user's chip, the sign-out button, room for switch buttons), the content
// column and the toast layer.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class Scene;
struct SignedInUser;

class ProfileCard;
class StatTile;

class DashboardChrome {
public:
    DashboardChrome(Scene& scene, const QString& pageTitle);

    QWidget* Content() const { return _content; }
    QVBoxLayout* ContentLayout() const { return _contentLayout; }
    QHBoxLayout* Actions() const { return _actions; }  // beside the sign-out button
    Button* SignOutButton() const { return _signOut; }
    void ShowUser(const SignedInUser& user);
    // The profile card and a row of figure tiles that open every page.
    ProfileCard* AddProfileCard();
    std::vector<StatTile*> AddTileRow(const QStringList& titles);

private:
    QPointer<QWidget> _content;
    QVBoxLayout* _contentLayout = nullptr;
    QHBoxLayout* _actions = nullptr;
    QPointer<Button> _signOut;
    QPointer<Label> _initials;
    QPointer<Label> _chipName;
    QPointer<Label> _chipRole;
};
