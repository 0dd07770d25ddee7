// The remembered-names list with many names: it used to run off the bottom of the window over
// the sign-in button, with centred names. Saved as build/screenshots/login-remembered-names.png.
#include "tests/login/LoginFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "tests/engine/widgets/MouseHelpers.h"
#include "login/RememberedNamesList.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QKeyEvent>

#include <functional>

namespace {
// Puts the login scene in a real, shown window, so a test can measure positions, send clicks and
// ask the application where the keyboard is. Font and palette belong to the whole application, so
// they are saved here and put back for the tests that follow.
class RememberedNamesListTest : public LoginFixture {
protected:
    void SetUp() override
    {
        // Font and palette are read before Theme::Apply: read afterwards, they could already be
        // the theme's own.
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
        // The base goes down while the window still exists, since the window is a member and is
        // destroyed only with the test object.
        LoginFixture::TearDown();
        QApplication::setFont(savedFont);
        QApplication::setPalette(savedPalette);
    }
    // Runs ten steps of 0.02, 0.2 in all, and empties Qt's event queue after each one, so that
    // what a step posts is handled before the next step.
    void Settle()
    {
        for (int i = 0; i < 10; ++i) {
            Step(0.02);
            QCoreApplication::processEvents();
        }
    }
    // A key typed where the keyboard is now.
    static void Type(Qt::Key key, const QString& text = {})
    {
        // The key goes to whichever widget has the focus, not to a field the test names, so lost
        // focus shows up as a failure. The assertion leaves only this helper: the calling test is
        // marked failed but runs on.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent delivers before it returns, so the caller may check the field straight away.
        QCoreApplication::sendEvent(focus, &press);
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
    // The panel's position is mapped into window coordinates, because its own geometry is relative
    // to its parent.
    const QRect panel(list.Panel()->mapTo(window.get(), QPoint(0, 0)), list.Panel()->size());
    // The limit is 236 pixels, while 200 rows of 38 would need 7600.
    EXPECT_LE(panel.height(), 6 * 38 + 8) << "a few rows high";
    EXPECT_LE(panel.bottom(), window->height()) << "inside the window";
    const QScrollBar* bar = list.Scroll()->verticalScrollBar();
    // Showing at most 236 of about 7600 pixels leaves over 7300 to scroll, so the bound of 5700
    // has slack for spacing and margins.
    EXPECT_GT(bar->maximum(), 150 * 38) << "the rest scrolls";
    EXPECT_EQ(bar->value(), 0) << "from the first name";
    const auto names = list.Panel()->findChildren<Button*>("RememberedName");
    ASSERT_GE(names.size(), 200);
    EXPECT_EQ(names[0]->Style().textAlign, Qt::AlignLeft);

    // The folder is found from the executable and not from the working directory, so the picture
    // lands in the same place wherever the test is started.
    const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(window->grab().toImage().save(dir + "/login-remembered-names.png"));

    list.Scroll()->SetVerticalNormalizedPosition(0.0f);  // to the last name
    Settle();
    EXPECT_EQ(bar->value(), bar->maximum());
}

// Pointer input goes to the window, as real clicks do. The first click outside the open list
// used to land on its blocker only: it closed the list and took the keyboard from the form,
// so a click on "Sign in" did nothing and typing went nowhere.
TEST_F(RememberedNamesListTest, AClickOutsideClosesTheListAndStillReachesWhatItHit)
{
    const QByteArray file = "alex:5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8:8,bob:5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8:3";
    // Targets and fields are given as functions because every row opens the scene anew, and the
    // widgets exist only after that. An empty keyboardIn skips the typing check, and an empty
    // check skips the last step.
    const struct {
        const char* name;
        std::function<QWidget*(LoginManager&)> target;
        std::function<InputField*(LoginManager&)> keyboardIn;  // the field that takes the typing
        std::function<void(LoginManager&)> check;
    } rows[] = {
        {"SignInButton", [](LoginManager& m) -> QWidget* { return m.view.loginButton; }, nullptr,
         [this](LoginManager&) {
             // The requests are counted once the form is idle again. The log was cleared at the
             // start of the row, so a count of 1 belongs to this click.
             ASSERT_TRUE(Pump([&] { return FormIdle(); }, 8000));
             EXPECT_EQ(service.Log().ForPath("/authenticate").size(), 1u) << "the same click signed in";
         }},
        {"ResetEmailField", [](LoginManager& m) { return m.view.resetPasswordEmailInput->Editor(); },
         [](LoginManager& m) { return m.view.resetPasswordEmailInput.data(); }, nullptr},
        {"RememberToggle", [](LoginManager& m) -> QWidget* { return m.view.rememberMeToggle; }, nullptr,
         [](LoginManager& m) { EXPECT_FALSE(m.view.rememberMeToggle->IsOn()) << "switched by the same click"; }},
        {"EmptyBackground", [this](LoginManager&) { return window.get(); },
         [](LoginManager& m) { return m.view.userNameInput.data(); }, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with an empty request log, a rewritten file and a newly opened scene, so
        // an earlier row's sign-in or switched toggle does not count here.
        service.Log().Clear();
        WriteFile(file);
        OpenLoginScene();
        ASSERT_TRUE(login);
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus checks below need this.
        window->activateWindow();
        Settle();
        login->view.userNameInput->ActivateInputField();
        Settle();
        RememberedNamesList& list = *login->autocompleteDropdown;
        ASSERT_TRUE(list.IsOpen());
        // The text is taken before the click because the field may already be filled: "alex" must
        // then become "alexq".
        const QString typedBefore = row.keyboardIn ? row.keyboardIn(*login)->Text() : QString();

        QWidget* target = row.target(*login);
        // The window's centre could lie on the form, so the background is clicked near its top
        // left corner.
        Mouse::Click(target, target == window.get() ? QPoint(4, 4) : target->rect().center());
        Settle();
        EXPECT_FALSE(list.IsOpen());
        if (row.keyboardIn) {
            InputField* field = row.keyboardIn(*login);
            EXPECT_EQ(QApplication::focusWidget(), field->Editor()) << "the keyboard stays in the form";
            Type(Qt::Key_Q, "q");
            EXPECT_EQ(field->Text(), typedBefore + "q");
        }
        if (row.check) row.check(*login);
    }
}

// Picking a name fills the form and leaves the keyboard in the password field, so Return
// signs in.
TEST_F(RememberedNamesListTest, APickedNameLeavesTheKeyboardInThePassword)
{
    WriteFile("alex:5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8:8,bob:5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8:3");
    OpenLoginScene();
    window->activateWindow();
    Settle();
    login->view.userNameInput->ActivateInputField();
    Settle();
    const auto names = login->autocompleteDropdown->Panel()->findChildren<Button*>("RememberedName");
    ASSERT_GE(names.size(), 2);
    // The buttons follow the order of the file, so index 1 is bob.
    Mouse::Click(names[1]);
    Settle();
    EXPECT_FALSE(login->autocompleteDropdown->IsOpen());
    EXPECT_EQ(login->view.userNameInput->Text(), "bob");
    // The file keeps a digest and a length, not the password, so the field shows as many zeros as
    // the length says: 3 for bob.
    EXPECT_EQ(login->view.passwordInput->Text(), "000");
    EXPECT_EQ(QApplication::focusWidget(), login->view.passwordInput->Editor());
    Type(Qt::Key_Return);
    // The key press is handled before Type returns, so the sign-in must already be running here.
    EXPECT_TRUE(login->loadingLogin);
    // Either outcome will do; the wait lets the request end before the fixture is taken down.
    ASSERT_TRUE(Pump([&] { return FormIdle() || OnDashboard(); }, 8000));
}
}  // namespace
