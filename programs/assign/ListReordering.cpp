/*
 * Edits a member's program queue: the left side offers programs, the right side shows the ordered
 * queue. The queue itself is _entries; moves change that list and then call RenderSelectedItems,
 * which sets up the right rows again from it. Ticks are kept on one side at a time, each side
 * clearing the other. Init must come before FillRightSide, because rendering reads the current
 * program's index to decide what is locked. Changes that touch the first entry wait for an answer
 * in PopupConfirm.
 */
#include "programs/assign/ListReordering.h"

#include "engine/core/EngineObject.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/theme/ProgramPalette.h"

#include <algorithm>

namespace {
// Short queues are padded with blank rows: 3 entries give 8 rows, 5 of them blank, while 12
// entries give 12.
constexpr int kLeastRows = 8;

// Gives null when there is no such row, which callers also use as the end of their loop over the
// rows.
Toggle* LeftToggle(DropdownApply* left, int index)
{
    QWidget* row = left ? left->Row(index) : nullptr;
    return row ? row->findChild<Toggle*>() : nullptr;
}
}  // namespace

ListReordering::ListReordering(ListReorderingView built) : view(std::move(built)) {}

void ListReordering::Awake()
{
    view.MoveRightBtn->onClick.AddListener(this, [this] { MoveItemRight(); });
    view.MoveLeftBtn->onClick.AddListener(this, [this] { MoveItemLeft(); });
    // When a left row becomes ticked, the ticked queue row is unticked and forgotten.
    view.ContentLeftSide->ToggleClicked = [this](Toggle* toggle, bool on) {
        // The dropdown reports a toggle, but the ticks are kept by index, so the row is searched
        // for.
        for (int i = 0; LeftToggle(view.ContentLeftSide, i); ++i)
            if (LeftToggle(view.ContentLeftSide, i) == toggle) LeftToggled(i, on);
    };
}

// Only stores the values; rows already shown keep their state until the next render. With
// `disableBefore` at 1, rows 0 and 1 are locked; with -1 no row is locked and none counts as
// current.
void ListReordering::Init(bool forSelf, bool forTrainer, int disableBefore)
{
    isForSelf = forSelf;
    isForTrainer = forTrainer;
    disableItemsBeforeIdx = disableBefore;
}

// The title fills both fields of the entry, for callers that have nothing else to tell entries
// apart.
std::vector<QueueEntry> ListReordering::FromTitles(const QStringList& titles)
{
    std::vector<QueueEntry> entries;
    for (const QString& title : titles) entries.push_back({title, title});
    return entries;
}

void ListReordering::FillLeftSide(const QStringList& titles, bool isMultiple) { FillLeftSide(FromTitles(titles), isMultiple); }

void ListReordering::FillLeftSide(const std::vector<QueueEntry>& items, bool isMultiple)
{
    availableItems = items;
    // Cleared before and after the fill, so that neither old indexes nor ticks reported while the
    // rows are being built survive. `Multiple` and `DefaultValue` are set first because they are
    // settings for that fill.
    _leftTicked.clear();
    DropdownApply* left = view.ContentLeftSide;
    left->Multiple = isMultiple;
    left->DefaultValue = false;
    QStringList titles;
    for (const QueueEntry& e : items) titles << e.Title;
    left->FillItems(titles);
    _leftTicked.clear();
}

void ListReordering::LeftToggled(int index, bool on)
{
    // Erasing first keeps an index from being listed twice and leaves the list in the order of
    // ticking: ticking row 2 and then row 0 gives {2, 0}, the order in which MoveItemRight adds
    // them in multiple mode.
    std::erase(_leftTicked, index);
    if (!on) return;
    _leftTicked.push_back(index);
    if (toggledRightToggle) {
        // The remembered toggle is forgotten before it is switched off. SetIsOn notifies
        // ToggleRightItem, which then finds nothing left to clear.
        Toggle* ticked = toggledRightToggle;
        toggledRightToggle = nullptr;
        ticked->SetIsOn(false);
    }
}

