/*
 * Builds the page's widget tree in one nested expression, whose Bind calls put the made widgets
 * into a MyTrainingView. The queue editor and the confirmation popup are added to the same view
 * afterwards, and the view then moves into an UpdateOrgMyTraining component on the root widget.
 * That component keeps its view const, so each pointer must be set before the last line. Nothing
 * is loaded here: the caller gets the component back, and its Init does the first fill.
 */
#include "admin/training/MyTrainingScreen.h"

#include "admin/training/UpdateOrgMyTraining.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/LoadingIconRotation.h"

namespace {
constexpr int kPopupOrder = 82;
constexpr int kGroupWidth = 320;
}

UpdateOrgMyTraining* MyTrainingScreen::Build(QWidget* host, QWidget* overlay)
{
    using namespace Builder;
    MyTrainingView v;
    // The editor comes in two steps: Item places it inside the card below, and Make hands over the
    // component once Fill has built the tree.
    ListReorderingView queue;
    Stack{Scroll{Column{Text(QStringLiteral("My training"), TextStyles::Heading()),
                        Text(QStringLiteral("Your own program queue and group: reorder the programs still to come, add or "
                                            "remove some, or skip to the next one."),
                             TextStyles::BodyMuted().WithWrap()),
                        Card(SurfaceStyles::Panel(),
                             {Row{Text(QStringLiteral("Group"), TextStyles::SectionTitle()),
                                  DropdownList().FixedWidth(kGroupWidth).Name(QStringLiteral("GroupDropdown")).Bind(v.GroupDropdown),
                                  Spacer(1)}
                                  .Spacing(Space::M),
                              queue.Item(QStringLiteral("AVAILABLE PROGRAMS"), QStringLiteral("MY PROGRAM QUEUE")),
                              Row{Spacer(1),
                                  Picture()
                                      .FixedSize(IconSize::S, IconSize::S)
                                      .Name(QStringLiteral("MyTrainingLoading"))
                                      .With([](::Image* image) {
                                          // The spinner is a plain chevron that
                                          // LoadingIconRotation turns; it stays hidden until
                                          // SetLoading(true) activates it.
                                          image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
                                          Engine::AddComponent<LoadingIconRotation>(image);
                                      })
                                      .Visible(false)
                                      .Bind(v.LoadingIcon),
                                  PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary())
                                      .Name(QStringLiteral("MyTrainingSubmit"))
                                      .Bind(v.SubmitButton)}
                                  .Spacing(Space::M)})
                            .Spacing(Space::L)
                            .Margins(Space::L)
                            .Stretch(1)}
                     .Spacing(Space::L)
                     .Margins(Space::L)},
          // A plain widget over the page takes the clicks while a save runs.
          Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); })
              .Name(QStringLiteral("MyTrainingClickBlocker"))
              .Visible(false)
              .Bind(v.ClickBlocker)}
        .Name(QStringLiteral("MyTrainingPage"))
        .Bind(v.root)
        .Fill(host);
    v.ListReordering = queue.Make();
    // window() is the top-level widget around the host, so without an overlay the confirmation
    // still covers more than the page itself.
    if (!overlay) overlay = host->window();
    QWidget* layer = PopupFrame::Layer(overlay, kPopupOrder, QStringLiteral("MyTrainingPopups"));
    v.PopupConfirm = PopupConfirmView::Create(layer, QStringLiteral("MyTrainingConfirm"));
    // The page and the editor share this one popup, so a listener left on its OnContinue would
    // also fire for the next question; SkipProgram empties the list before it adds its own.
    v.ListReordering->PopupConfirm = v.PopupConfirm;
    return Engine::AddComponent<UpdateOrgMyTraining>(v.root, std::move(v));
}
