#pragma once
// The larger field and button sizes of prominent forms (the sign-in card), next to the
// primitives' default styles.
#include "engine/widgets/Styles.h"

namespace FieldStyles {
const FieldStyle& Large();  // 42 high, radius 8, 15 px text
}

namespace ButtonStyles {
const ButtonStyle& PrimaryLarge();    // 46 high, 15 px caption
const ButtonStyle& SecondaryLarge();  // 42 high, beside a large field
}