// The overloads differ in the skip callback they store: this one takes a plain callback, the other
// one that receives the clicked button. Each replaces only its own, and a click on SKIP calls
// whichever are set.
void ListReordering::FillRightSide(std::vector<QueueEntry> items, std::function<void()> moveCallback, SkipCallback skip)
{
    _entries = std::move(items);
    moveItemCallback = std::move(moveCallback);
    skipProgramCallback = std::move(skip);
    RenderSelectedItems();
}

void ListReordering::FillRightSide(std::vector<QueueEntry> items, std::function<void()> moveCallback,
                                   SkipButtonCallback skip)
{
    _entries = std::move(items);
    moveItemCallback = std::move(moveCallback);
    skipProgramCallbackBtn = std::move(skip);
    RenderSelectedItems();
}

void ListReordering::FillRightSide(const QStringList& titles, std::function<void()> moveCallback, SkipCallback skip)
{
    FillRightSide(FromTitles(titles), std::move(moveCallback), std::move(skip));
}

QStringList ListReordering::SelectedItems() const
{
    QStringList titles;
    for (const QueueEntry& e : _entries) titles << e.Title;
    return titles;
}

void ListReordering::RenderSelectedItems()
{
    const int n = int(_entries.size());
    const int c = disableItemsBeforeIdx;
    // Rendering unticks every row, so no toggle may stay remembered.
    toggledRightToggle = nullptr;
    view.ContentRightSide.FillCount(std::max(n, kLeastRows), [&](ListReorderingItem& row, int k) {
        row.ID->SetText(QString::number(k + 1));
        // Rows can be filled more than once, so old listeners go first; otherwise one click would
        // act several times, with outdated row numbers. The tick is then removed silently, before
        // the new listeners are added.
        row.SkipProgramBtn->onClick.RemoveAllListeners();
        row.Checkbox->onValueChanged.RemoveAllListeners();
        row.OrderDownBtn->onClick.RemoveAllListeners();
        row.OrderUpBtn->onClick.RemoveAllListeners();
        row.Checkbox->SetIsOnWithoutNotify(false);
        // The listener belongs to this object and not to the row, so the guarded pointer covers a
        // checkbox that is gone by the time it runs.
        QPointer<Toggle> checkbox = row.Checkbox;
        row.Checkbox->onValueChanged.AddListener(this, [this, checkbox](bool on) {
            if (checkbox) ToggleRightItem(checkbox, on);
        });
        // RemoveAllListeners above also dropped the colour change, so it is added again at each
        // render.
        if (row.SwapColor) {
            QPointer<ToggleSwapColor> swap = row.SwapColor;
            row.Checkbox->onValueChanged.AddListener(this, [swap](bool on) {
                if (swap) swap->SwapColor(on);
            });
        }
        // A blank row can still be ticked; MoveItemLeft takes such ticks off without counting
        // them.
        if (k >= n) {
            row.SetElementsVisible(false);
            row.Checkbox->SetInteractable(true);
            Engine::SetActive(row.SkipProgramBtn, false);
            Engine::SetActive(row.SkipArrow, false);
            return;
        }
        row.SetElementsVisible(true);
        // Titles are data, so any markup in them is shown as plain characters.
        row.Label->SetRichText(false);
        row.Label->SetText(_entries[std::size_t(k)].Title);
        const bool current = k == c;
        // Skipping needs a following entry. With the current program at 0, a queue of 3 shows SKIP
        // on the first row, while a queue of 1 shows a disabled CURRENT.
        const bool skipEnabled = current && k != n - 1;
        Engine::SetActive(row.SkipProgramBtn, current);
        row.SkipProgramBtn->SetText(skipEnabled ? QStringLiteral("SKIP") : QStringLiteral("CURRENT"));
        row.SkipProgramBtn->SetInteractable(skipEnabled);
        Engine::SetActive(row.SkipArrow, skipEnabled);
        if (current) {
            QPointer<Button> button = row.SkipProgramBtn;
            row.SkipProgramBtn->onClick.AddListener(this, [this, button] {
                if (skipProgramCallback) skipProgramCallback();
                if (skipProgramCallbackBtn && button) skipProgramCallbackBtn(button);
            });
        }
        // Entries may trade places only behind the current one. With n = 5 and c = 1, rows 2 and 3
        // can go down and rows 3 and 4 can go up; row 2 cannot go up, as that would displace the
        // current program in row 1. Rows 0 and 1 show the lock.
        const bool down = c < k && k < n - 1;
        const bool up = k >= 1 && k - 1 > c;
        Engine::SetActive(row.OrderDownBtn, down);
        Engine::SetActive(row.OrderUpBtn, up);
        Engine::SetActive(row.OrderButtons, down || up);
        Engine::SetActive(row.Lock, k <= c);
        const bool interactable = k > c;
        row.Checkbox->SetInteractable(interactable);
        // Move expects the number counted from 1, as shown in the row, and not the index.
        const int number = k + 1;
        if (interactable) row.OrderDownBtn->onClick.AddListener(this, [this, number] { Move(number, 1); });
        row.OrderUpBtn->onClick.AddListener(this, [this, number] { Move(number, -1); });
    });
}

