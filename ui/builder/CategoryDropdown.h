#pragma once
// The builder item of a category dropdown (DropdownCategory): a control drawn like a field
// that shows the chosen name or the placeholder, and a panel of collapsible category
// sections floating over the window (so no scroll view or popup clips it), each section's
// rows windowed. The sections are fixed here; the caller files records into them by their
// category text (SetItems) and reads SelectedIndex:
//
//   CategoryDropdown({{"core", "Core"}, {"baseline", "Baseline"}}, QStringLiteral("Select a program"))
//       .Name("ProgramDropdown")
//       .Bind(view.program),          // QPointer<DropdownCategory>; the control via Bind(QPointer<QWidget>&)
#include "ui/builder/BuilderItem.h"
#include "ui/dropdowns/DropdownCategory.h"
#include "ui/theme/CategoryDropdownStyles.h"

#include <QString>
#include <vector>

namespace Builder {

struct CategorySection {
    QString category;  // the records' Category text it takes
    QString title;     // its heading
};

class CategoryDropdown : public Modifiers<CategoryDropdown, QWidget> {
public:
    CategoryDropdown(std::vector<CategorySection> sections, const QString& placeholder,
                     const CategoryDropdownStyle& style = CategoryDropdownStyles::Form());
    CategoryDropdown& Bind(QPointer<DropdownCategory>& slot);
    using Modifiers<CategoryDropdown, QWidget>::Bind;
};

}
