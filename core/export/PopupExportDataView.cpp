/*
 * Builds the export popup as one builder tree and hands the finished widgets to its controller.
 * Create fills a local view struct through the bound pointers, sets the starting choice and period
 * text on the live widgets, then moves the struct into a PopupExportData component on the popup's
 * root. The bound pointers can be used only after Make has built the tree, so everything that
 * touches a widget comes after that call. Both lists start empty, and the same 30-day range is
 * written once as text and once as the controller's time range.
 */
#include "core/export/PopupExportDataView.h"

#include "core/export/PopupExportData.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Styles.h"
#include "engine/widgets/ToggleGroup.h"
#include "ui/builder/Popup.h"
#include "ui/theme/ThemePalette.h"

#include <QLocale>
#include <QLayout>

namespace {
// Each call passes the same group pointer, which ties the toggles into one exclusive choice, while
// the slot gives the controller its own handle on each toggle.
Builder::Radio Choice(const QString& text, QPointer<ToggleGroup>& group, QPointer<Toggle>& slot)
{
    return Builder::Radio(text).InGroup(group).Bind(slot);
}

// An empty container whose column layout is ready for rows added later. The top alignment keeps a
// few rows together at the top instead of spreading them over the height of the scroll area.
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
    using namespace Builder;
    PopupExportDataView v;
    // Needed only while building: the controller gets the toggles and the frame, not the group or
    // the period label.
    QPointer<ToggleGroup> choices;
    QPointer<Label> period;
    v.frame =
        Popup(QStringLiteral("Export data"),
              {
                  Row{
                      Column{
                          Text({}, TextStyles::Label()).Bind(v.leftSectionTitle),
                          Scroll{ListBox(v.ContentLeftSection)}.MinimumHeight(Sizes::ListMinimum).Stretch(1),
                      }
                          .Spacing(Space::S)
                          .FixedWidth(Sizes::SidebarWidth),
                      Divider().FixedWidth(Sizes::Rule),
                      Column{
                          Text(QStringLiteral("What to export"), TextStyles::Label()),
                          Choice(QStringLiteral("Sessions"), choices, v.ToggleSessionOnly),
                          Choice(QStringLiteral("Questionnaires"), choices, v.ToggleQuestionnaireOnly),
                          Choice(QStringLiteral("Sessions and questionnaires"), choices, v.ToggleBoth),
                          Space(Space::XS_S),
                          Text(QStringLiteral("Period"), TextStyles::Label()),
                          Text({}, TextStyles::BodyMuted()).Bind(period),
                          Space(Space::XS_S),
                          Column{
                              Text(QStringLiteral("Questionnaires"), TextStyles::Label()),
                              Text(QStringLiteral("Loading questionnaires\u2026"), TextStyles::Caption())
                                  .Bind(v.LoaderQuestionnaire),
                              Scroll{ListBox(v.QuestionnaireList)}.MinimumHeight(Sizes::ListMinimumShort),
                          }
                              .Spacing(Space::XS_S)
                              .Bind(v.QuestionnairesPanelAnim),
                          Spacer(),
                      }
                          .Spacing(Space::S)
                          .Stretch(1),
                  }
                      .Spacing(Space::L_XL)
                      .Stretch(1),
                  Text(QStringLiteral("Preparing the spreadsheet\u2026"), TextStyles::Caption()).Bind(v.LoaderSubmit),
              },
              {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).FixedWidth(Sizes::ActionWidth).Cancels(),
               PushButton(QStringLiteral("EXPORT"), ButtonStyles::Primary()).FixedWidth(Sizes::ActionWidth).Submits()})
            .Name(QStringLiteral("PopupExportData"))
            .Width(PopupWidth::XXL)
            .Spacing(Space::L)
            .Make(overlay);

    // Set silently, because the controller that reacts to the choice does not exist yet.
    v.ToggleSessionOnly->SetIsOnWithoutNotify(true);
    const QDate today = QDate::currentDate();
    // Both ends count, so 29 days back gives 30 days: on 30 June the text starts at 06/01 and ends
    // at 06/30.
    period->SetText(QLocale().toString(today.addDays(-29), QStringLiteral("MM/dd/yyyy")) + " \u2013 " +
                    QLocale().toString(today, QStringLiteral("MM/dd/yyyy")));
    // The name list and the questionnaire list keep no template in the layout: their rows are
    // made by the popup.
    QWidget* root = v.frame.root;
    // The root is read before this line because the move hands the whole view, frame included, to
    // the controller.
    auto* popup = Engine::AddComponent<PopupExportData>(root, std::move(v));
    // The same days as the text, from the first midnight to the last second of today, so sessions
    // made today fall inside the range.
    popup->TimeDropdown = {QDateTime(today.addDays(-29), QTime(0, 0)), QDateTime(today, QTime(23, 59, 59))};
    return popup;
}
