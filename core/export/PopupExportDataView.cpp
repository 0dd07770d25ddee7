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
#include <QVBoxLayout>

namespace {
struct Parts {
    QPointer<Label> title;
    QPointer<QWidget> names;
    QPointer<Toggle> sessions, questionnaires, both;
    QPointer<QWidget> questionnaireSection;
    QPointer<QWidget> questionnaireList;
    QPointer<Label> period;
    QPointer<Label> loaderQuestionnaire;
    QPointer<Label> loaderSubmit;
    QPointer<Button> cancel, submit;
};

Builder::Custom<Toggle> Choice(const QString& text, QPointer<Toggle>& slot)
{
    return Builder::Custom<Toggle>([text](QWidget* parent) {
               auto* toggle = new Toggle(text, parent);
               toggle->SetLook(Toggle::Look::Radio);
               return toggle;
           })
        .Bind(slot);
}

Builder::Custom<QWidget> ListBox(QPointer<QWidget>& slot)
{
    return Builder::Custom<QWidget>([](QWidget* parent) {
               auto* box = new QWidget(parent);
               auto* column = new QVBoxLayout(box);
               column->setContentsMargins(0, 0, 0, 0);
               column->setSpacing(6);
               column->setAlignment(Qt::AlignTop);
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
                Scroll{ListBox(p.names)}.MinimumHeight(180).Stretch(1),
            }
                .Spacing(8)
                .FixedWidth(240),
            Divider().FixedWidth(1),
            Column{
                Text(QStringLiteral("What to export"), TextStyles::Label()),
                Choice(QStringLiteral("Sessions"), p.sessions),
                Choice(QStringLiteral("Questionnaires"), p.questionnaires),
                Choice(QStringLiteral("Sessions and questionnaires"), p.both),
                Space(6),
                Text(QStringLiteral("Period"), TextStyles::Label()),
                Text({}, TextStyles::BodyMuted()).Bind(p.period),
                Space(6),
                Column{
                    Text(QStringLiteral("Questionnaires"), TextStyles::Label()),
                    Text(QStringLiteral("Loading questionnaires\u2026"), TextStyles::Caption())
                        .Bind(p.loaderQuestionnaire),
                    Scroll{ListBox(p.questionnaireList)}.MinimumHeight(110),
                }
                    .Spacing(6)
                    .Bind(p.questionnaireSection),
                Spacer(),
            }
                .Spacing(8)
                .Stretch(1),
        }
            .Spacing(20)
            .Stretch(1),
        Text(QStringLiteral("Preparing the spreadsheet\u2026"), TextStyles::Caption()).Bind(p.loaderSubmit),
        Row{Spacer(), PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).FixedWidth(130).Bind(p.cancel),
            PushButton(QStringLiteral("EXPORT"), ButtonStyles::Primary()).FixedWidth(130).Bind(p.submit)}
            .Spacing(12),
    }
        .Spacing(16)
        .Margins(28, 26, 28, 24)
        .Fill(card);

    auto* group = new ToggleGroup(root);
    for (Toggle* toggle : {p.sessions.data(), p.questionnaires.data(), p.both.data()}) toggle->SetGroup(group);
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
