/*
 * Builds the session-mode page out of nested builder items and hands the finished widgets to a new
 * SessionList. Create puts Lists beside a stack that holds the no-selection text and the Form, and
 * each Bind names the slot that is to hold a widget. The page's own slots lie in a
 * SessionListView, while those of the shared mode fields lie in a SessionModeFieldsView and are
 * copied across afterwards. Everything that reads a slot comes after Fill, and the view is moved
 * into the controller last.
 */
#include "programs/sessionmodes/SessionListView.h"

#include "programs/sessionmodes/SessionList.h"
#include "programs/sessionmodes/SessionModeFields.h"
#include "ui/builder/Builder.h"
#include "ui/dropdowns/DropdownAction.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/theme/ListRowStyles.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"

namespace ProgramManager {

namespace {
using namespace Builder;

constexpr int kListWidth = 360;
constexpr int kMenuSortOrder = 40;

// The button shares the stack with the texts and expands both ways, so the whole row is the click
// target. The title is the part that stretches and truncates, which leaves the duration its full
// width. Outline and mark start hidden, in line with a row that starts unselected.
Item RowItem(SessionRow& row)
{
    return Stack{Card(SurfaceStyles::Pill(), {}).Visible(false).Bind(row._outline),
                 Row{Text({}, TextStyles::BodyStrong()).Truncate().Stretch(1).Bind(row._title),
                     Text({}, TextStyles::Small()).Bind(row._targetDuration),
                     Text(QStringLiteral("\u203A"), TextStyles::Link()).Visible(false).Bind(row._icon)}
                     .Spacing(Space::S)
                     .Margins(Insets::ListRow),
                 PushButton({}, ButtonStyles::ListRow())
                     .Name("SessionRowButton")
                     .Policy(QSizePolicy::Expanding, QSizePolicy::Expanding)
                     .Bind(row._button)}
        .FixedHeight(Sizes::ListRow);
}

// The spacer behind the list takes up the spare height, so a few rows stay together at the top of
// the scroll area. Both lists on the page stretch by 1 and so share the height left over. The name
// goes to the scroll area, not to the column around it.
Item ModeList(const QString& title, ListRows<SessionRow>& rows, const QString& name)
{
    return Column{Text(title, TextStyles::CaptionStrong()),
                  Scroll{List<SessionRow>(rows, RowItem).Spacing(Space::XXS).Windowed(), Spacer()}
                      .Name(name)
                      .Stretch(1)}
        .Spacing(Space::XS)
        .Stretch(1);
}

// The sort options stand in the order of SessionModeOrder::Sort, so an option's index is also its
// sort value: index 2, "Title A to Z", is TitleAscending. Adding or moving an option means
// changing that enum too. The text for an empty custom list starts hidden.
Item Lists(SessionListView& v)
{
    return Card(SurfaceStyles::Panel(),
                {Row{Column{Text(QStringLiteral("SORT BY"), TextStyles::CaptionStrong()),
                            DropdownList({QStringLiteral("Newest first"), QStringLiteral("Oldest first"),
                                          QStringLiteral("Title A to Z"), QStringLiteral("Title Z to A")})
                                .Value(0)
                                .Name("SessionSortBy")
                                .Bind(v._sortByDropdown)}
                         .Spacing(Space::XS),
                     Column{Text(QStringLiteral("SEARCH"), TextStyles::CaptionStrong()),
                            Field(Styles::Field(), QStringLiteral("Session mode name"))
                                .Name("SessionSearch")
                                .Bind(v._search)}
                         .Spacing(Space::XS)
                         .Stretch(1)}
                     .Spacing(Space::S),
                 PushButton(QStringLiteral("+ New session mode"), ButtonStyles::Secondary())
                     .Name("CreateSessionModeButton")
                     .Align(Qt::AlignLeft)
                     .Bind(v._createButton),
                 ModeList(QStringLiteral("YOUR SESSION MODES"), v._customRows, QStringLiteral("CustomSessionModes")),
                 Text(QStringLiteral("No session modes of your own yet."), TextStyles::Small())
                     .Visible(false)
                     .Bind(v._customEmpty),
                 ModeList(QStringLiteral("PRESET SESSION MODES"), v._defaultRows, QStringLiteral("DefaultSessionModes"))})
        .Margins(Insets::Card)
        .Spacing(Space::M)
        .FixedWidth(kListWidth);
}

// Fills two structs: heading, used-in line and buttons bind into v, while the two pages bind into
// fields, because the page layouts are shared through SessionModeFieldsView. Here both pages stand
// one below the other in a single form. The saving text starts hidden.
Item Form(SessionListView& v, SessionModeFieldsView& fields)
{
    return Column{
        Row{Text(QStringLiteral("Session mode"), TextStyles::SectionTitle()).Stretch(1).Bind(v._formHeading),
            PushButton(QStringLiteral("Close"), ButtonStyles::Ghost()).Name("SessionFormClose").Bind(v._closeButton)}
            .Spacing(Space::S),
        Card(SurfaceStyles::Hero(),
             {Text({}, TextStyles::HeroBody()).Name("SessionUsedIn").Stretch(1).Bind(v._usedInText),
              PushButton(QStringLiteral("Programs \u25BE"), ButtonStyles::Secondary())
                  .Name("SessionUsedInButton")
                  .Bind(v._usedInButton)})
            .Across()
            .Margins(Insets::Chip)
            .Spacing(Space::S),
        SessionModeFieldsView::Page1(fields),
        SessionModeFieldsView::Page2(fields),
        Spacer(),
        Row{PushButton(QStringLiteral("Delete"), ButtonStyles::Danger()).Name("SessionDelete").Bind(v._deleteButton),
            Spacer(),
            Text(QStringLiteral("Saving\u2026"), TextStyles::BodyMuted()).Visible(false).Bind(v._loader),
            PushButton(QStringLiteral("Save"), ButtonStyles::Primary()).Name("SessionSave").Bind(v._saveButton)}
            .Spacing(Space::S)};
}

// The used-in menu: a panel on a canvas of its own over the page, placed by the menu.
DropdownAction* UsedInMenu(QWidget* popupLayer, Button* opener)
{
    auto* canvas = new Canvas(popupLayer, kMenuSortOrder);
    auto* panel = new QWidget(canvas);
    // Filled by the Bind below, so it can be handed to the menu as its container only after Fill
    // has run.
    QPointer<QWidget> entries;
    Card(SurfaceStyles::Menu(), {Column{}.Spacing(Space::None).Margins(Insets::None).Bind(entries)})
        .Margins(Insets::None)
        .Fill(panel);
    panel->setFixedWidth(Sizes::SidebarWidth);
    auto* menu = Engine::AddComponent<DropdownAction>(panel);
    menu->_button = opener;
    menu->_container = entries;
    // Makes one empty entry under the parent it is given; the caller has to supply the text and
    // the click.
    menu->_entryTemplate = [](QWidget* parent) -> QWidget* {
        auto* entry = new Button(QString(), parent);
        entry->SetStyle(ButtonStyles::Ghost());
        return entry;
    };
    // Comes last so that the menu is fully wired and starts out closed.
    Engine::SetActive(panel, false);
    return menu;
}
}  // namespace

// The page goes into host, while the used-in menu and the confirm dialog go into popupLayer, above
// the page. The returned controller is attached to host.
SessionList* SessionListView::Create(QWidget* host, QWidget* popupLayer, ProgramCreationManager* designer)
{
    SessionListView v;
    SessionModeFieldsView fields;
    Row{Lists(v),
        Card(SurfaceStyles::Panel(),
             {Stack{Column{Spacer(),
                           Text(QStringLiteral("Choose a session mode to see its settings, or make a new one."),
                                TextStyles::BodyMuted().WithWrap())
                               .TextAlign(Qt::AlignCenter),
                           Spacer()}
                        .Name("SessionNoSelection")
                        .Bind(v._noSelection),
                    Scroll{Form(v, fields)}.Name("SessionForm").Visible(false).Bind(v._form)}})
            .Margins(Insets::Card)
            .Stretch(1)}
        .Spacing(Space::M)
        .Margins(Insets::None)
        .Fill(host);
    // Uses the name and number fields without a null check, so it has to follow Fill.
    fields.Finish();
    // The fields struct ends with this function, so the controller gets copies of its pointers.
    // Some names change on the way: IsGuided becomes _isAdaptive and AdvancedRows becomes
    // _advancedParams. The two toggle groups and the single advanced rows are not passed on.
    v._name = fields.Name;
    v._description = fields.Description;
    v._nameEditIcon = fields.NameEditIcon;
    v._dropdownType = fields.DropdownType;
    v._isOpticFlow = fields.IsOpticFlow;
    v._isAdaptive = fields.IsGuided;
    v._isFixed = fields.IsFixed;
    v._isUserDefault = fields.IsUserDefault;
    v._isAdvancedParams = fields.IsAdvancedParams;
    v._baseParams = fields.BaseParams;
    v._advancedParams = fields.AdvancedRows;
    v._targets = fields.TargetsInput;
    v._seconds = fields.SecondsInput;
    v._indexTime = fields.IndexTime;
    v._feedbackTime = fields.FeedbackTime;
    v._startingSpeed = fields.StartingSpeed;
    // AdvancedRows is both here and in _advancedParams, so its visibility hangs on two conditions,
    // the administrator's rights and the values toggle. Code that shows or hides it has to respect
    // both.
    v._advancedAdminParams = {v._createButton.data(), fields.AdvancedChoice.data(), fields.AdvancedRows.data()};
    v._deleteTooltip = Engine::AddComponent<TooltipHoverItem>(v._deleteButton.data());
    v._usedInMenu = UsedInMenu(popupLayer, v._usedInButton);
    v._popupConfirm = PopupConfirmView::Create(popupLayer, QStringLiteral("SessionModePopupConfirm"));
    // The view is moved from here, so any slot must be set before this line.
    auto* list = new SessionList(std::move(v), designer);
    Engine::AttachComponent(host, list);
    return list;
}

}  // namespace ProgramManager
