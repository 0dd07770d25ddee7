#pragma once
// A list dropdown: a caption button that opens a floating list of options above everything
// else (with a blocker behind it: a click outside closes). The value is an option index.
#include "engine/widgets/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Styles.h"

#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <vector>

class Blocker;
class QPainter;
class Canvas;

class Dropdown : public Selectable {
    Q_OBJECT
public:
    struct OptionData {
        QString text;
        QPixmap image;
        bool enabled = true;
    };

    explicit Dropdown(QWidget* parent = nullptr);
    ~Dropdown() override;

    const std::vector<OptionData>& Options() const { return _options; }
    void AddOptions(const QStringList& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();
    void RemoveOption(int index);  // the value follows its option (or the one before it)
    void SetOptionText(int index, const QString& text);
    void SetOptionEnabled(int index, bool enabled);  // an open list follows at once
    bool IsOptionEnabled(int index) const;
    int Value() const { return _value; }
    void SetValue(int index);  // clamped to the options; notifies only on a change
    void SetValueWithoutNotify(int index);
    void RefreshShownValue();
    QString CaptionText() const;

    void Show();
    void Hide();
    bool IsExpanded() const;
    QWidget* ListPanel() const;    // the open list, or nullptr
    void SetSortOrder(int order);  // the list's canvas order (its blocker sits one below)
    void SetMaxListHeight(int px);

    Event<int> onValueChanged;
    Event<> onBeforeShow;  // the list is about to open (options may still change)

    QSize sizeHint() const override;
    // The caption's chevron (pointing up while open), shared by the list controls.
    static void PaintChevron(QPainter& painter, QPointF centre, bool up, const QColor& color);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void OnPointerClick() override;

private:
    bool Set(int index, bool notify);  // false when a value listener destroyed the dropdown
    void Step(int direction);  // to the next option that is not greyed
    void Rebuild();            // an open list shows the options again
    void OptionsChanged();  // the widest text is measured again when next asked
    std::vector<OptionData> _options;
    mutable int _widest = -1;  // the widest option text in pixels; -1 until measured
    int _value = 0;
    int _sortOrder = 30000;
    int _maxListHeight = 260;
    QPointer<Canvas> _listCanvas;
    QPointer<Blocker> _blocker;
};
