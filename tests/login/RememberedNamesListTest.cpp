// The remembered-names list with many names: it used to run off the bottom of the window over
// the sign-in button, with centred names. Saved as build/screenshots/login-remembered-names.png.
#include "tests/login/LoginFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "login/RememberedNamesList.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>

namespace {
class RememberedNamesListTest : public LoginFixture {
protected:
    void SetUp() override
    {
        savedFont = QApplication::font();
        savedPalette = QApplication::palette();
        Theme::Apply(*qApp);
        window = std::make_unique<QWidget>();
        window->resize(1440, 900);
        LoginFixture::SetUp();
        SceneManager::Get().SetViewHost(window.get());
        window->show();
    }
    void TearDown() override
    {
        LoginFixture::TearDown();
        QApplication::setFont(savedFont);
        QApplication::setPalette(savedPalette);
    }
    void Settle()
    {
        for (int i = 0; i < 10; ++i) {
            Step(0.02);
            QCoreApplication::processEvents();
        }
    }
    std::unique_ptr<QWidget> window;
    QFont savedFont;
    QPalette savedPalette;
};

TEST_F(RememberedNamesListTest, TwoHundredNamesScrollInAListThatStaysInTheWindow)
{
    QStringList entries;
    for (int i = 0; i < 200; ++i)
        entries
            << QString("trainee.%1@example.org:5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8:8").arg(i, 3, 10, QChar('0'));
    WriteFile(entries.join(',').toUtf8());
    OpenLoginScene();
    Settle();
    login->OnClickUsername();
    Settle();

    RememberedNamesList& list = *login->autocompleteDropdown;
    ASSERT_TRUE(list.IsOpen());
    EXPECT_EQ(list.ShownNames().size(), 200);
    const QRect panel(list.Panel()->mapTo(window.get(), QPoint(0, 0)), list.Panel()->size());
    EXPECT_LE(panel.height(), 6 * 38 + 8) << "a few rows high";
    EXPECT_LE(panel.bottom(), window->height()) << "inside the window";
    const QScrollBar* bar = list.Scroll()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 150 * 38) << "the rest scrolls";
    EXPECT_EQ(bar->value(), 0) << "from the first name";
    const auto names = list.Panel()->findChildren<Button*>("RememberedName");
    ASSERT_GE(names.size(), 200);
    EXPECT_EQ(names[0]->Style().textAlign, Qt::AlignLeft);

    const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(window->grab().toImage().save(dir + "/login-remembered-names.png"));

    list.Scroll()->SetVerticalNormalizedPosition(0.0f);  // to the last name
    Settle();
    EXPECT_EQ(bar->value(), bar->maximum());
}
}  // namespace