// Keeps at most one queue row ticked by the user. Switching off a toggle that is not the
// remembered one changes nothing, which lets the methods here clear the pointer first and untick
// afterwards.
void ListReordering::ToggleRightItem(Toggle* toggle, bool on)
{
    if (!on) {
        if (toggledRightToggle == toggle) toggledRightToggle = nullptr;
        return;
    }
    if (toggledRightToggle && toggledRightToggle != toggle) {
        // Forgotten before it is switched off, so the nested call for the old toggle returns
        // without touching the new choice.
        Toggle* previous = toggledRightToggle;
        toggledRightToggle = nullptr;
        previous->SetIsOn(false);
    }
    toggledRightToggle = toggle;
    ClearLeftSelection();
}

void ListReordering::ClearLeftSelection()
{
    // Every ticked left row goes off (its listener updates the dropdown's choice), in single
    // and in multiple mode alike.
    const std::vector<int> ticked = _leftTicked;
    // Runs over a copy, because unticking a row can lead back to LeftToggled, which erases from
    // _leftTicked during the loop.
    for (int index : ticked)
        if (Toggle* t = LeftToggle(view.ContentLeftSide, index)) t->SetIsOn(false);
    _leftTicked.clear();
    view.ContentLeftSide->UnselectItems();
}

// Adds the chosen programs at the end of the queue. The left list is not reduced, so the same
// program can be added again. In single mode the dropdown's SelectedIndex decides, and a negative
// one means no choice.
void ListReordering::MoveItemRight()
{
    DropdownApply* left = view.ContentLeftSide;
    std::vector<int> chosen;
    if (left->Multiple) chosen = _leftTicked;
    else if (left->SelectedIndex >= 0) chosen = {left->SelectedIndex};
    for (int index : chosen)
        if (index >= 0 && index < int(availableItems.size())) _entries.push_back(availableItems[std::size_t(index)]);
    // The rows are renewed before the callback, so the callback finds list and display in
    // agreement. The choices are cleared only afterwards.
    RenderSelectedItems();
    if (moveItemCallback) moveItemCallback();
    ClearLeftSelection();
    UnselectItems();
}

// Counts the ticked entries and notes whether the first is among them, since removing that one
// ends the current program and has to be confirmed. With 3 entries and only the first ticked, 1 <
// 3 selects the text about the next program taking over; with a single entry the short text is
// used.
void ListReordering::MoveItemLeft()
{
    const int n = int(_entries.size());
    int count = 0;
    bool first = false;
    for (int k = 0; k < view.ContentRightSide.Count(); ++k) {
        ListReorderingItem* row = view.ContentRightSide.At(k);
        if (!row || !row->Checkbox->IsOn()) continue;
        if (k >= n) {
            row->Checkbox->SetIsOn(false);
            continue;
        }
        ++count;
        if (k == 0) first = true;
    }
    if (first) {
        Ask(TerminateText(count < n), [this] { MoveItemLeftHandler(); });
    } else if (count != n) {
        MoveItemLeftHandler();
    } else {
        Ask(AtLeastOneText(), [this] { MoveItemLeftHandler(); });
    }
}

// Row k shows entry k, so the ticks must be read before the render resets them. An entry whose row
// cannot be found is kept.
void ListReordering::MoveItemLeftHandler()
{
    std::vector<QueueEntry> kept;
    for (int k = 0; k < int(_entries.size()); ++k) {
        ListReorderingItem* row = view.ContentRightSide.At(k);
        if (row && row->Checkbox->IsOn()) continue;
        kept.push_back(_entries[std::size_t(k)]);
    }
    _entries = std::move(kept);
    RenderSelectedItems();
    if (moveItemCallback) moveItemCallback();
    UnselectItems();
}

