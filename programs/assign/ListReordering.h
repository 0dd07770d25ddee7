#pragma once
// A member's program queue beside the programs that can join it. Entries up to and including
// the current one (disableItemsBeforeIdx) are locked; the current one carries the skip button.
// One queue row may be ticked at a time, never together with a left item; the right arrow
// appends the left choice, the left arrow removes the ticked rows, the order buttons move an
// entry by one. Changes that end the member's current program ask first. The queue is held as
// entries (title and Instance); SelectedItems gives its titles.
#include "programs/assign/ListReorderingView.h"
#include "programs/assign/QueueEntry.h"

#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class PopupConfirm;

class ListReordering : public Behaviour {
public:
    explicit ListReordering(ListReorderingView built);
    ListReorderingView view;

    QPointer<::PopupConfirm> PopupConfirm;  // set by the owner

    void Init(bool isForSelf, bool isForTrainer, int disableItemsBeforeIdx);
    void FillLeftSide(const std::vector<QueueEntry>& items, bool isMultiple);
    void FillLeftSide(const QStringList& titles, bool isMultiple);
    using SkipCallback = std::function<void()>;
    using SkipButtonCallback = std::function<void(Button*)>;
    void FillRightSide(std::vector<QueueEntry> items, std::function<void()> moveItemCallback, SkipCallback skip);
    void FillRightSide(std::vector<QueueEntry> items, std::function<void()> moveItemCallback, SkipButtonCallback skip);
    void FillRightSide(const QStringList& titles, std::function<void()> moveItemCallback, SkipCallback skip);

    QStringList SelectedItems() const;
    const std::vector<QueueEntry>& Entries() const { return _entries; }
    const std::vector<QueueEntry>& AvailableItems() const { return availableItems; }
    int DisableItemsBeforeIdx() const { return disableItemsBeforeIdx; }

    void RenderSelectedItems();
    void MoveItemRight();
    void MoveItemLeft();
    void MoveItemLeftHandler();
    void UnselectItems();
    void ToggleRightItem(Toggle* toggle, bool on);
    void ClearRightSide();
    static void SwapElements(std::vector<QueueEntry>& list, int indexA, int indexB);

    // The confirmation texts by mode: the long one when the rest of the queue follows, the
    // short one when nothing does; and the dialog for an empty queue.
    QString TerminateText(bool isLong) const;
    QString AtLeastOneText() const;

protected:
    void Awake() override;

private:
    static std::vector<QueueEntry> FromTitles(const QStringList& titles);
    void Ask(const QString& text, std::function<void()> onContinue);
    void Move(int number, int offset);  // the entry of row `number` (1-based) by one place
    void ClearLeftSelection();
    void LeftToggled(int index, bool on);

    std::vector<QueueEntry> availableItems;
    std::vector<QueueEntry> _entries;
    std::vector<int> _leftTicked;  // left rows ticked, in the order they were ticked
    std::function<void()> moveItemCallback;
    SkipCallback skipProgramCallback;
    SkipButtonCallback skipProgramCallbackBtn;
    bool isForSelf = false;
    bool isForTrainer = false;
    int disableItemsBeforeIdx = -1;
    QPointer<Toggle> toggledRightToggle;
};
