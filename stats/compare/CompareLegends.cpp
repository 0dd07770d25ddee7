/*
 * Lays out two legends from one template, whose placeholders stay in the labels' text until a
 * graph writes values; the labels, rows and switch are handed back through the references in
 * `bind`.
 */
#include "stats/compare/CompareLegends.h"

Builder::Row CompareLegends::UsersAndGroup(const QString& valueTemplate, const Bindings& bind)
{
    using namespace Builder;
    return Row{Row{Text(QStringLiteral("USERS"), TextStyles::CaptionStrong()),
                   Text(valueTemplate, TextStyles::Caption()).Bind(bind.users)}
                   .Spacing(Space::XS)
                   .Bind(bind.usersRow),
               Row{Switch({}).On().Bind(bind.groupToggle), Text(QStringLiteral("GROUP"), TextStyles::CaptionStrong()),
                   Text(valueTemplate, TextStyles::Caption()).Bind(bind.group)}
                   .Spacing(Space::XS)
                   .Bind(bind.groupRow),
               Spacer()};
}
