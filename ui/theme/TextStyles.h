#pragma once
// Typed text styles with named instances: a screen picks one instead of a size and a colour.
#include "ui/theme/ThemePalette.h"

#include <QColor>

struct TextStyle {
    int pixelSize = 14;
    QColor color = Palette::Text();
    bool bold = false;
    bool wordWrap = false;

    // A variant of a named style (the same size in another colour, say).
    TextStyle WithColor(const QColor& c) const
    {
        TextStyle s = *this;
        s.color = c;
        return s;
    }
    TextStyle WithBold(bool on = true) const
    {
        TextStyle s = *this;
        s.bold = on;
        return s;
    }
    TextStyle WithWrap(bool on = true) const
    {
        TextStyle s = *this;
        s.wordWrap = on;
        return s;
    }
};

namespace TextStyles {
const TextStyle& Display();        // a figure: 30, bold
const TextStyle& Heading();        // a screen's title: 26, bold
const TextStyle& Title();          // a bar's product name: 17, bold
const TextStyle& PopupTitle();     // a notice's title: 18, bold
const TextStyle& SectionTitle();   // a card's heading: 16, bold
const TextStyle& Subtitle();       // a page name beside the title: 15, muted
const TextStyle& Message();        // a confirmation's question: 15, wraps
const TextStyle& Body();           // 14
const TextStyle& BodyStrong();     // 14, bold
const TextStyle& BodyMuted();      // 14, muted
const TextStyle& Label();          // a field's label: 13, bold
const TextStyle& Small();          // 13, muted
const TextStyle& Caption();        // 12, muted
const TextStyle& CaptionStrong();  // a tile's caption: 12, bold, muted
const TextStyle& Badge();          // 11, bold, accent
const TextStyle& Link();           // 14, bold, accent
const TextStyle& Error();          // 13, bold, danger, wraps
// On the accent gradient.
const TextStyle& HeroName();      // 28, bold
const TextStyle& HeroBody();      // 14
const TextStyle& HeroCaption();   // 12
const TextStyle& HeroFact();      // 15, bold
const TextStyle& HeroInitials();  // 30, bold
}
