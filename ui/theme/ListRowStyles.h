#pragma once
// Rows of pick lists drawn by their own hover styling (HoverStyling): a soft fill behind the
// caption that shows on hover and on a forced (opened) row, and a caption that greys out on
// a disabled (already picked) row. The row's button only takes the click.
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Styles.h"

namespace ButtonStyles {
const ButtonStyle& ListRow();  // draws nothing but the focus ring
}

namespace ListRowColors {
QColor Fill();           // the fill's colour; the styling tints it in and out
ColorBlock FillTints();  // hidden at rest and disabled, shown on hover and when forced
ColorBlock CaptionTints();
}
