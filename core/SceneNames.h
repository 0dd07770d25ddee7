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

// Every scene the program can load; app/ registers a factory for each.
inline const QStringList All{Login, EndUserDashboard, OrganizationDashboard, Training, EndUserDashboardButton};
}
