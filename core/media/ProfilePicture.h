#pragma once
// A picture in a masked frame for the profile and organisation forms: the button opens the
// chooser, a chosen picture is announced, and SetImage shows a picture so that its shorter
// side fills the frame (the mask crops the rest). An optional second picture in the page
// header follows it.
#include "core/media/ImageUpload.h"
#include "engine/core/Behaviour.h"
#include "engine/net/HttpClient.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/Image.h"

#include <QPointer>
#include <QSize>

#include <memory>

class ProfilePicture : public Behaviour {
    Q_OBJECT
public:
    QPointer<QWidget> Frame;
    QPointer<::Button> Button;
    QPointer<QWidget> Mask;
    QPointer<::Image> Image;
    QPointer<::ImageUpload> ImageUpload;
    QPointer<::Image> HeaderProfilePic;
    Event<const QString&, const QByteArray&> OnImageSelected;
    QSize defaultSize;
    QSize defaultSizeHeaderPic;

    void SetImage(const QString& path);
    void BrowseImages();

    // The size a picture takes in a frame of `frame`: the shorter side fills it.
    static QSize FittedSize(const QSize& picture, const QSize& frame);

protected:
    void Start() override;

private:
    void Show(const QImage& picture);
    std::unique_ptr<HttpClient> _http;
};
