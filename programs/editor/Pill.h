#pragma once
// A session mode or questionnaire in a palette, ready to be dragged (or picked up with Space)
// onto a slot. Only pills given an action show the settings button.
#include "programs/editor/PillData.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerHandler.h"

#include <QColor>
#include <QPointer>

#include <functional>

namespace ProgramManager {

struct PillView {
    QPointer<Label> _text, _targetSecondsText;
    QPointer<Button> _settingsButton;
    QPointer<QWidget> _hoverButton;  // the area with the hand cursor
    QPointer<Image> _backgroundColor;
};

class Pill : public PointerHandler {
    Q_OBJECT
public:
    using ButtonAction = std::function<void(const QString& instance, int idx)>;

    explicit Pill(PillView built) : view(std::move(built)) {}
    const PillView view;

    void Init(PillType type, PillDataType dataType, int idx, const VXePtr& session, const QColor& color,
              ButtonAction buttonAction = {});
    void Init(PillType type, PillDataType dataType, int idx, const EADPtr& questionnaire, const QColor& color,
              ButtonAction buttonAction = {});

    QString Id;
    PillType Type = PillType::Default;
    PillDataType DataType = PillDataType::Exercise;
    PillRecord Data;
    QColor Color;
    int Index() const { return _idx; }

    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    // Space: the keyboard's pick-up, as a drag's begin.
    void PickUp();

protected:
    void Awake() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUp(PillType type, PillDataType dataType, int idx, const QString& title, const QColor& color,
               ButtonAction buttonAction);
    QString Title() const;
    int _idx = 0;
};

}  // namespace ProgramManager
