/*
 * Supplies the shared building blocks of the slots: their widget layout, the switch between full
 * and empty background, and the collapse arrow. The builder functions bind the created widgets
 * into the caller's pointers, which must outlive the build; ShowLook later works on the bound
 * background image.
 */
#include "programs/editor/SlotView.h"

#include "ui/builder/Builder.h"
#include "ui/theme/ProgramPalette.h"
#include "ui/theme/UiIcons.h"

namespace ProgramManager {

void SlotView::ShowLook(bool full, const QColor& color) const
{
    // Recorded before the image check, so ShowsFull answers correctly even without a background
    // image. The field is mutable because slots hold their view as const.
    _full = full;
    if (!_slotImage) return;
    if (full) {
        _slotImage->SetColor(color);
        // Removes the rim that an earlier empty look may have left.
        _slotImage->SetBorder(QColor(), 0);
        return;
    }
    // The fill is a faint copy while the rim keeps the given colour: 0.18 sets the fill's alpha to
    // about 46 of 255, whatever alpha the colour had.
    QColor veil = color;
    veil.setAlphaF(0.18f);
    _slotImage->SetColor(veil);
    _slotImage->SetBorder(color, Radius::S - 1);
}

Builder::Item CollapseArrow(QPointer<Button>& button, QPointer<Image>& arrow, const QString& name)
{
    using namespace Builder;
    return Stack{PushButton({}, ButtonStyles::Ghost()).Name(name).FixedSize(IconSize::L, IconSize::L).Bind(button),
                 Picture()
                     .FixedSize(IconSize::XS, IconSize::XS)
                     .Align(Qt::AlignCenter)
                     .With([](Image* image) {
                         // The arrow lies over the button, so it must let the mouse through or it
                         // would swallow the clicks meant for collapsing.
                         image->SetSvg(UiIcons::Path(QStringLiteral("chevron-right")));
                         image->SetRaycastTarget(false);
                         image->setAttribute(Qt::WA_TransparentForMouseEvents);
                     })
                     .Bind(arrow)};
}

Builder::Item SlotItem(SlotView& v, const QString& name, std::function<void(QWidget*)> attach)
{
    using namespace Builder;
    // The hover mark is the top layer and starts hidden; like the arrow, it is no raycast target.
    // The component made by attach copies the view, so attach has to run after the widgets are
    // bound.
    return Stack{Picture().Radius(Radius::M).Bind(v._slotImage),
                 Row{Text({}, TextStyles::BodyStrong()).Truncate().Name("Title").Bind(v._textUI),
                     Text({}, TextStyles::Small()).Name("EmptyText").Bind(v._emptyText),
                     Spacer(),
                     PushButton(QStringLiteral("\u2715"), ButtonStyles::Ghost())
                         .Name("RemoveButton")
                         .FixedHeight(Sizes::ToggleHeight - Space::S)
                         .Bind(v._removeButton)}
                     .Margins(Space::M, Space::XS, Space::XS, Space::XS)
                     .Spacing(Space::S),
                 Picture()
                     .Color(Palette::DropHover())
                     .Radius(Radius::M)
                     .Name("HoverImage")
                     .With([](Image* hover) { hover->SetRaycastTarget(false); })
                     .Visible(false)
                     .Bind(v._hoverImage)}
        .Name(name)
        .MinimumHeight(Sizes::ToggleHeight + Space::S)
        .With([attach = std::move(attach)](QWidget* w) { attach(w); });
}

}  // namespace ProgramManager
