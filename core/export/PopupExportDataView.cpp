#include "core/export/PopupExportDataView.h"

#include "core/export/PopupExportData.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Styles.h"
#include "engine/widgets/ToggleGroup.h"
#include "ui/builder/Builder.h"
#include "ui/popups/ParentFill.h"
#include "ui/popups/PopupCard.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/ThemePalette.h"

#include <QLocale>
#include <QLayout>

namespace {
struct Parts {
    QPointer<Label> title;
    QPointer<QWidget> names;
    QPointer<Toggle> sessions, questionnaires, both;
    QPointer<ToggleGroup> choices;
    QPointer<QWidget> questionnaireSection;
    QPointer<QWidget> questionnaireList;
    QPointer<Label> period;
    QPointer<Label> loaderQuestionnaire;
    QPointer<Label> loaderSubmit;
    QPointer<Button> cancel, submit;
};

Builder::Radio Choice(const QString& text, QPointer<ToggleGroup>& group, QPointer<Toggle>& slot)
{
    return Builder::Radio(text).InGroup(group).Bind(slot);
}

Builder::Custom<QWidget> ListBox(QPointer<QWidget>& slot)
{
    return Builder::Custom<QWidget>([](QWidget* parent) {
               auto* box = new QWidget(parent);
               Builder::Column{}.Spacing(Space::XS_S).Margins(Insets::None).Fill(box);
               box->layout()->setAlignment(Qt::AlignTop);
               return box;
           })
        .Bind(slot);
}
}

PopupExportData* PopupExportDataView::Create(QWidget* overlay)
{
    PopupCard* card = nullptr;
    QWidget* root = PopupFrame::Root(overlay, QStringLiteral("PopupExportData"), 720, &card);

    using namespace Builder;
    Parts p;
    Column{
        Text(QStringLiteral("Export data"), TextStyles::Heading()),
        Row{
            Column{
                Text({}, TextStyles::Label()).Bind(p.title),
                Scroll{ListBox(p.names)}.MinimumHeight(Sizes::ListMinimum).Stretch(1),
            }
                .Spacing(Space::S)
                .FixedWidth(Sizes::SidebarWidth),
            Divider().FixedWidth(Sizes::Rule),
            Column{
                Text(QStringLiteral("What to export"), TextStyles::Label()),
                Choice(QStringLiteral("Sessions"), p.choices, p.sessions),
                Choice(QStringLiteral("Questionnaires"), p.choices, p.questionnaires),
                Choice(QStringLiteral("Sessions and questionnaires"), p.choices, p.both),
                Space(Space::XS_S),
                Text(QStringLiteral("Period"), TextStyles::Label()),
                Text({}, TextStyles::BodyMuted()).Bind(p.period),
                Space(Space::XS_S),
                Column{
                    Text(QStringLiteral("Questionnaires"), TextStyles::Label()),
                    Text(QStringLiteral("Loading questionnaires\u2026"), TextStyles::Caption())
                        .Bind(p.loaderQuestionnaire),
                    Scroll{ListBox(p.questionnaireList)}.MinimumHeight(Sizes::ListMinimumShort),
                }
                    .Spacing(Space::XS_S)
                    .Bind(p.questionnaireSection),
                Spacer(),
            }
                .Spacing(Space::S)
                .Stretch(1),
        }
            .Spacing(Space::L_XL)
            .Stretch(1),
        Text(QStringLiteral("Preparing the spreadsheet\u2026"), TextStyles::Caption()).Bind(p.loaderSubmit),
        Row{Spacer(), PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).FixedWidth(Sizes::ActionWidth).Bind(p.cancel),
            PushButton(QStringLiteral("EXPORT"), ButtonStyles::Primary()).FixedWidth(Sizes::ActionWidth).Bind(p.submit)}
            .Spacing(Space::M),
    }
        .Spacing(Space::L)
        .Margins(Insets::Popup)
        .Fill(card);

    p.sessions->SetIsOnWithoutNotify(true);
    // The name list and the questionnaire list keep no template in the layout: their rows are
    // made by the popup.
    auto* popup = Engine::AddComponent<PopupExportData>(root);
    popup->leftSectionTitle = p.title;
    popup->ContentLeftSection = p.names;
    popup->ToggleSessionOnly = p.sessions;
    popup->ToggleQuestionnaireOnly = p.questionnaires;
    popup->ToggleBoth = p.both;
    popup->QuestionnairesPanelAnim = p.questionnaireSection;
    popup->QuestionnaireList = p.questionnaireList;
    popup->LoaderQuestionnaire = p.loaderQuestionnaire;
    popup->LoaderSubmit = p.loaderSubmit;
    popup->SubmitButton = p.submit;
    popup->CancelButton = p.cancel;
    popup->PopupParent = overlay;
    const QDate today = QDate::currentDate();
    popup->TimeDropdown = {QDateTime(today.addDays(-29), QTime(0, 0)), QDateTime(today, QTime(23, 59, 59))};
    p.period->SetText(QLocale().toString(today.addDays(-29), QStringLiteral("MM/dd/yyyy")) + " \u2013 " +
                      QLocale().toString(today, QStringLiteral("MM/dd/yyyy")));
    return popup;
}