// The pointer is cleared first, so the off notifications change no state here. SetIsOn is used,
// not the silent form, so that the row colours follow the ticks.
void ListReordering::UnselectItems()
{
    toggledRightToggle = nullptr;
    for (int k = 0; k < view.ContentRightSide.Count(); ++k)
        if (ListReorderingItem* row = view.ContentRightSide.At(k)) row->Checkbox->SetIsOn(false);
}

// An index outside the list makes this do nothing, so a move past either end leaves the order as
// it was.
void ListReordering::SwapElements(std::vector<QueueEntry>& list, int indexA, int indexB)
{
    if (indexA < 0 || indexB < 0 || indexA >= int(list.size()) || indexB >= int(list.size())) return;
    std::swap(list[std::size_t(indexA)], list[std::size_t(indexB)]);
}

void ListReordering::Move(int number, int offset)
{
    UnselectItems();
    // Number 3 with offset -1 gives from = 2 and to = 1, which swaps the third entry with the
    // second.
    const int from = number - 1, to = from + offset;
    // Moving the first entry down or the second up replaces the member's current program.
    if (to == 0 || from == 0) {
        // The swap happens only once the user continues; until then the queue and its rows stay as
        // they are. The indexes are captured by value because the answer comes after this method
        // has returned.
        Ask(TerminateText(true), [this, from, to] {
            SwapElements(_entries, from, to);
            RenderSelectedItems();
        });
        return;
    }
    SwapElements(_entries, from, to);
    RenderSelectedItems();
}

// Removes the rows as well, including the blank ones, and calls no callback. The next
// FillRightSide brings them back.
void ListReordering::ClearRightSide()
{
    _entries.clear();
    toggledRightToggle = nullptr;
    view.ContentRightSide.Clear();
}

// Without a PopupConfirm nothing is asked and `onContinue` is not run, so a change that needs
// consent does not take place.
void ListReordering::Ask(const QString& text, std::function<void()> onContinue)
{
    if (!PopupConfirm) return;
    PopupConfirm->ShowPopup(text, WarningColor::Yellow, QStringLiteral("CONTINUE"), false, true, nullptr, true);
    PopupConfirm->OnContinue.AddListener(this, std::move(onContinue));
}

// `isLong` tells that another program takes the place of the ended one. The trainer wording wins
// when both isForTrainer and isForSelf are set.
QString ListReordering::TerminateText(bool isLong) const
{
    if (isForTrainer)
        return isLong ? QStringLiteral("THIS ACTION WILL TERMINATE THE TRAINER'S CURRENT PROGRAM AND THE PROGRAM WILL BE "
                                       "REPLACED WITH THE NEXT ONE IN THE LIST.")
                      : QStringLiteral("THIS ACTION WILL TERMINATE THE TRAINER'S CURRENT PROGRAM.");
    if (isForSelf)
        return isLong ? QStringLiteral("THIS ACTION WILL TERMINATE YOUR CURRENT PROGRAM AND THE PROGRAM WILL BE REPLACED "
                                       "BY THE NEXT ONE IN THE LIST.")
                      : QStringLiteral("THIS ACTION WILL TERMINATE YOUR CURRENT PROGRAM.");
    return isLong ? QStringLiteral("THIS ACTION WILL TERMINATE THE USER'S CURRENT PROGRAM AND THE PROGRAM WILL BE "
                                   "REPLACED WITH THE NEXT ONE IN THE LIST.")
                  : QStringLiteral("THIS ACTION WILL TERMINATE THE USER'S CURRENT PROGRAM.");
}

// isForSelf makes no difference here: members editing their own queue get the user wording.
QString ListReordering::AtLeastOneText() const
{
    return isForTrainer ? QStringLiteral("A TRAINER MUST HAVE AT LEAST ONE PROGRAM ASSIGNED TO THEM.")
                        : QStringLiteral("A USER MUST HAVE AT LEAST ONE PROGRAM ASSIGNED TO THEM.");
}
