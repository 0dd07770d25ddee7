#include "app/AppScenes.h"
#include "core/SceneNames.h"
#include "app/AppStatisticsPage.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <QDirIterator>
#include <QWidget>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The names the header declares, by the text they stand for.
QStringList DeclaredNames()
{
    static const QRegularExpression declaration(R"re(inline const QString \w+ = QStringLiteral\("([^"]+)"\))re");
    QStringList names;
    for (auto it = declaration.globalMatch(Read(APP_SOURCE_DIR "/core/SceneNames.h")); it.hasNext();)
        names << it.next().captured(1);
    return names;
}
}

class AppScenesTest : public EngineFixture {};

// Every scene the program can load has its factory from app/, not only from a test fixture:
// the scene button's name of the trainee dashboard was once registered by a fixture alone.
TEST_F(AppScenesTest, EveryLoadableSceneIsRegistered)
{
    ASSERT_FALSE(SceneManager::Get().HasScene(SceneNames::Login));
    RegisterScenes();
    for (const QString& name : SceneNames::All) EXPECT_TRUE(SceneManager::Get().HasScene(name)) << name.toStdString();
}

// The organisation dashboard's statistics page comes from stats/ through the port app/ fills,
// and the pages installed before it still answer for theirs.
TEST_F(AppScenesTest, TheOrganisationDashboardReachesTheStatisticsPage)
{
    struct Earlier : OrganizationPages {
        QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
        {
            return page == OrganizationPage::Programs ? new QWidget(parent) : nullptr;
        }
    };
    OrganizationPagesPort::Install(std::make_shared<Earlier>());
    InstallStatisticsPage();
    QWidget parent;
    QWidget* page = OrganizationPagesPort::Get().BuildPage(OrganizationPage::Statistics, &parent);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentWidget(), &parent);
    EXPECT_NE(OrganizationPagesPort::Get().BuildPage(OrganizationPage::Programs, &parent), nullptr);
    EXPECT_EQ(OrganizationPagesPort::Get().BuildPage(OrganizationPage::Administration, &parent), nullptr);
    OrganizationPagesPort::Reset();
}

// The header is the one spelling: each name it declares is in the list app/ registers, and no
// program source outside it spells a scene name in a string of its own.
TEST_F(AppScenesTest, SceneNamesAreSpelledOnlyInTheirHeader)
{
    const QStringList declared = DeclaredNames();
    ASSERT_EQ(declared.size(), SceneNames::All.size()) << "every name the header declares is listed in All";
    for (const QString& name : declared) EXPECT_TRUE(SceneNames::All.contains(name)) << name.toStdString();

    // Comments may mention a scene by its name; code never spells one.
    QStringList inCode;
    for (const char* folder : {"app", "core", "login", "dashboards", "training", "session", "programs", "stats",
                               "admin", "onboarding"}) {
        QDirIterator it(QStringLiteral(APP_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("core/SceneNames.h"))) continue;
            for (const QString& line : Read(path).split('\n')) {
                if (line.trimmed().startsWith(QLatin1String("//"))) continue;
                for (const QString& name : declared)
                    if (line.contains('"' + name + '"')) inCode << path + ": " + line.trimmed();
            }
        }
    }
    EXPECT_TRUE(inCode.isEmpty()) << inCode.join('\n').toStdString();
}
