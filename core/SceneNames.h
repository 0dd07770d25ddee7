#pragma once
// The names of the program's scenes: the one spelling that registrations, loads and tests use.
#include <QString>
#include <QStringList>

namespace SceneNames {
inline const QString Login = QStringLiteral("LoginScene");
inline const QString EndUserDashboard = QStringLiteral("EndUserDashBoardScene");
inline const QString OrganizationDashboard = QStringLiteral("OrganizationDashBoardScene");
inline const QString Training = QStringLiteral("Scenes/TrainingScene");
// The trainee dashboard under the name the plain scene button loads.
inline const QString EndUserDashboardButton = QStringLiteral("Scenes/UI/EndUserDashBoardScene");
// The developers' exercise picker and the customisation scene behind its hidden button.
inline const QString DeveloperPicker = QStringLiteral("Scenes/DeveloperScene");
inline const QString DeveloperCustomize = QStringLiteral("DeveloperCustomizeScene");

// Every scene the program can load, in the order of the scene list; app/ registers a factory
// for each. Position 3 is the training scene.
inline const QStringList All{Login,          EndUserDashboard, OrganizationDashboard, Training, EndUserDashboardButton,
                             DeveloperPicker, DeveloperCustomize};
}
