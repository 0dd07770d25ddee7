/*
 * Each larger style is a copy of a default with a few values changed, made on the first call and
 * then kept.
 */
#include "ui/theme/FormStyles.h"

const FieldStyle& FieldStyles::Large()
{
    static const FieldStyle s = [] {
        // A copy, so the shared default keeps its own sizes.
        FieldStyle f = Styles::Field();
        f.height = 42;
        f.radius = 8;
        f.fontPixelSize = 15;
        return f;
    }();
    return s;
}

const ButtonStyle& ButtonStyles::PrimaryLarge()
{
    static const ButtonStyle s = [] {
        ButtonStyle b = Primary();
        b.height = 46;
        b.fontPixelSize = 15;
        return b;
    }();
    return s;
}

const ButtonStyle& ButtonStyles::SecondaryLarge()
{
    static const ButtonStyle s = [] {
        // The caption size stays that of Secondary.
        ButtonStyle b = Secondary();
        b.height = 42;
        return b;
    }();
    return s;
}
