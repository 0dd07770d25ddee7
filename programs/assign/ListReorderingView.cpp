/*
 * Describes the queue editor as a builder tree and then puts its controller on the built widgets.
 * Item returns the tree, and the Bind calls in it fill this view's pointers while the tree is
 * built, so the view must stay alive and in place until then. Make comes after that, because it
 * needs LeftContent and host to be set. It moves the view into the ListReordering it creates, so
 * from then on the widgets are reached through that controller's own view.
 */
#include "programs/assign/ListReorderingView.h"

#include "programs/assign/ListReordering.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/dropdowns/DropdownTickRow.h"
#include "ui/theme/ProgramPalette.h"
#include "ui/theme/UiIcons.h"

namespace {
using namespace Builder;

// Side of the square order buttons and height of the skip button, so the controls in a row line
// up. The holder's width follows from it: two buttons and one gap.
constexpr int kOrderButton = 28;
// Fixed, so that titles start in the same column whether the row number has one digit or two.
constexpr int kNumberWidth = 22;

// Make stores the address of this function as the ItemTemplate, so its signature has to keep
// fitting that field.
QWidget* LeftRow(QWidget* parent)
{
    return MakeDropdownTickRow(parent, QStringLiteral("AvailableToggle"), QStringLiteral("AvailableTitle"));
}

// A Qt layout normally gives a hidden widget's space to its neighbours. Retaining the size keeps
// the title from sliding left when the tick box or the lock is hidden.
void KeepRoomWhenHidden(QWidget* w)
{
    // sizePolicy() returns a copy, so the change takes effect only through setSizePolicy below.
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

// A square button showing only an icon.
PushButton IconButton(const char* icon, int degrees, const ButtonStyle& style, int size)
{
    // The lambda keeps the bare pointer `icon` until the button is built, so callers must pass a
    // string that lives that long, such as a literal. The picture takes half the button: 28 gives
    // a 14 pixel icon.
    return PushButton(QString(), style).FixedSize(size, size).With([icon, degrees, size](::Button* button) {
        button->SetIcon(UiIcons::Pixmap(QString::fromLatin1(icon), size / 2, Palette::Text(), degrees));
    });
}

// `row` is captured and bound by reference, so it must not move before the row is built. The
// picture comes first in the Stack, since the tick box above it needs it.
Item QueueRow(ListReorderingItem& row)
{
    return Stack{Picture().Color(Palette::QueueRowFill()).Radius(Radius::S).Bind(row.Background),
                 Row{CheckBox(QString())
                         .Name(QStringLiteral("QueueToggle"))
                         .With([&row](::Toggle* toggle) {
                             KeepRoomWhenHidden(toggle);
                             row.SwapColor = Engine::AddComponent<ToggleSwapColor>(toggle);
                             // This copies the pointer held at this moment and does not follow
                             // row.Background later. The picture must therefore be bound before
                             // the tick box is set up, or ticking would have nothing to recolour.
                             row.SwapColor->_graphics = {QPointer<Graphic>(row.Background.data())};
                             // The same two colours are used by SetElementsVisible, so a row looks
                             // alike whether it was just ticked or redrawn. Change them in both
                             // places.
                             row.SwapColor->_colorOn = Palette::QueueRowTicked();
                             row.SwapColor->_colorOff = Palette::QueueRowFill();
                         })
                         .Bind(row.Checkbox),
                     Text({}, TextStyles::CaptionStrong()).FixedWidth(kNumberWidth).Name(QStringLiteral("ID")).Bind(row.ID),
                     Picture()
                         .FixedSize(IconSize::XS, IconSize::XS)
                         .With([](::Image* image) { image->SetSvg(UiIcons::Path(QStringLiteral("lock"))); })
                         .With([](::Image* image) { KeepRoomWhenHidden(image); })
                         .Name(QStringLiteral("Lock"))
                         .Bind(row.Lock),
                     Text({}, TextStyles::Body()).Truncate().Name(QStringLiteral("Title")).Stretch(1).Bind(row.Label),
                     Text(QStringLiteral("\u2192"), TextStyles::BodyStrong()).Name(QStringLiteral("SkipArrow")).Bind(row.SkipArrow),
                     PushButton(QStringLiteral("SKIP"), ButtonStyles::Secondary())
                         .FixedHeight(kOrderButton)
                         .Name(QStringLiteral("SkipProgramBtn"))
                         .Bind(row.SkipProgramBtn),
                     Row{IconButton("chevron-down", 180, ButtonStyles::Secondary(), kOrderButton)
                             .Name(QStringLiteral("OrderUpBtn"))
                             .Bind(row.OrderUpBtn),
                         IconButton("chevron-down", 0, ButtonStyles::Secondary(), kOrderButton)
                             .Name(QStringLiteral("OrderDownBtn"))
                             .Bind(row.OrderDownBtn)}
                         .Spacing(Space::XXS)
                         .Margins(Insets::None)
                         .FixedWidth(2 * kOrderButton + Space::XXS)
                         .Bind(row.OrderButtons)}
                     .Spacing(Space::S)
                     .Margins(Insets::ListRow)
                     .MinimumHeight(Sizes::ListRow)}
        .Name(QStringLiteral("QueueRow"));
}

// `scroll` is a reference to the view's own member, which Bind fills later; a copy would leave
// that member null. The Spacer after the content takes up the height left over, so a short list
// stays at the top.
Column Side(const QString& title, Item content, QPointer<ScrollView>& scroll, const QString& name)
{
    return Column{Text(title, TextStyles::CaptionStrong()),
                  Card(SurfaceStyles::Panel(), {Scroll{std::move(content), Spacer()}
                                                    .Margins(Insets::None)
                                                    .Name(name)
                                                    .MinimumHeight(Sizes::QueuePaneHeight)
                                                    .Bind(scroll)})
                      .Margins(Insets::None)
                      .Stretch(1)}
        .Spacing(Space::S)
        .Margins(Insets::None);
}
}  // namespace

Builder::Item ListReorderingView::Item(const QString& leftTitle, const QString& rightTitle)
{
    // The stretches 2 and 3 share out the width beside the arrows: of 500 pixels the queue gets
    // about 300. The Spacers above and below the arrows keep them at mid-height.
    return Row{Side(leftTitle,
                    Column{}.Spacing(0).Margins(Insets::None).Name(QStringLiteral("ContentLeftSide")).Bind(LeftContent),
                    LeftScroll, QStringLiteral("AvailableScroll"))
                   .Stretch(2),
               Column{Spacer(),
                      IconButton("chevron-right", 0, ButtonStyles::Secondary(), Sizes::TabHeight)
                          .Name(QStringLiteral("MoveRightBtn"))
                          .Bind(MoveRightBtn),
                      IconButton("chevron-left", 0, ButtonStyles::Secondary(), Sizes::TabHeight)
                          .Name(QStringLiteral("MoveLeftBtn"))
                          .Bind(MoveLeftBtn),
                      Spacer()}
                   .Spacing(Space::S)
                   .Margins(Insets::None),
               Side(rightTitle,
                    List<ListReorderingItem>(ContentRightSide, &QueueRow).Spacing(Space::XS),
                    RightScroll, QStringLiteral("QueueScroll"))
                   .Stretch(3)}
        .Spacing(Space::M)
        .Margins(Insets::None)
        .Name(QStringLiteral("ListReordering"))
        .Bind(host);
}

ListReordering* ListReorderingView::Make()
{
    auto* left = Engine::AddComponent<DropdownApply>(LeftContent);
    left->Content = LeftContent;
    left->ItemTemplate = &LeftRow;
    // Set before the move below, so that the controller's copy of the view carries it.
    ContentLeftSide = left;
    // Taken out first: the call below moves the whole view, host included, in the same argument
    // list.
    QWidget* at = host;
    return Engine::AddComponent<ListReordering>(at, std::move(*this));
}
