/*
 * Builds the read-only popup, fits its scroll area to the card and moves the finished view into
 * the controller. The labels start empty and get their texts at each opening.
 */
#include "ui/popups/PopupDetailsView.h"

#include "ui/builder/Popup.h"
#include "ui/popups/PopupDetails.h"
#include "ui/popups/PopupScrollScaler.h"

PopupDetails* PopupDetailsView::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupDetailsView v;
    QPointer<ScrollView> scroll;
    // The frame's own title stays empty because the header is a bound label that ShowPopup can
    // change. Only the description sits in the scroll area, so header and body title stay in view
    // while it scrolls.
    v.frame = Popup(QString(),
                    {Text({}, TextStyles::PopupTitle()).Name(QStringLiteral("HeaderTitle")).Bind(v._headerTitle),
                     Text({}, TextStyles::SectionTitle().WithWrap()).Name(QStringLiteral("BodyTitle")).Bind(v._bodyTitle),
                     Scroll{Text({}, TextStyles::Body().WithWrap())
                                .Name(QStringLiteral("BodyDescription"))
                                .TextAlign(Qt::AlignLeft | Qt::AlignTop)
                                .Bind(v._bodyDescription)}
                         .Margins(Insets::None)
                         .Name(QStringLiteral("BodyScroll"))
                         .FixedHeight(0)
                         .Bind(scroll)},
                    {PushButton(QStringLiteral("CLOSE"), ButtonStyles::Primary()).Name(QStringLiteral("SubmitButton")).Submits()})
                  .Name(QStringLiteral("PopupDetails"))
                  .Width(PopupWidth::L)
                  .ActionMinimumWidth(Sizes::ActionWidthWide)
                  .Make(overlay);
    // Has to be in the frame before the controller is made, since PopupManager is constructed from
    // that frame.
    v.frame.scaler = PopupScrollScaler::FitCard(v.frame, scroll, Sizes::ScrollMinimumShort);
    // Read before v is given away in the next call.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupDetails>(root, std::move(v));
}
