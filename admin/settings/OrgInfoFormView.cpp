/*
 * Builds the settings page and hands it to a new OrgInfoForm. The widget tree is declared in one
 * expression, and its Bind calls fill the view's pointers as the widgets are made. Outlines, the
 * threshold's number format and the picture chooser are added afterwards, since they need the
 * finished widgets. The view is then moved into the form, which is attached to the host and
 * returned. The address labels start with a notice.
 */
#include "admin/settings/OrgInfoFormView.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/settings/OrgInfoForm.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"

namespace {
using namespace Builder;
// The billing page reads the addresses the first time it opens, and shows them here too.
const QString kUntilBillingOpens = QStringLiteral("Shown once the Billing page has been opened.");

// A labelled number column that takes an equal share of its row. The bounds belong to the field
// and are not the form's limits: a threshold of 7 lies within the field's 0 to 10, but SubmitForm
// rejects it because it accepts only 0.5 to 5.
Item Number(const QString& label, const char* name, double min, double max, double step, QPointer<InputFieldNumber>& slot)
{
    return Column{Text(label, TextStyles::Label()), NumberField(min, max, step).Name(QString::fromLatin1(name)).Bind(slot)}
        .Spacing(Space::XS)
        .Stretch(1);
}

// Puts the error outline on the field's inner text input, Answer, so the label above stays outside
// it. The number field must already be built, because its Answer is used without a check.
QPointer<CustomOutline> OutlineOf(InputFieldNumber* number)
{
    auto* outline = Engine::AddComponent<CustomOutline>(number->Answer.data());
    outline->CreateEdges(number->Answer);
    return outline;
}
}

OrgInfoForm* OrgInfoFormView::Create(QWidget* host)
{
    using namespace MemberFormItems;
    // Bind writes into this view while the tree below is being built, so its pointers are usable
    // only after that expression has finished.
    OrgInfoFormView v;
    // These four stay out of the view because only the picture component needs them; they are
    // passed on to it further down.
    QPointer<QWidget> pictureFrame, pictureMask;
    QPointer<::Image> pictureImage;
    QPointer<Button> pictureButton;
    // The fields' own bounds are wide on purpose: the form's checks name a value out of range.
    Scroll{Column{Text(QStringLiteral("Organization settings"), TextStyles::Heading()),
                  Row{Card(SurfaceStyles::Panel(),
                           {Row{Text(QStringLiteral("Organization"), TextStyles::SectionTitle()), Spacer(),
                                Stack{Picture().Color(Palette::AccentSoft()).Radius(Radius::M).Bind(pictureMask),
                                      Picture().KeepAspect().Bind(pictureImage)}
                                    .FixedSize(IconSize::XL, IconSize::XL)
                                    .Bind(pictureFrame),
                                PushButton(QStringLiteral("CHANGE PICTURE"), ButtonStyles::Ghost())
                                    .Name("OrgPictureButton")
                                    .Bind(pictureButton)}
                                .Spacing(Space::S),
                            FieldRow(QStringLiteral("Organization name"), QStringLiteral("Enter the organization's name"),
                                     v.InputName, "InputName"),
                            Text(QStringLiteral("New members receive"), TextStyles::SectionTitle()),
                            Row{Column{ProgramRow(QStringLiteral("Default program"), v.DefaultProgram, "DefaultProgram")}
                                    .Margins(0)
                                    .Stretch(1),
                                Column{ListRow(QStringLiteral("Default group"), v.DefaultGroup, "DefaultGroup")}
                                    .Margins(0)
                                    .Stretch(1)}
                                .Spacing(Space::M),
                            Row{Number(QStringLiteral("Targets"), "DefaultTarget", 0, 20, 1, v.DefaultTarget),
                                Number(QStringLiteral("Speed threshold"), "DefaultThreshold", 0, 10, 0.05, v.DefaultThreshold),
                                Number(QStringLiteral("Trial duration (s)"), "DefaultTrialDuration", 0, 120, 1,
                                       v.DefaultTrialDuration)}
                                .Spacing(Space::M),
                            Switch(QStringLiteral("Take part in the leaderboard"))
                                .Name("IsOptInLeaderboard")
                                .Bind(v.IsOptInLeaderboard),
                            Row{Spacer(), Text(QStringLiteral("Saving\u2026"), TextStyles::BodyMuted()).Visible(false).Bind(v.LoaderIcon),
                                PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).Name("SubmitButton").Bind(v.SubmitButton)}
                                .Spacing(Space::S)})
                          .Margins(Insets::Section)
                          .Spacing(Space::M)
                          .Stretch(3),
                      Card(SurfaceStyles::Panel(),
                           {Text(QStringLiteral("Addresses"), TextStyles::SectionTitle()),
                            Text(QStringLiteral("Shipping address"), TextStyles::Label()),
                            Text(kUntilBillingOpens, TextStyles::BodyMuted().WithWrap()).Name("OrgShippingAddress").Bind(v.OrgShippingAddress),
                            Text(QStringLiteral("Billing address"), TextStyles::Label()),
                            Text(kUntilBillingOpens, TextStyles::BodyMuted().WithWrap()).Name("OrgBillingAddress").Bind(v.OrgBillingAddress),
                            Text(QStringLiteral("Change them on the Billing page."), TextStyles::Caption()), Spacer(1)})
                          .Margins(Insets::Section)
                          .Spacing(Space::S)
                          .Stretch(2)}
                      .Spacing(Space::L),
                  Spacer(1)}
               .Spacing(Space::L)
               .Margins(0)}
        .Name("OrgSettingsPage")
        .Bind(v.root)
        .Fill(host);
    // The name, program and group rows come with their own view structs, so their outlines are
    // stored there, while those of the number fields have separate slots in the view.
    AddOutline(v.InputName);
    AddOutline(v.DefaultProgram);
    AddOutline(v.DefaultGroup);
    // Fractions must be possible here because the field steps by 0.05; two decimals show a value
    // such as 0.75 in full. Targets and duration step by 1 and keep the field's default format.
    v.DefaultThreshold->_numberType = NumberType::Numeric;
    v.DefaultThreshold->_decimalPlaces = 2;
    v.TargetOutline = OutlineOf(v.DefaultTarget);
    v.ThresholdOutline = OutlineOf(v.DefaultThreshold);
    v.TrialDurationOutline = OutlineOf(v.DefaultTrialDuration);
    // The leading :: is needed because inside this struct the plain name means the member, not the
    // class. The component sits on the frame, and its parts are assigned before the form exists to
    // listen for a chosen image.
    v.ProfilePicture = Engine::AddComponent<::ProfilePicture>(pictureFrame.data());
    v.ProfilePicture->Frame = pictureFrame;
    v.ProfilePicture->Mask = pictureMask;
    v.ProfilePicture->Image = pictureImage;
    v.ProfilePicture->Button = pictureButton;
    // The form's view is const, so its pointers can't be replaced later: anything the form is to
    // use must be set before this move, and v must not be read after it.
    auto* form = new OrgInfoForm(std::move(v));
    // Attached only once the form has its complete view, since its Awake uses the submit button
    // and the picture frames.
    Engine::AttachComponent(host, form);
    return form;
}
