#include "ui/popups/PopupConfirmView.h"

#include "ui/theme/ThemePalette.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Styles.h"
#include "ui/popups/PopupCard.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupScrollScaler.h"
#include "ui/theme/UiIcons.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PopupConfirm* PopupConfirmView::Create(QWidget* overlay, const QString& name)
{
    PopupCard* card = nullptr;
    QWidget* root = PopupFrame::Root(overlay, name, 440, &card);
    auto* fade = root->findChild<Image*>(QStringLiteral("BackgroundFade"), Qt::FindDirectChildrenOnly);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(28, 28, 28, 24);
    column->setSpacing(16);

    auto* icon = new Image(card);
    icon->setObjectName(QStringLiteral("Icon"));
    icon->SetSvg(UiIcons::Path(QStringLiteral("alert")));
    icon->SetPreserveAspect(true);
    icon->setFixedSize(44, 44);
    column->addWidget(icon, 0, Qt::AlignHCenter);

    auto* scroll = new ScrollView(card);
    scroll->setObjectName(QStringLiteral("InfoScroll"));
    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    auto* info = new Label(QString(), content);
    info->setObjectName(QStringLiteral("InfoText"));
    info->SetWordWrap(true);
    info->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    info->SetColor(Palette::Text());
    info->SetFontPixelSize(15);
    contentColumn->addWidget(info);
    scroll->SetContent(content);
    scroll->setFixedHeight(0);
    column->addWidget(scroll);

    auto* loader = new Label(QStringLiteral("Please wait\u2026"), card);
    loader->setObjectName(QStringLiteral("Loader"));
    loader->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    loader->SetColor(Palette::TextMuted());
    loader->hide();
    column->addWidget(loader);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto* cancel = new Button(QStringLiteral("CANCEL"), card);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->SetStyle(ButtonStyles::Secondary());
    auto* submit = new Button(QStringLiteral("YES"), card);
    submit->setObjectName(QStringLiteral("SubmitButton"));
    submit->SetStyle(ButtonStyles::Primary());
    for (Button* b : {cancel, submit}) {
        b->setMinimumWidth(120);
        buttons->addWidget(b, 1);
    }
    column->addSpacing(4);
    column->addLayout(buttons);

    auto* scaler = Engine::AddComponent<PopupScrollScaler>(root);
    scaler->_popupTransform = card;
    scaler->_scrollRects = {scroll};
    scaler->_popupMinPadding = 40;
    scaler->_minScrollHeight = 24;

    auto* popup = Engine::AddComponent<PopupConfirm>(root);
    popup->Icon = icon;
    popup->InfoText = info;
    popup->Loader = loader;
    popup->BackgroundFade = fade;
    popup->SubmitButton = submit;
    popup->CancelButton = cancel;
    popup->CancelBtn = cancel;
    popup->PopupParent = overlay;
    popup->_popupScrollScaler = scaler;
    return popup;
}
