/*
 * Runs a ProfilePicture on a small hand-built widget tree. The fixture hands the component its
 * widgets before the first Step, then the tests go through the fitting arithmetic, a real load of
 * a fixture picture, a failed load after a good one, and the button's way to a file. The file
 * chooser is shared static state, so a test's own chooser is taken out again in teardown.
 */
#include "core/media/ProfilePicture.h"
#include "engine/platform/FileHelper.h"
#include "tests/support/WaitFor.h"
#include "tests/ui/UiFixture.h"

namespace {
const QString kPortrait = APP_SOURCE_DIR "/tools/fakeservice/fixtures/media/portrait.png";

class ProfilePictureTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        frame = new QWidget(screen);
        frame->resize(120, 120);
        mask = new QWidget(frame);
        mask->hide();
        image = new Image(frame);
        image->resize(120, 120);
        headerParent = new QWidget(screen);
        headerParent->hide();
        header = new Image(headerParent);
        header->resize(40, 40);
        button = new Button("Change", screen);
        frame->show();
        picture = Engine::AddComponent<ProfilePicture>(frame);
        picture->Frame = frame;
        picture->Mask = mask;
        picture->Image = image;
        picture->HeaderProfilePic = header;
        picture->Button = button;
        Step();
    }
    void TearDown() override
    {
        FileHelper::SetChooser({});
        UiFixture::TearDown();
    }
    QWidget* frame = nullptr;
    QWidget* mask = nullptr;
    Image* image = nullptr;
    QWidget* headerParent = nullptr;
    Image* header = nullptr;
    Button* button = nullptr;
    ProfilePicture* picture = nullptr;
};
}

TEST_F(ProfilePictureTest, TheShorterSideFillsTheFrame)
{
    // The scale comes from the side that needs the larger factor: 300x600 into 120x120 gives
    // 120/300 = 0.4, so the height is 240 and overflows the frame.
    EXPECT_EQ(ProfilePicture::FittedSize({300, 600}, {120, 120}), QSize(120, 240));
    EXPECT_EQ(ProfilePicture::FittedSize({600, 300}, {120, 120}), QSize(240, 120));
    // A picture smaller than the frame is enlarged, here from 50 to 120.
    EXPECT_EQ(ProfilePicture::FittedSize({50, 50}, {120, 120}), QSize(120, 120));

    picture->SetImage(kPortrait);
    EXPECT_FALSE(mask->isHidden()) << "the mask shows at once";
    ASSERT_TRUE(WaitFor([&] { return image->HasSprite(); }));
    EXPECT_EQ(image->size(), QSize(120, 240));
    // The header fits the same 1:2 picture to its own 40x40 size, not to the frame's.
    EXPECT_EQ(header->size(), QSize(40, 80));
    EXPECT_FALSE(headerParent->isHidden());
}

TEST_F(ProfilePictureTest, AFailedLoadKeepsThePreviousPicture)
{
    picture->SetImage(kPortrait);
    ASSERT_TRUE(WaitFor([&] { return image->HasSprite(); }));
    picture->SetImage(APP_SOURCE_DIR "/no/such/picture.png");
    // The predicate never holds, so these waits run out and give the bad load time to fail before
    // the old picture is checked.
    for (int i = 0; i < 5; ++i) WaitFor([] { return false; }, 10);
    EXPECT_EQ(image->size(), QSize(120, 240));
    EXPECT_TRUE(image->HasSprite());
}

TEST_F(ProfilePictureTest, TheButtonChoosesAFileAndCancellingRaisesNothing)
{
    // Empty stands for a cancelled dialog. The chooser captures it by reference, so filling it
    // later changes the next answer without a new chooser.
    std::optional<QString> answer;
    QString title;
    FileHelper::SetChooser([&](const QString& t, const QString&, const QStringList&) {
        title = t;
        return answer;
    });
    int events = 0;
    QByteArray bytes;
    picture->OnImageSelected.AddListener([&](const QString& path, const QByteArray& b) {
        ++events;
        EXPECT_EQ(path, kPortrait);
        bytes = b;
    });
    button->Press();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(title, "Open Image");
    answer = kPortrait;
    button->Press();
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(bytes.startsWith("\x89PNG"));
}
