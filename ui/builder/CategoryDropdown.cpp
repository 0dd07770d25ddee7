/*
 * Builds the dropdown's control, its floating panel and one collapsible section per
 * CategorySection, then hands the made widgets to the components that run them. The factory keeps
 * a fixed order: fill the control, make the panel on its layer, which sets the bound pointers, and
 * only then pass those pointers to DropdownCategory and its DropdownCategorySection parts. No
 * record rows are made here; each section only gets a template for them.
 */
#include "ui/builder/CategoryDropdown.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "ui/builder/Builder.h"
#include "ui/dropdowns/DisableOnOutsideClick.h"
#include "ui/theme/ListRowStyles.h"
#include "ui/theme/UiIcons.h"

#include <QObject>

namespace Builder {
namespace {
// Only describes the picture; `slot` is filled when the tree is built, so it must live until then.
Item Arrow(const CategoryDropdownStyle& style, QPointer<::Image>& slot)
{
    return Picture()
        .FixedSize(IconSize::XS, IconSize::XS)
        .With([color = style.arrow](::Image* image) {
            // Turned a quarter by the dropdown: pointing down while closed, up while open.
            image->SetSvg(UiIcons::Path(QStringLiteral("chevron-left")));
            image->SetColor(color);
            image->SetRotation(90);  // closed
            image->SetRaycastTarget(false);
        })
        .Bind(slot);
}

// One record's row: its name, the checkmark of the chosen one, the line under it and the
// button over all of it (DropdownCategorySectionItem finds them).
ListContainer::RowFactory RowTemplate(const CategoryDropdownStyle& style)
{
    // The factory is called after this function has returned, hence the copy of the style. The
    // button comes last in the Stack so that it lies over the whole row. The row's parts are found
    // by their object names, so renaming one here breaks the lookup.
    return [style](QWidget* parent) -> QWidget* {
        return Stack{Row{Text({}, style.row).Truncate().Stretch(1),
                         Picture()
                             .FixedSize(IconSize::XS, IconSize::XS)
                             .Name(QStringLiteral("Checkmark"))
                             .Visible(false)
                             .With([color = style.check](::Image* image) {
                                 image->SetSvg(UiIcons::Path(QStringLiteral("success")));
                                 image->SetColor(color);
                                 image->SetRaycastTarget(false);
                             })}
                         .Spacing(Space::S)
                         .Margins(Space::M, 0, Space::S, 0),
                     Divider(SurfaceStyles::RowRule())
                         .FixedHeight(Sizes::Rule)
                         .Align(Qt::AlignBottom)
                         .Name(QStringLiteral("Line")),
                     PushButton(QString(), ButtonStyles::ListRow()).Name(QStringLiteral("SelectButton"))}
            .FixedHeight(style.rowHeight)
            .Make(parent);
    };
}

// The widgets of one section, carried from the build to the wiring. The items hold the addresses
// of these pointers, so an instance must not move before the panel is made.
struct SectionParts {
    QPointer<QWidget> host, rows;
    QPointer<ScrollView> clip;
    QPointer<Label> title;
    QPointer<::Image> arrow;
    QPointer<::Button> heading;
};

// A heading over a scroll area. The empty inner Column is bound, which makes it a real widget that
// later serves as the section's content; binding the outer one gives the section a host with a
// layout.
Item Section(const CategoryDropdownStyle& style, const CategorySection& section, SectionParts& parts)
{
    return Column{Stack{Row{Text(section.title, style.heading).Bind(parts.title), Spacer(), Arrow(style, parts.arrow)}
                            .Margins(Space::S, 0, Space::S, 0),
                        PushButton(QString(), ButtonStyles::ListRow())
                            .Name(QStringLiteral("Section_") + section.category)
                            .Bind(parts.heading)}
                      .FixedHeight(style.headingHeight),
                  Scroll{Column{}.Spacing(0).Margins(0).Bind(parts.rows)}.Spacing(0).Margins(0).Bind(parts.clip)}
        .Spacing(0)
        .Margins(0)
        .Bind(parts.host);
}
}

CategoryDropdown::CategoryDropdown(std::vector<CategorySection> sections, const QString& placeholder,
                                   const CategoryDropdownStyle& style)
{
    SetFactory([sections = std::move(sections), placeholder, style](QWidget* parent) -> QWidget* {
        auto* control = new QWidget(parent);
        // Bound by address in the tree below, which is filled before this factory returns, so
        // locals will do.
        QPointer<Label> chosen, hint;
        QPointer<::Image> arrow;
        QPointer<::Button> open;
        Stack{Card(style.field, {Row{Stack{Text(placeholder, style.placeholder).Truncate().Bind(hint),
                                           Text({}, style.chosen).Truncate().Visible(false).Bind(chosen)}
                                         .Stretch(1),
                                     Arrow(style, arrow)}
                                     .Spacing(Space::S)
                                     .Margins(style.textInset, 0, Space::S, 0)}),
              PushButton(QString(), ButtonStyles::ListRow()).Name(QStringLiteral("OpenButton")).Bind(open)}
            .Margins(style.inset)
            .Fill(control);
        control->setFixedHeight(style.height);

        // The panel floats on a canvas of its own over the window and goes with the control.
        auto* layer = new Canvas(parent ? parent->window() : nullptr, style.panelOrder);
        layer->setObjectName(QStringLiteral("CategoryDropdownLayer"));
        // The layer is made for the window, not the control, so Qt would not delete it along with
        // the control.
        QObject::connect(control, &QObject::destroyed, layer, &QObject::deleteLater);
        // Sized once, before Section takes addresses into it; growing it later would leave the
        // Bind targets dangling.
        std::vector<SectionParts> parts(sections.size());
        std::vector<Item> sectionItems;
        for (std::size_t i = 0; i < sections.size(); ++i) sectionItems.push_back(Section(style, sections[i], parts[i]));
        QPointer<QWidget> panel;
        // Make, not Fill: the layer gets no layout from here, so the panel is not stretched over
        // it.
        Card(style.panel, {Column(std::move(sectionItems)).Spacing(Sizes::Rule).Margins(0)})
            .Margins(style.panelPadding)
            .Name(QStringLiteral("CategoryDropdownPanel"))
            .Bind(panel)
            .Make(layer);
        // Closed before the layer is shown, so the panel does not flash up.
        Engine::SetActive(panel, false);
        layer->show();
        Engine::AddComponent<DisableOnOutsideClick>(panel);

        auto* dropdown = Engine::AddComponent<DropdownCategory>(control);
        dropdown->_label = chosen;
        dropdown->_placeholder = hint;
        dropdown->_toggleButton = open;
        dropdown->_arrow = arrow;
        dropdown->_sectionCanvasGroup = panel;
        dropdown->SectionExpandHeight = float(style.expandHeight);
        dropdown->SectionExpandColor = style.expandedHeading;
        dropdown->SectionCollapseColor = style.collapsedHeading;
        // parts[i] belongs to sections[i]; its pointers are set, as Make has already run.
        for (std::size_t i = 0; i < sections.size(); ++i) {
            SectionParts& p = parts[i];
            auto* section = Engine::AddComponent<DropdownCategorySection>(p.host);
            section->Category = sections[i].category;
            section->_title = p.title;
            section->_toggleButton = p.heading;
            section->_arrow = p.arrow;
            section->_content = p.rows;
            section->_contentLayoutElement = p.clip;
            section->_layoutGroup = p.host->layout();
            section->_rowTemplate = RowTemplate(style);
            p.title->SetColor(style.collapsedHeading);
            Engine::SetActive(p.host, false);  // until records come
            dropdown->_sections.emplace_back(section);
        }
        return control;
    });
}

// Looks up the component rather than the widget, which works because the setup runs after the
// factory has added it. This Bind would hide the base one, so the header brings that back with a
// using.
CategoryDropdown& CategoryDropdown::Bind(QPointer<DropdownCategory>& slot)
{
    QPointer<DropdownCategory>* target = &slot;
    return With([target](QWidget* control) { *target = Engine::GetComponent<DropdownCategory>(control); });
}

}
