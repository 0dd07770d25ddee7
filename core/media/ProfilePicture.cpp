/*
 * Lets a user pick a picture, and shows one scaled to fill a masked frame. BrowseImages announces
 * the chosen path and bytes through OnImageSelected without displaying them; display takes a
 * separate SetImage call. SetImage loads through the HTTP client, and a good reply goes to Show,
 * which fits the picture to the sizes recorded in Start.
 */
#include "core/media/ProfilePicture.h"

#include "engine/core/EngineObject.h"

#include <QDebug>
#include <QFileInfo>
#include <QPixmap>
#include <QUrl>

void ProfilePicture::Start()
{
    if (Button) Button->onClick.AddListener([this] { BrowseImages(); });
    else qWarning("Button is not set");
    // Show resizes this widget, so the frame size is taken once here; later pictures are fitted to
    // it and not to the previous picture.
    if (Image) defaultSize = Image->size();
    else qWarning("Image is not set");
    if (HeaderProfilePic) defaultSizeHeaderPic = HeaderProfilePic->size();
    else qWarning("HeaderProfilePic is not set");
}

void ProfilePicture::BrowseImages()
{
    const std::optional<QString> path = ImageUpload::GetImageFromGallery();
    if (!path) return;
    OnImageSelected.Invoke(*path, ImageUpload::GetBytesFromPath(*path).value_or(QByteArray()));
}

QSize ProfilePicture::FittedSize(const QSize& picture, const QSize& frame)
{
    if (picture.width() <= 0 || picture.height() <= 0) return frame;
    // A 400x200 picture in a 100x100 frame scales by 100/200 = 0.5 to 200x100, leaving the excess
    // width to the mask.
    const double scale = picture.width() < picture.height() ? double(frame.width()) / picture.width()
                                                            : double(frame.height()) / picture.height();
    return QSize(qRound(picture.width() * scale), qRound(picture.height() * scale));
}

void ProfilePicture::SetImage(const QString& path)
{
    if (Mask) Engine::SetActive(Mask, true);
    // A local path becomes a file address; a web address stays as it is.
    const QUrl parsed(path);
    // The scheme must be longer than one letter because a Windows path such as C:/a.png parses
    // with the drive letter as its scheme.
    const QUrl address = parsed.scheme().size() > 1 ? parsed : QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (!_http) _http = std::make_unique<HttpClient>();
    HttpRequest request;
    request.url = address;
    request.download = HttpDownload::Image;
    // With this as its context: the request ends with this component, unanswered.
    _http->Send(request, this, [this](const HttpReply& reply) {
        if (!reply.Ok() || reply.image.isNull()) {
            qCritical().noquote() << (reply.errorText.isEmpty() ? QStringLiteral("The picture could not be read")
                                                                : reply.errorText);
            return;
        }
        Show(reply.image);
    });
}

void ProfilePicture::Show(const QImage& picture)
{
    const QPixmap pixmap = QPixmap::fromImage(picture);
    if (Image) {
        const QSize size = FittedSize(picture.size(), defaultSize);
        Image->SetSprite(pixmap);
        Image->resize(size);
        // The overhang is split evenly: 200 wide in a parent 100 wide gives x = -50.
        if (Image->parentWidget())
            Image->move((Image->parentWidget()->width() - size.width()) / 2,
                        (Image->parentWidget()->height() - size.height()) / 2);
    }
    if (HeaderProfilePic) {
        const QSize size = FittedSize(picture.size(), defaultSizeHeaderPic);
        HeaderProfilePic->SetSprite(pixmap);
        HeaderProfilePic->resize(size);
        if (QWidget* parent = HeaderProfilePic->parentWidget()) Engine::SetActive(parent, true);
    }
}
