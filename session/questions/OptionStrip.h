#pragma once
// The one keyboard stop of a choice question: Tab reaches the strip, the arrow keys move
// along its options and Space or Return chooses the one it is on, as a click would.
#include "engine/widgets/Button.h"
#include "engine/widgets/Selectable.h"

#include <QPointer>

#include <functional>
#include <vector>

class OptionStrip : public Selectable {
    Q_OBJECT
public:
    explicit OptionStrip(QWidget* parent = nullptr);

    std::vector<QPointer<Button>> options;
    // Shows or clears the keyboard mark on an option.
    std::function<void(int index, bool on)> markCurrent;

    int Current() const { return _current; }
    void SetCurrent(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Mark(bool on);
    int _current = 0;
};
