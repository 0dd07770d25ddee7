/*
 * Checks how a reply is decoded according to the download kind named in the request. The tests
 * serve a canned reply and then look at the field that the kind fills: text, image or
 * fileExtension. Raw bytes stay available in body for images and audio, and decoding can turn a
 * reply with status 200 into a failure.
 */
#include "tests/engine/net/HttpClientFixture.h"

#include <QBuffer>
#include <QImage>

namespace {
// Encodes the picture in memory, so the test needs no image file on disk. Callers pass unequal
// sides, such as 7 by 3, so that swapped dimensions would be noticed.
QByteArray PngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}

TEST_F(HttpClientFixture, TextDownloadDecodesUtf8)
{
    // The literal is split before the "e" because a hex escape takes as many hex digits as follow:
    // "\x9Fe" would be read as one escape.
    service.SetReply(RouteKey::Exact("GET", "/terms.txt"), FakeReply::Text("Gr\xC3\xBC\xC3\x9F"
                                                                           "e \xE2\x82\xAC"));
    const auto reply = SendAndWait(HttpRequest::Get(Url("/terms.txt"), HttpDownload::Text));
    ASSERT_TRUE(reply && reply->Ok());
    EXPECT_EQ(reply->text, QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                             "e \xE2\x82\xAC"));
}

TEST_F(HttpClientFixture, ImageDownloadDecodesTheImage)
{
    const QByteArray png = PngBytes(7, 3);
    service.SetReply(RouteKey::Exact("GET", "/logo.png"), FakeReply{200, "image/png", png.toStdString(), {}});
    const auto reply = SendAndWait(HttpRequest::Get(Url("/logo.png"), HttpDownload::Image));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Ok()) << qPrintable(reply->errorText);
    EXPECT_EQ(reply->image.size(), QSize(7, 3));
    EXPECT_EQ(reply->body, png);
}

TEST_F(HttpClientFixture, ImageThatDoesNotDecodeIsAFailure)
{
    service.SetReply(RouteKey::Exact("GET", "/logo.png"), FakeReply{200, "image/png", "not a picture", {}});
    const auto reply = SendAndWait(HttpRequest::Get(Url("/logo.png"), HttpDownload::Image));
    ASSERT_TRUE(reply);
    // The status stays 200 because the transfer itself worked; the failure shows in Ok() and
    // errorText.
    EXPECT_EQ(reply->statusCode, 200);
    EXPECT_FALSE(reply->Ok());
    EXPECT_TRUE(reply->image.isNull());
    EXPECT_FALSE(reply->errorText.isEmpty());
}

TEST_F(HttpClientFixture, AudioDownloadGivesBytesContentTypeAndExtension)
{
    // Ten bytes with an explicit length, since two of them are zero and would otherwise end the
    // string early.
    const std::string clip("ID3\x03\0\0clip", 10);
    service.SetReply(RouteKey::Prefix("GET", "/media/"), FakeReply{200, "audio/mpeg", clip, {}});
    const auto reply = SendAndWait(HttpRequest::Get(Url("/media/Beep.MP3?X-Signature=a.b"), HttpDownload::Audio));
    ASSERT_TRUE(reply && reply->Ok());
    EXPECT_EQ(reply->body.toStdString(), clip);
    EXPECT_EQ(reply->contentType, "audio/mpeg");
    // The extension comes from the URL's path, in lower case with its dot: "Beep.MP3" gives
    // ".mp3", and the dot in the query's "a.b" plays no part.
    EXPECT_EQ(reply->fileExtension, ".mp3");

    const auto bare = SendAndWait(HttpRequest::Get(Url("/media/stream"), HttpDownload::Audio));
    ASSERT_TRUE(bare);
    // "stream" has no dot, so the result is empty; it is not made up from the audio/mpeg content
    // type.
    EXPECT_EQ(bare->fileExtension, "");
}
