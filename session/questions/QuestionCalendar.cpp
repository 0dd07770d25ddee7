/*
 * Builds a month popup on demand and joins it to a CalendarPopup component that fills and drives
 * it. The builder first creates the buttons and labels and stores pointers to them in a
 * CalendarView; these are then handed to the calendar, which is initialised with the start date
 * and a callback. Picking a day and closing the popup both end in deleting the popup's root, so
 * each opening builds a new one.
 */
#include "session/questions/QuestionCalendar.h"

#include "ui/builder/Builder.h"
#include "ui/builder/Popup.h"

#include "engine/widgets/Canvas.h"

namespace {
struct CalendarView {
    QPointer<Label> month;
    QPointer<Button> previous, next;
    std::vector<QPointer<Button>> days;
};

// The view is captured by reference and filled when the button is built, so it has to live until
// Build has run. Buttons are appended in building order, which gives the calendar its day order.
Builder::Item Day(CalendarView& view)
{
    using namespace Builder;
    ButtonStyle style = ButtonStyles::Ghost();
    style.radius = Radius::L;
    return PushButton({}, style).FixedSize(IconSize::L, IconSize::L).With([&view](Button* b) {
        Text({}, TextStyles::Body()).TextAlign(Qt::AlignCenter).With([](Label* l) {
            // The label covers the button, so it must let the mouse through or clicks on the
            // number would not reach the button.
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        }).Fill(b);
        view.days.emplace_back(b);
    });
}
}

CalendarPopup* QuestionCalendar::Open(QWidget* anchor, const QString& start, std::function<void(QDate)> picked)
{
    using namespace Builder;
    QWidget* layer = Canvas::RootCanvasOf(anchor);
    if (!layer) layer = anchor->window();
    auto view = std::make_shared<CalendarView>();
    // Six rows of seven: a 31-day month that starts on the last weekday needs 6 + 31 = 37 cells,
    // more than five rows hold. Cell 41 falls in row 41 / 7 = 5, the last.
    std::vector<std::vector<Item>> weeks(6);
    for (int i = 0; i < 42; ++i) weeks[std::size_t(i / 7)].push_back(Day(*view));
    PopupParts parts;
    auto* popup = Popup(QString(),
                        {Row{PushButton(QStringLiteral("<"), ButtonStyles::Ghost()).Bind(view->previous),
                             Text({}, TextStyles::SectionTitle()).TextAlign(Qt::AlignCenter).Stretch(1).Bind(view->month),
                             PushButton(QStringLiteral(">"), ButtonStyles::Ghost()).Bind(view->next)},
                         Grid(weeks).Spacing(Space::XS, Space::XS)},
                        {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Cancels()})
                      .Name(QStringLiteral("QuestionCalendar"))
                      .Width(PopupWidth::S)
                      .Build<PopupManager>(layer, &parts);
    // The calendar sits on the popup's root and is destroyed with it.
    auto* calendar = Engine::AddComponent<CalendarPopup>(parts.root.data());
    calendar->_monthYearUI = view->month;
    calendar->_dayTextColor = Palette::Text();
    calendar->_otherMonthDayTextColor = Palette::TextMuted();
    calendar->_selectedDayButtonColor = Palette::Accent();
    calendar->_selectedDayTextColor = Palette::TextOnAccent();
    calendar->_dayButtons.assign(view->days.begin(), view->days.end());
    view->previous->onClick.AddListener(calendar, [calendar] { calendar->PreviousMonth(); });
    view->next->onClick.AddListener(calendar, [calendar] { calendar->NextMonth(); });
    QPointer<QWidget> root = parts.root;
    calendar->Init(
        [popup, root, picked = std::move(picked)](QDate date) {
            // The caller gets the date before the popup starts to close. Deletion is deferred
            // because this runs inside a click on a button of the same tree; the guarded pointer
            // covers a root that is already gone.
            picked(date);
            popup->HidePopup(false);
            if (root) root->deleteLater();
        },
        start);
    popup->OnClose = [root] {
        if (root) root->deleteLater();
    };
    popup->ShowPopup();
    return calendar;
}
