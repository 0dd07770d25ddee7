#include "training/submission/FailedSessionSubmitView.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Styles.h"
#include "ui/popups/ParentFill.h"
#include "ui/popups/PopupCard.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PopupHandleFailedSessionSubmit* FailedSessionSubmitView::Create(QWidget* overlay)
{
    PopupCard* card = nullptr;
    QWidget* root = PopupFrame::Root(overlay, QStringLiteral("PopupHandleFailedSessionSubmit"), 480, &card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(28, 28, 28, 24);
    column->setSpacing(14);

    auto* icon = new Image(card);
    icon->SetSvg(UiIcons::Path(QStringLiteral("alert")));
    icon->SetPreserveAspect(true);
    icon->SetColor(Palette::IconWarning());
    icon->setFixedSize(44, 44);
    column->addWidget(icon, 0, Qt::AlignHCenter);

    auto* title = new Label(TitleText, card);
    title->setObjectName(QStringLiteral("TitleText"));
    title->SetAlignment(Qt::AlignHCenter);
    title->SetColor(Palette::Text());
    title->SetFontPixelSize(18);
    title->SetBold(true);
    column->addWidget(title);

    auto* info = new Label(InfoText, card);
    info->setObjectName(QStringLiteral("InfoText"));
    info->SetWordWrap(true);
    info->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    info->SetColor(Palette::TextMuted());
    info->SetFontPixelSize(14);
    column->addWidget(info);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto* keep = new Button(QStringLiteral("KEEP AND SIGN OUT"), card);
    keep->setObjectName(QStringLiteral("CacheSessionButton"));
    keep->SetStyle(ButtonStyles::Secondary());
    auto* retry = new Button(QStringLiteral("TRY AGAIN"), card);
    retry->setObjectName(QStringLiteral("SubmitButton"));
    retry->SetStyle(ButtonStyles::Primary());
    for (Button* b : {keep, retry}) {
        b->setMinimumWidth(150);
        buttons->addWidget(b, 1);
    }
    column->addSpacing(4);
    column->addLayout(buttons);

    auto* popup = Engine::AddComponent<PopupHandleFailedSessionSubmit>(root);
    popup->SubmitButton = retry;
    popup->_cacheSessionBtn = keep;
    popup->PopupParent = overlay;
    return popup;
}
