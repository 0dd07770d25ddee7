/*
 * Builds the named text styles from palette colours. Each function keeps its style in a local
 * static, made on the first call and handed out by const reference, so callers share one instance
 * and can hold the reference until the program exits. The palette is read once, at that first
 * call. A caller that needs a variant uses the With methods, which change a copy and leave the
 * shared style alone.
 */
#include "ui/theme/TextStyles.h"

namespace {
// The flags come in the order bold, wrap, so a style that wraps in regular weight must pass both,
// as Message does with false, true.
TextStyle Make(int px, QColor color, bool bold = false, bool wrap = false) { return TextStyle{px, color, bold, wrap}; }
}

namespace TextStyles {
const TextStyle& Display()
{
    static const TextStyle s = Make(30, Palette::Text(), true);
    return s;
}
const TextStyle& Heading()
{
    static const TextStyle s = Make(26, Palette::Text(), true);
    return s;
}
const TextStyle& Title()
{
    static const TextStyle s = Make(17, Palette::Text(), true);
    return s;
}
const TextStyle& PopupTitle()
{
    static const TextStyle s = Make(18, Palette::Text(), true);
    return s;
}
const TextStyle& SectionTitle()
{
    static const TextStyle s = Make(16, Palette::Text(), true);
    return s;
}
const TextStyle& Subtitle()
{
    static const TextStyle s = Make(15, Palette::TextMuted());
    return s;
}
const TextStyle& Message()
{
    static const TextStyle s = Make(15, Palette::Text(), false, true);
    return s;
}
const TextStyle& Body()
{
    static const TextStyle s = Make(14, Palette::Text());
    return s;
}
const TextStyle& BodyStrong()
{
    static const TextStyle s = Make(14, Palette::Text(), true);
    return s;
}
const TextStyle& BodyMuted()
{
    static const TextStyle s = Make(14, Palette::TextMuted());
    return s;
}
const TextStyle& Label()
{
    static const TextStyle s = Make(13, Palette::Text(), true);
    return s;
}
const TextStyle& Small()
{
    static const TextStyle s = Make(13, Palette::TextMuted());
    return s;
}
const TextStyle& Caption()
{
    static const TextStyle s = Make(12, Palette::TextMuted());
    return s;
}
const TextStyle& CaptionStrong()
{
    static const TextStyle s = Make(12, Palette::TextMuted(), true);
    return s;
}
const TextStyle& Badge()
{
    static const TextStyle s = Make(11, Palette::Accent(), true);
    return s;
}
const TextStyle& Link()
{
    static const TextStyle s = Make(14, Palette::Accent(), true);
    return s;
}
const TextStyle& Error()
{
    static const TextStyle s = Make(13, Palette::Danger(), true, true);
    return s;
}
const TextStyle& HeroName()
{
    static const TextStyle s = Make(28, Palette::OnAccent(), true);
    return s;
}
const TextStyle& HeroBody()
{
    // White at alpha 200 of 255, about 78 percent, so a little of the gradient shows through the
    // text.
    static const TextStyle s = Make(14, Palette::OnAccentSoft());
    return s;
}
const TextStyle& HeroCaption()
{
    // Fainter than HeroBody: alpha 170 of 255, about 67 percent.
    static const TextStyle s = Make(12, Palette::OnAccentMuted());
    return s;
}
const TextStyle& HeroFact()
{
    static const TextStyle s = Make(15, Palette::OnAccent(), true);
    return s;
}
const TextStyle& HeroInitials()
{
    static const TextStyle s = Make(30, Palette::OnAccent(), true);
    return s;
}
}
