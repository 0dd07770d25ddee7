/*
 * Lays out one members section: a toolbar, a row of selection actions, a card with the table
 * header and an empty rows area, and a place for the pager. Build describes the widgets and binds
 * them to fields of MembersSectionView, but connects no behaviour, so the buttons do nothing until
 * other code attaches to those fields. Header makes one cell per column and lets the column's keys
 * decide whether it sorts or filters. Header cells and row cells both get their width from Sized,
 * which keeps them aligned.
 */
#include "admin/members/MembersSectionView.h"

#include "ui/theme/MemberTableMetrics.h"
#include "ui/theme/TablePalette.h"
#include "ui/theme/UiIcons.h"

using namespace Builder;

namespace {
// The sort button is stacked over the caption and the filter button over the arrow, so each covers
// what it acts on. An empty sortKey hides the sort button, which then takes its name from the
// title: a column titled Name gives Sort_Name. An empty filterKey hides the arrow's whole stack.
Item Header(MemberHeaderView& h, const MemberColumn& column)
{
    // The caption and, for a filtered column, its arrow; the whole caption sorts.
    Row header{Stack{Text(column.title, TextStyles::CaptionStrong()).Bind(h.caption),
                     PushButton(QString(), ButtonStyles::Ghost())
                         .Name(QStringLiteral("Sort_") + (column.sortKey.isEmpty() ? column.title : column.sortKey))
                         .Visible(!column.sortKey.isEmpty())
                         .Bind(h.sort)}
                   .Stretch(1),
               Stack{Picture()
                         .FixedSize(IconSize::XS, IconSize::XS)
                         .With([](::Image* image) {
                             image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
                             image->SetColor(Palette::TextMuted());
                         })
                         .Bind(h.arrow),
                     PushButton(QString(), ButtonStyles::Ghost())
                         .FixedSize(IconSize::S, IconSize::S)
                         .Name(QStringLiteral("Filter_") + column.filterKey)
                         .Bind(h.filter)}
                   .Visible(!column.filterKey.isEmpty())};
    // The bound cell covers caption and arrow together, so showing or hiding it affects the whole
    // column header. Sized comes last because the width applies to both parts.
    header.Spacing(0).Margins(0).Bind(h.cell);
    return MembersSectionView::Sized(header, column);
}
}

