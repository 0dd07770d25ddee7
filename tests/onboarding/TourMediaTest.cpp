// Where a tour's media is kept: files of the tour's own naming inside the cache folder, fetched
// side by side, and a step that shows without its media when the download fails.
#include "onboarding/TourMediaCache.h"
#include "tests/onboarding/PlayerFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
// One address and the extension its file must get; `isImage` decides only where the address gives
// no known one.
struct NameRow {
    const char* behaviour;
    QString url;
    bool isImage;
    QString expected;
};
}

// The query is left out when the extension is read: "clip.webm?x=1" gives webm. Upper case is
// lowered, so "Intro.MP4" gives mp4. With none, or an unknown one such as html, a picture becomes
// png and a video mp4.
TEST(TourMediaCacheTest, FilesAreNamedByTourStepAndHashWithAKnownExtension)
{
    const std::vector<NameRow> rows = {
        {"a signed address climbing out of its folder", "https://h/m/..%2F..%2Fx.png?sig=1", true, "png"},
        {"an upper-case extension", "https://h/m/Intro.MP4", false, "mp4"},
        {"webm", "https://h/clip.webm?x=1", false, "webm"},
        {"no extension: by the step's kind", "https://h/media/42", false, "mp4"},
        {"an unknown extension on a picture", "https://h/m/page.html", true, "png"},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        const QString name = TourMediaCache::FileName(3, 1, row.url, row.isImage);
        EXPECT_TRUE(name.startsWith("3-1-")) << name.toStdString();
        EXPECT_EQ(QFileInfo(name).suffix(), row.expected);
        // A slash, a double dot or a question mark from the address must not reach the name, or it
        // could point outside the cache folder.
        EXPECT_FALSE(name.contains('/') || name.contains("..") || name.contains('?')) << name.toStdString();
    }
    EXPECT_NE(TourMediaCache::FileName(1, 0, "https://h/a/pic.png", true),
              TourMediaCache::FileName(1, 1, "https://h/b/pic.png", true));
}

class TourMediaTest : public PlayerFixture {};

TEST_F(TourMediaTest, StepsSharingANameOrClimbingOutGetFilesOfTheirOwnInsideTheFolder)
{
    FakeReply picture;
    picture.contentType = "image/png";
    picture.body = "png bytes";
    // The routes go by prefix, so the first address is answered however its encoded dots and query
    // are spelled.
    service.SetReply(RouteKey::Prefix("GET", "/m/"), picture);
    service.SetReply(RouteKey::Prefix("GET", "/a/"), picture);
    service.SetReply(RouteKey::Prefix("GET", "/b/"), picture);
    const auto step = [&](const std::string& path) {
        return R"({"Type":"popup","MediaType":"image","MediaURL":")" + Url(path) + R"("})";
    };
    player->ShowSequence(
        Tour("media", step("/m/..%2F..%2Fx.png?sig=1") + "," + step("/a/pic.png") + "," + step("/b/pic.png")),
        Request());
    // An entry stays blank until its file has arrived. An empty list would pass this wait too; the
    // count of three distinct paths below rules that out.
    ASSERT_TRUE(Pump([&] {
        const auto& paths = player->CachedMediaPaths();
        return std::all_of(paths.begin(), paths.end(), [](const QString& p) { return !p.isEmpty(); });
    }));
    // Both sides are compared in canonical form: links in the temporary path make no difference,
    // and a path with dots in it is judged by where it really leads.
    const QString cache = QDir(player->_mediaCacheDir).canonicalPath();
    std::set<QString> distinct;
    for (const QString& path : player->CachedMediaPaths()) {
        EXPECT_EQ(QFileInfo(path).canonicalPath(), cache) << path.toStdString();
        distinct.insert(path);
    }
    EXPECT_EQ(distinct.size(), 3u);
    // As many files as distinct paths: "/a/pic.png" and "/b/pic.png" did not overwrite each other.
    EXPECT_EQ(FilesInCache().size(), 3);
    // The first address decodes to "../../x.png"; no such file may turn up in the data folder.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("x.png")));
    player->Close();
    EXPECT_TRUE(FilesInCache().isEmpty()) << "a close empties the folder";
}

TEST_F(TourMediaTest, AFailedDownloadShowsTheStepWithoutItsMedia)
{
    service.SetReply(RouteKey::Exact("GET", "/m/gone.png"), FakeReply::Text("No such file", 404));
    const std::string step = R"({"Type":"popup","MediaType":"image","MediaURL":")" + Url("/m/gone.png") + R"("})";
    player->ShowSequence(Tour("gone", step), Request());
    // Waits for the popup to be filled first, so that the loaded flag polled next is about this
    // step.
    ASSERT_TRUE(PopupInits(1));
    ASSERT_TRUE(StepUntil([&] { return popup->IsMediaLoaded(); }, 5));
    EXPECT_FALSE(popup->view._mediaContainer->isVisibleTo(popup->view._root));
    EXPECT_TRUE(toasts.empty()) << "media downloads show no toast";
    // A failed download has to be counted off like a finished one, or the number of running calls
    // would never return to zero.
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}
