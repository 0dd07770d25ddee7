/*
 * Makes a fixed-size ghost button without text and lays a tinted, centred icon over it as a child
 * widget.
 */
#include "onboarding/TourIconButton.h"

#include "engine/widgets/Image.h"
#include "ui/theme/UiIcons.h"

Builder::PushButton TourIconButton(const QString& name, const QString& icon, QPointer<Button>& slot)
{
    using namespace Builder;
    PushButton button(QString(), ButtonStyles::Ghost());
    // The icon name is captured by value, since the callback may run after this function has
    // returned.
    button.Name(name)
        .FixedSize(IconSize::L, IconSize::L)
        .With([icon](::Button* b) {
            // The icon goes and comes with its button.
            auto* glyph = new Image(b);
            glyph->SetSvg(UiIcons::Path(icon));
            glyph->SetColor(Palette::Text());  // the icons are drawn white, to be tinted
            glyph->SetPreserveAspect(true);
            // Half the size difference on each side centres the icon; no layout is needed because
            // the button's size is fixed.
            const int inset = (IconSize::L - IconSize::XS) / 2;
            glyph->setGeometry(inset, inset, IconSize::XS, IconSize::XS);
            // Lets clicks on the icon reach the button beneath.
            glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        })
        .Bind(slot);
    return button;
}
