/*
 * Returns the mark as SVG text held in the program, so no image file has to be found at run time.
 */
#include "ui/theme/BrandMark.h"

QByteArray BrandMark::Svg()
{
    // The svg delimiter is needed: the gradient reference in the markup contains a bracket
    // followed by a quote, which would end a plain raw string.
    return QByteArray(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#3B7BF2"/><stop offset="1" stop-color="#6A4CE0"/></linearGradient></defs>
<rect x="2" y="2" width="60" height="60" rx="16" fill="url(#g)"/>
<path d="M18 24 L32 16 L46 24 L46 40 L32 48 L18 40 Z" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="2"/>
<path d="M18 24 L32 32 L46 24 M32 32 L32 48" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>
<circle cx="26" cy="30" r="4.5" fill="#ffffff"/><circle cx="38" cy="36" r="4.5" fill="#FFD166"/>
<circle cx="33" cy="24" r="3.5" fill="#ffffff" fill-opacity="0.8"/></svg>)svg");
}
