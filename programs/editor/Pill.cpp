/*
 * Fills a palette pill from a session mode or a questionnaire and turns pointer and key input into
 * calls on the shared PillDragged. Both Init overloads store the id and record, then hand the
 * common part to SetUp. A drag runs through OnBeginDrag, OnDrag and OnEndDrag; the keyboard way
 * starts in eventFilter with PickUp and ends there only on Escape. Each use fetches
 * PillDragged::Instance() anew and does nothing without one.
 */
#include "programs/editor/Pill.h"

#include "programs/editor/Designer.h"
#include "programs/editor/PillDragged.h"
#include "ui/cursor/PointerCursor.h"

#include <QKeyEvent>

namespace ProgramManager {

// Strong focus lets the pill be reached by Tab as well as by click; without focus its widget would
// get no key presses for eventFilter to see.
void Pill::Awake()
{
    PointerHandler::Awake();
    if (QWidget* w = Widget()) w->setFocusPolicy(Qt::StrongFocus);
}

void Pill::SetUp(PillType type, PillDataType dataType, int idx, const QString& title, const QColor& color,
                 ButtonAction buttonAction)
{
    Type = type;
    DataType = dataType;
    Color = color;
    _idx = idx;
    view._backgroundColor->SetColor(color);
    view._text->SetText(title);
    // Init can run again on the same pill, and a listener left from the previous record would fire
    // along with the new one.
    view._settingsButton->onClick.RemoveAllListeners();
    view._settingsButton->setVisible(bool(buttonAction));
    // Id and _idx are read at the click, not captured, so the action gets the pill's current
    // values.
    if (buttonAction)
        view._settingsButton->onClick.AddListener(this, [this, buttonAction] { buttonAction(Id, _idx); });
}

// The pill shows the hand itself: a hover component of the cursor's would take the presses
// the drag needs.
void Pill::OnPointerEnter(const PointerEventData&)
{
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->SetCursor(PointerCursor::Type::Hand);
}

void Pill::OnPointerExit(const PointerEventData&)
{
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->SetCursor(PointerCursor::Type::Default);
}

// A null session gives an empty id, title and record; such a pill shows but can't be dragged,
// since OnBeginDrag and PickUp stop on a null record.
void Pill::Init(PillType type, PillDataType dataType, int idx, const VXePtr& session, const QColor& color,
                ButtonAction buttonAction)
{
    Id = session ? session->Instance : QString();
    Data = PillRecord{session, nullptr};
    SetUp(type, dataType, idx, session ? session->sTitle : QString(), color, std::move(buttonAction));
    view._targetSecondsText->SetText(session ? TargetSecondsText(*session) : QString());
    view._targetSecondsText->setVisible(true);
}

void Pill::Init(PillType type, PillDataType dataType, int idx, const EADPtr& questionnaire, const QColor& color,
                ButtonAction buttonAction)
{
    Id = questionnaire ? questionnaire->Instance : QString();
    Data = PillRecord{nullptr, questionnaire};
    SetUp(type, dataType, idx, questionnaire ? Designer::TitleOf(*questionnaire) : QString(), color,
          std::move(buttonAction));
    // The other overload shows this label again, so a pill may switch between the two kinds of
    // record.
    view._targetSecondsText->SetText({});
    view._targetSecondsText->setVisible(false);
}

QString Pill::Title() const { return view._text ? view._text->Text() : QString(); }

void Pill::OnBeginDrag(const PointerEventData& e)
{
    if (Data.IsNull()) return;
    if (PillDragged* dragged = PillDragged::Instance()) {
        dragged->Init(DataType, Data, Color, Title());
        dragged->UpdatePosition(e.position);
    }
}

void Pill::OnDrag(const PointerEventData& e)
{
    if (PillDragged* dragged = PillDragged::Instance()) dragged->UpdatePosition(e.position);
}

void Pill::OnEndDrag(const PointerEventData&)
{
    if (PillDragged* dragged = PillDragged::Instance()) dragged->Clear();
}

// Init puts the ghost at the mouse, which may be anywhere, so the last step moves it to the centre
// of this pill.
void Pill::PickUp()
{
    PillDragged* dragged = PillDragged::Instance();
    if (!dragged || Data.IsNull()) return;
    dragged->Init(DataType, Data, Color, Title());
    dragged->SetCarriedByKeyboard(true);
    if (QWidget* w = Widget()) dragged->UpdatePosition(w->mapToGlobal(w->rect().center()));
}

bool Pill::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Widget() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        PillDragged* dragged = PillDragged::Instance();
        // True when any pill is being carried, not just this one, as the state lives in
        // PillDragged.
        const bool carrying = dragged && dragged->IsCarriedByKeyboard();
        // While something is carried, Space falls through to the base class instead of starting a
        // second pick-up.
        if (key->key() == Qt::Key_Space && !carrying) {
            PickUp();
            return true;
        }
        if (carrying && key->key() == Qt::Key_Escape) {
            dragged->Clear();
            return true;
        }
        // Backward is either Backtab or Tab with Shift held, since Shift+Tab can arrive as both.
        // The event is consumed even if no slot was found, so the focus stays put.
        if (carrying && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            PillDragged::FocusNextSlot(Widget(), key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return PointerHandler::eventFilter(watched, event);
}

}  // namespace ProgramManager
