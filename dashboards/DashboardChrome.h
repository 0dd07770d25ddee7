#pragma once
// The frame both dashboards share: the background, the top bar (product mark, page title,
// the page's actions, the signed-in user's chip, the sign-out button), the content column and
// the toast layer. A page hands its actions and content as builder items.
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/builder/BuilderItem.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class ProfileCard;
class Scene;
class StatTile;
struct SignedInUser;

class DashboardChrome {
public:
    DashboardChrome(Scene& scene, const QString& pageTitle, std::vector<Builder::Item> actions,
                    std::vector<Builder::Item> content);

    QWidget* Content() const { return _view.content; }
    Button* SignOutButton() const { return _view.signOut; }
    void ShowUser(const SignedInUser& user);

    // The profile card and a row of figure tiles that open every page.
    static Builder::Item ProfileCardItem(QPointer<ProfileCard>& slot);
    static Builder::Item TileRow(const QStringList& titles, const std::vector<QPointer<StatTile>*>& targets);

private:
    struct View {
        QPointer<QWidget> content;
        QPointer<Button> signOut;
        QPointer<Label> initials, chipName, chipRole;
    } _view;
};
