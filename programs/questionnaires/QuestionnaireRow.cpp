/*
 * Lays out a row of the questionnaire list and refills it for each questionnaire it comes to show.
 * Item describes the widgets and binds them to the row's pointers, which Init then writes to
 * unchecked, so the row must be built first. Init takes texts and flags from RowLook, replaces the
 * click actions and keeps the programs for the menu. That menu is shared between rows and gets
 * this row's button, arrow and entries at the moment of the click.
 */
#include "programs/questionnaires/QuestionnaireRow.h"

#include "engine/core/WhileAlive.h"
#include "programs/designer/ProgramCreationManager.h"
#include "ui/builder/Builder.h"
#include "ui/dropdowns/DropdownAction.h"
#include "ui/theme/QuestionnaireListMetrics.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"

namespace {
// Clearing first matters because rows are reused: after showing A and then B, one click on Delete
// would otherwise ask for both. An empty action leaves the button without a listener.
void Bind(Button* button, std::function<void()> action)
{
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}
}  // namespace

// The binds and the usage button's callback refer to `row`, so it must keep its address while the
// tree is made.
Builder::Item QuestionnaireRow::Item(QuestionnaireRow& row, DropdownAction* menu)
{
    using namespace Builder;
    row._programsAssignedDropdown = menu;
    const auto action = [](const QString& text, const char* name, QPointer<Button>& slot, const ButtonStyle& style) {
        return PushButton(text, style).Name(QString::fromLatin1(name)).Align(Qt::AlignVCenter).Bind(slot);
    };
    // Titles are the organisation's own texts: shown as typed, never as markup.
    const auto plain = [](::Label* label) { label->SetRichText(false); };
    // A long title ends in an ellipsis instead of widening the row past the page.
    const auto fitted = [plain](::Label* label) {
        plain(label);
        label->SetTruncate(true);
    };
    // The title's Ignored policy keeps its text width out of the layout, so it takes what the
    // stretched column leaves and is cut there. The other columns are fixed in width and line up
    // from row to row.
    return Card(SurfaceStyles::Panel(),
                {Row{Column{Text({}, TextStyles::BodyStrong())
                                .Name("Title")
                                .Policy(QSizePolicy::Ignored, QSizePolicy::Preferred)
                                .With(fitted)
                                .Bind(row._previewText),
                            Text({}, TextStyles::Small()).Name("Details").Bind(row._details)}
                         .Spacing(Space::XXS)
                         .Margins(Insets::None)
                         .Stretch(1),
                     Text({}, TextStyles::Small()).Name("Date").FixedWidth(Sizes::QuestionnaireDate).Bind(row._date),
                     Row{Text(QStringLiteral("Not used in a program"), TextStyles::Caption())
                             .Name("ProgramsAssignedNone")
                             .Bind(row._programsAssignedNone),
                         PushButton({}, ButtonStyles::Ghost())
                             .Name("ProgramsAssigned")
                             .Align(Qt::AlignVCenter)
                             .Bind(row._programsAssigned)
                             .With([&row, plain](::Button* button) {
                                 // The usage button is a caption and the menu's arrow.
                                 Row{Text({}, TextStyles::Link()).With(plain).Bind(row._programsAssignedText),
                                     Picture()
                                         .FixedSize(IconSize::XS, IconSize::XS)
                                         .With([](::Image* arrow) {
                                             arrow->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
                                             arrow->SetColor(Palette::Accent());  // the caption's colour
                                         })
                                         .Bind(row._programsAssignedArrow)}
                                     .Spacing(Space::XS)
                                     .Margins(Insets::None)
                                     .Fill(button);
                             }),
                         Spacer()}
                         .Margins(Insets::None)
                         .FixedWidth(Sizes::QuestionnaireUsage),
                     Row{action(QStringLiteral("Pre"), "PreviewPre", row._previewButtonPre, ButtonStyles::Secondary())
                             .With([](::Button* b) { b->setToolTip(QStringLiteral("Preview the pre-session pages")); }),
                         action(QStringLiteral("Post"), "PreviewPost", row._previewButtonPost, ButtonStyles::Secondary())
                             .With([](::Button* b) { b->setToolTip(QStringLiteral("Preview the post-session pages")); }),
                         action(QStringLiteral("Edit"), "Settings", row._settings, ButtonStyles::Ghost()),
                         action(QStringLiteral("Delete"), "Delete", row._delete, ButtonStyles::Ghost()),
                         Spacer()}
                         .Spacing(Space::S)
                         .Margins(Insets::None)
                         .FixedWidth(Sizes::QuestionnaireActions)}
                     .Spacing(Space::M)
                     .Margins(Insets::Chip)})
        .Margins(Insets::None)
        .FixedHeight(Sizes::QuestionnaireRow)
        .Name("QuestionnaireRow");
}

void QuestionnaireRow::Init(ProgramCreationManager* programCreationManager, const QuestionnairePtr& ead,
                            std::function<void(const QString&)> onPreview, std::function<void()> onEdit,
                            std::function<void()> onDelete, bool mayChange)
{
    if (!ead) return;
    // Both preview actions need the callback, so each keeps a copy; edit and delete have one user
    // each and are moved.
    Bind(_previewButtonPre, [onPreview] { onPreview(QStringLiteral("pre")); });
    Bind(_previewButtonPost, [onPreview] { onPreview(QStringLiteral("post")); });
    Bind(_settings, std::move(onEdit));
    Bind(_delete, std::move(onDelete));

    // Without a designer the row still shows its questionnaire and usage count, only with no
    // programs to offer.
    static const std::vector<ProgramPtr> none;
    const QuestionnaireRowLook look =
        RowLook(*ead, programCreationManager ? programCreationManager->catalogue.Data.VXp : none);
    _previewText->SetText(look.title);
    _details->SetText(look.details);
    _previewButtonPre->SetInteractable(look.preview[0]);
    _previewButtonPost->SetInteractable(look.preview[1]);
    _date->SetText(look.date);
    // The caller's right decides whether the two buttons are there, the record whether Delete can
    // be pressed: a used or default questionnaire shows it disabled.
    _settings->setVisible(mayChange);
    _delete->setVisible(mayChange);
    _delete->SetInteractable(look.deletable);
    _programsAssignedNone->setVisible(!look.used);
    _programsAssigned->setVisible(look.used);
    // Kept in the row because the menu is filled later, on the click, when `look` is gone.
    programs = look.programs;
    _programsAssignedText->SetText(look.usage);
    // No entry to offer (the programs are not in the catalogue): nothing to open.
    _programsAssigned->SetInteractable(!programs.empty());
    _programsAssignedArrow->setVisible(!programs.empty());
    // The menu is handed this callback after Init has returned, hence the tie to the designer's
    // life. With no designer the programs are empty and the button is disabled.
    const auto open = WhileAlive(programCreationManager, [programCreationManager](ProgramPtr program) {
        programCreationManager->ShowPreviewProgram(program);
    });
    // Captures the row itself and reads its fields at the click, so the row must not move in
    // memory while the button can be pressed.
    Bind(_programsAssigned, [this, open] {
        DropdownAction* menu = _programsAssignedDropdown;
        if (!menu) return;
        // Another row may have opened the menu last, so button and arrow are set before it is
        // filled and opened.
        menu->_button = _programsAssigned;
        menu->_arrow = _programsAssignedArrow;
        menu->Fill<ProgramPtr>(programs, open);
        menu->TogglePanel(true);
    });
}