Column MembersSectionView::Build(MembersSectionView& v, const QString& name, const std::vector<MemberColumn>& columns,
                               bool canAssign, bool canChooseColumns, const std::vector<SectionAction>& actionBar,
                               const Adding& adding)
{
    // Sized before anything is bound, because Bind refers to the elements in place; growing the
    // vector afterwards could move them.
    v.headers.resize(columns.size());
    std::vector<Item> headerItems;
    // The select-all box stacks its states: an empty box, the Full tick and the smaller Mixed
    // mark, with both marks hidden at first. The marks are bound to no field, so their names are
    // the way to find them and must not change alone. The button comes last, on top, and takes the
    // click whichever mark shows.
    headerItems.push_back(Stack{Picture()
                                    .Color(Palette::Surface())
                                    .Radius(Radius::S)
                                    .With([](::Image* box) { box->SetBorder(Palette::Border(), Sizes::Rule); }),
                                // Ticked like a row's checkbox: a filled box under a light tick.
                                Stack{Picture().Color(Palette::Accent()).Radius(Radius::S),
                                      Picture().With([](::Image* tick) {
                                          tick->SetSvg(UiIcons::Path(QStringLiteral("success")));
                                          tick->SetColor(Palette::TextOnAccent());
                                      })}
                                    .Name("Full")
                                    .Visible(false),
                                Picture()
                                    .Name("Mixed")
                                    .Color(Palette::Accent())
                                    .Radius(Radius::XS)
                                    .FixedSize(MemberTableMetrics::MixedMarkWidth, MemberTableMetrics::MixedMarkHeight)
                                    .Align(Qt::AlignCenter)
                                    .Visible(false),
                                PushButton(QString(), ButtonStyles::Ghost()).Name("SelectAll").Bind(v.selectAllButton)}
                              .FixedSize(MemberTableMetrics::Select, MemberTableMetrics::Select)
                              .Bind(v.selectAll));
    // The select-all box is item 0, so column i sits at item i + 1 and the last column is at the
    // back.
    for (std::size_t i = 0; i < columns.size(); ++i) headerItems.push_back(Header(v.headers[i], columns[i]));
    // The header ends as the rows do, so its cells stay over theirs: the column chooser sits in
    // the header cell over the rows' buttons (the rows' name takes the room left); without it a
    // spacer follows, as it follows the rows' buttons.
    if (canChooseColumns && !columns.empty()) {
        // The check for empty columns matters here: without columns, back() would be the
        // select-all box and the chooser would replace it.
        Row control{Spacer(), Text(QStringLiteral("Columns"), TextStyles::CaptionStrong()),
                    Picture()
                        .FixedSize(IconSize::XS, IconSize::XS)
                        .With([](::Image* image) {
                            image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
                            image->SetColor(Palette::TextMuted());
                            image->SetRaycastTarget(false);
                        })
                        .Bind(v.columnsArrow)};
        // Caption and arrow let the mouse through, so a click anywhere in the cell belongs to the
        // chooser's button.
        control.Spacing(Space::XS).Margins(0).With([](QWidget* w) { w->setAttribute(Qt::WA_TransparentForMouseEvents); });
        // The last column's own header stays at the bottom of the stack, so its bound fields
        // remain valid.
        Stack chooser{headerItems.back(), control,
                      PushButton(QString(), ButtonStyles::Ghost()).Name(name + QStringLiteral("Columns")).Bind(v.columnsButton)};
        // The stack is now the outer item and needs the column's width again. It replaces the last
        // item instead of adding one: eleven columns give twelve items with the chooser, and
        // thirteen with the spacer of the other branch.
        headerItems.back() = Sized(chooser, columns.back());
    } else {
        headerItems.push_back(Spacer());  // the columns keep their widths from the left
    }

    // Names are the section's name plus a suffix, so a section called Users has a field
    // UsersSearch. The loading mark starts hidden, and the spacer pushes the buttons added below
    // to the right edge.
    std::vector<Item> actions{Field(Styles::Field(), QStringLiteral("Search"))
                                  .FixedWidth(MemberTableMetrics::SearchWidth)
                                  .Name(name + QStringLiteral("Search"))
                                  .Bind(v.search),
                              PushButton(QStringLiteral("Clear filters"), ButtonStyles::Ghost())
                                  .Name(name + QStringLiteral("ClearFilters"))
                                  .Bind(v.clearFilters),
                              Picture()
                                  .FixedSize(IconSize::S, IconSize::S)
                                  .Visible(false)
                                  .With([](::Image* image) { image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down"))); })
                                  .Name(name + QStringLiteral("Loading"))
                                  .Bind(v.loading),
                              Spacer()};
    // Export is present in every section; the buttons after it appear from left to right in the
    // order they are pushed.
    actions.push_back(PushButton(QStringLiteral("Export"), ButtonStyles::Secondary())
                                  .Name(name + QStringLiteral("Export"))
                                  .Bind(v.exportButton));
    // Without canAssign the button is never made and v.assignButton isn't bound, so code using it
    // has to allow for null.
    if (canAssign)
        actions.push_back(PushButton(QStringLiteral("Assign programs"), ButtonStyles::Secondary())
                              .Name(name + QStringLiteral("AssignPrograms"))
                              .Bind(v.assignButton));
    // An empty caption means the section has no such button, here and for the add button; their
    // fields then stay unbound too.
    if (!adding.import.isEmpty())
        actions.push_back(
            PushButton(adding.import, ButtonStyles::Secondary()).Name(name + QStringLiteral("Import")).Bind(v.importButton));
    if (!adding.add.isEmpty())
        actions.push_back(PushButton(adding.add, ButtonStyles::Primary()).Name(name + QStringLiteral("Add")).Bind(v.addButton));

    // The selection's actions get a row of their own under the search, so no caption is cut.
    std::vector<Item> bar;
    // Sized first for the same reason as the headers. v.actions[i] belongs to actionBar[i], so
    // callers can connect actions by index.
    v.actions.resize(actionBar.size());
    for (std::size_t i = 0; i < actionBar.size(); ++i)
        bar.push_back(PushButton(actionBar[i].caption, ButtonStyles::Secondary())
                          .Name(name + actionBar[i].name)
                          .Bind(v.actions[i]));
    // Keeps the buttons at the left at their own width.
    bar.push_back(Spacer());

    // The action row is always built but hidden when there are no actions. The rows column starts
    // empty and without spacing, so rows added later touch each other. The message for no matches
    // shares a stack with it and shows in the same place. That stack is aligned to the top and
    // followed by a spacer, so a short page leaves its free room below the rows. The pager's row
    // is also empty, centred between two spacers.
    return Column{Row(actions).Spacing(Space::S).Margins(0),
                  Row(bar).Spacing(Space::S).Margins(0).Visible(!actionBar.empty()),
                  Card(SurfaceStyles::Panel(),
                       {Row(headerItems)
                            .Spacing(MemberTableMetrics::CellGap)
                            .Margins(Insets::ListRow)
                            .FixedHeight(MemberTableMetrics::HeaderHeight)
                            .Name(name + QStringLiteral("Header")),
                        Divider(SurfaceStyles::Rule()).FixedHeight(Sizes::Rule),
                        Stack{Column{}.Spacing(0).Margins(0).Name(name + QStringLiteral("Rows")).Bind(v.rows),
                              Text(QStringLiteral("No members match."), TextStyles::BodyMuted())
                                  .TextAlign(Qt::AlignCenter)
                                  .Visible(false)
                                  .Name(name + QStringLiteral("Empty"))
                                  .Bind(v.empty)}
                            .Align(Qt::AlignTop),
                        Spacer()})
                      // The rows' highlights reach the card's border; their cells keep the rows' insets.
                      .Margins(Sizes::Rule, Insets::Chip.top(), Sizes::Rule, Insets::Chip.bottom())
                      .Spacing(0)
                      .Stretch(1),
                  Row{Spacer(), Row{}.Margins(0).Name(name + QStringLiteral("Pager")).Bind(v.pager), Spacer()}.Margins(0)}
        .Spacing(Space::S)
        .Margins(0)
        .Name(name)
        .Bind(v.root);
}
