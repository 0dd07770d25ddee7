/*
 * Runs four small desktop helpers on the UI fixture: copying to the clipboard, opening addresses,
 * submitting a form with Enter, and an on-screen log panel. Outside effects are caught by
 * replaceable functions, a launcher for opened addresses and a clock for log lines, so the checks
 * depend on neither a browser nor the time of day. Key presses are injected and take effect as the
 * fixture steps frames, which is why a step follows each one.
 */
#include "core/shims/ClipboardHelper.h"
#include "core/shims/CustomDebug.h"
#include "core/shims/FormSubmission.h"
#include "core/shims/OpenURL.h"
#include "engine/platform/Opener.h"
#include "engine/widgets/InputField.h"
#include "tests/ui/UiFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
class ShimsTest : public UiFixture {};
}

TEST_F(ShimsTest, ClipboardTakesTheWholeTextAndEmptyEmptiesIt)
{
    ClipboardHelper::CopyToClipboard("https://vxo.example/ref?c=ABC");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://vxo.example/ref?c=ABC");
    ClipboardHelper::CopyToClipboard("");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

TEST_F(ShimsTest, OpenStaticTrimsBeforeOpening)
{
    QStringList launched;
    Opener::SetLauncher([&](const QString&, const QStringList& args) {
        launched << args;
        return true;
    });
    EXPECT_TRUE(OpenURL::OpenStatic("  https://vxo.example/help\r\n"));
    // The refused address must not reach the launcher either: the list checked below holds the
    // first address alone.
    EXPECT_FALSE(OpenURL::OpenStatic("javascript:void(0)"));
    // The launcher is set through a static call and captures a local list by reference, so it is
    // dropped before that list goes out of scope.
    Opener::SetLauncher({});
    EXPECT_EQ(launched, QStringList{"https://vxo.example/help"});
}

TEST_F(ShimsTest, EnterSubmitsOnlyFromAFormFieldWithAnEnabledButton)
{
    auto* root = new QWidget(screen);
    auto* field = new InputField(root);
    auto* other = new InputField(root);
    auto* submit = new Button("SIGN IN", root);
    root->show();
    int clicks = 0;
    // The count comes from the button's own click event, so Enter has to go through the button to
    // be seen.
    submit->onClick.AddListener([&] { ++clicks; });
    auto* form = Engine::AddComponent<FormSubmission>(root);
    form->FormFields = {field};
    form->SubmitButton = submit;
    Step();

    // Key down and key up fall in separate frames, so that the next call is a new press and not a
    // held key.
    const auto pressEnter = [&](Qt::Key key) {
        Input::InjectKeyDown(key);
        Step();
        Input::InjectKeyUp(key);
        Step();
    };
    pressEnter(Qt::Key_Return);
    EXPECT_EQ(clicks, 0) << "no field selected";
    FocusSystem::Get().SetSelected(other);
    pressEnter(Qt::Key_Return);
    EXPECT_EQ(clicks, 0) << "a field outside the form";
    FocusSystem::Get().SetSelected(field);
    pressEnter(Qt::Key_Return);
    // The keypad's Enter is a different Qt key from Return, and both must submit: two presses, two
    // clicks.
    pressEnter(Qt::Key_Enter);
    EXPECT_EQ(clicks, 2);
    submit->SetInteractable(false);
    pressEnter(Qt::Key_Return);
    EXPECT_EQ(clicks, 2) << "the button is disabled";
}

TEST_F(ShimsTest, DebugPanelStampsLinesOnTheTwelveHourClock)
{
    auto* panel = Hidden();
    auto* host = new QWidget(screen);
    auto* debug = new CustomDebug();
    debug->_panel = panel;
    // The hour wraps at twelve and carries no AM or PM: 13:05:09 is stamped 01:05:09, and 00:00:01
    // below becomes 12:00:01.
    debug->Now = [] { return QTime(13, 5, 9); };
    Engine::AttachComponent(host, debug);
    Step();
    EXPECT_TRUE(panel->isHidden()) << "closed when created";
    debug->Log("first");
    EXPECT_FALSE(panel->isHidden());
    debug->Now = [] { return QTime(0, 0, 1); };
    debug->Log("second");
    EXPECT_EQ(debug->Text(), "[01:05:09] first\n[12:00:01] second\n");
    debug->Clear();
    EXPECT_EQ(debug->Text(), "");
    debug->Close();
    EXPECT_TRUE(panel->isHidden());
}
