#include "ui/dropdowns/DropdownPlaceholder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "engine/input/Input.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Styles.h"
#include "engine/widgets/Tween.h"
#include "ui/dropdowns/PanelBlocker.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace {
// Runs the control's key checks once per frame (the control itself is a widget, not a component).
class FrameWatch : public Behaviour {
public:
    explicit FrameWatch(std::function<void()> tick) : _tick(std::move(tick)) {}

protected:
    void Update() override { _tick(); }

private:
    std::function<void()> _tick;
};

// An item takes the focus when the pointer enters it.
class ItemHover : public PointerHandler {
public:
    bool WantsPress() const override { return false; }
    void OnPointerEnter(const PointerEventData&) override
    {
        if (auto* toggle = qobject_cast<Toggle*>(Widget())) toggle->Select();
    }
};

bool OnOrBelow(const QWidget* ancestor, const QWidget* widget)
{
    return !widget || widget == ancestor || ancestor->isAncestorOf(widget);
}

const char* kFade = "list-fade";
}

DropdownPlaceholder::DropdownPlaceholder(QWidget* parent) : Selectable(parent)
{
    setCursor(Qt::PointingHandCursor);
    // The watch is this control's own component and goes with it.
    _keys = Engine::AddComponent<FrameWatch>(this, [this] { PollKeys(); });
}

DropdownPlaceholder::~DropdownPlaceholder()
{
    Tween::Stop(this, kFade);
    if (m_Blocker) DestroyBlocker(m_Blocker);
    if (m_Dropdown) DestroyDropdownList(m_Dropdown);
}

void DropdownPlaceholder::setOptions(const OptionDataList& options)
{
    m_Options = options;
    Refresh();
}

bool DropdownPlaceholder::setValue(int value)
{
    const int count = int(m_Options.m_Options.size());
    m_Value = count == 0 ? -1 : std::clamp(value, -1, count - 1);
    Refresh();
    return m_OnValueChanged.Invoke(m_Value);  // also when it did not change
}

void DropdownPlaceholder::setTemplate(Template t)
{
    m_Template = std::move(t);
    validTemplate = false;
    Refresh();
}

void DropdownPlaceholder::setCaptionText(Label* label)
{
    m_CaptionText = label;
    Refresh();
}

void DropdownPlaceholder::setCaptionImage(Image* image)
{
    m_CaptionImage = image;
    if (m_CaptionImage && !m_CaptionImage->HasSprite()) Engine::SetActive(m_CaptionImage, false);
    Refresh();
}

void DropdownPlaceholder::Refresh()
{
    update();
    const auto& list = m_Options.m_Options;
    if (list.empty()) return;
    // -1 shows option 0: screens that use -1 cover the caption with their own placeholder.
    const OptionData& shown = list[std::clamp(m_Value, 0, int(list.size()) - 1)];
    if (m_CaptionText) m_CaptionText->SetText(shown.m_Text);
    if (m_CaptionImage) {
        if (shown.m_Image.isNull()) m_CaptionImage->ClearSprite();
        else m_CaptionImage->SetSprite(shown.m_Image);
        Engine::SetActive(m_CaptionImage, !shown.m_Image.isNull());
    }
}

bool DropdownPlaceholder::SetupTemplate()
{
    validTemplate = false;
    if (!m_Template) {
        qCritical().noquote() << "The dropdown template is not assigned.";
        return false;
    }
    // A throw-away instance of the template tells whether copies of it will work.
    auto* probe = new QWidget(this);
    probe->hide();
    const ListParts list = m_Template.list(probe);
    const ItemParts item = list.content ? m_Template.item(list.content) : ItemParts{};
    QString defect;
    if (!item.toggle || item.toggle == list.panel || !list.panel || !list.content)
        defect = QStringLiteral("The dropdown template is not valid: it has no item with a toggle below it.");
    else if (!item.toggle->parentWidget())
        defect = QStringLiteral("The dropdown template is not valid: the item's parent is not a rectangle.");
    else if (!OnOrBelow(item.toggle, item.text) || !OnOrBelow(item.toggle, item.image))
        defect = QStringLiteral(
            "The dropdown template is not valid: the item text and item image must lie on the item or below it.");
    if (item.toggle && !item.toggle->parentWidget()) delete item.toggle;
    delete probe;
    if (!defect.isEmpty()) {
        qCritical().noquote() << defect;
        return false;
    }
    validTemplate = true;
    return true;
}

QWidget* DropdownPlaceholder::CreateDropdownList(Canvas* rootCanvas)
{
    // The list draws on its own canvas above everything, so the blocker can sit just below it.
    auto* canvas = new Canvas(rootCanvas, ListSortOrder);
    canvas->setObjectName(QStringLiteral("Dropdown List"));
    CanvasGroup::On(canvas)->SetAlpha(0);
    return canvas;
}

void DropdownPlaceholder::DestroyDropdownList(QWidget* list)
{
    list->hide();
    list->deleteLater();
}

Blocker* DropdownPlaceholder::CreateBlocker(Canvas* rootCanvas)
{
    auto* blocker = new Blocker(rootCanvas, ListSortOrder - 1);
    blocker->onClick.AddListener(this, [this] { Hide(); });
    blocker->show();
    return blocker;
}

void DropdownPlaceholder::DestroyBlocker(Blocker* blocker)
{
    // Later: the blocker's own click is usually what closes the list.
    blocker->hide();
    blocker->deleteLater();
}

DropdownPlaceholder::ItemParts DropdownPlaceholder::CreateItem(QWidget* content) { return m_Template.item(content); }

void DropdownPlaceholder::Show()
{
    // An old list fading out still counts: it goes 0.15 s after its close.
    if (!Engine::ActiveInHierarchy(this) || !IsInteractable() || m_Dropdown) return;
    if (!validTemplate && !SetupTemplate()) return;
    Canvas* root = Canvas::RootCanvasOf(this);
    if (!root) return;

    QWidget* list = CreateDropdownList(root);
    m_Dropdown = list;
    const ListParts parts = m_Template.list(list);
    if (!parts.panel || !parts.content) {  // the factory changed its mind since the check
        DestroyDropdownList(list);
        validTemplate = false;
        return;
    }
    m_ListContent = parts.content;

    m_Items.clear();
    const auto& options = m_Options.m_Options;
    int h = 0;
    for (int i = 0; i < int(options.size()); ++i) {
        const ItemParts item = CreateItem(parts.content);
        if (!item.toggle) continue;
        Toggle* toggle = item.toggle;
        QString name = QStringLiteral("Item %1").arg(i);
        if (!options[i].m_Text.isEmpty()) name += QStringLiteral(": ") + options[i].m_Text;
        toggle->setObjectName(name);
        toggle->SetIsOnWithoutNotify(false);
        if (item.text) item.text->SetText(options[i].m_Text);
        if (item.image) {
            if (options[i].m_Image.isNull()) item.image->ClearSprite();
            else item.image->SetSprite(options[i].m_Image);
            Engine::SetActive(item.image, !options[i].m_Image.isNull());
        }
        Engine::AddComponent<ItemHover>(toggle);
        m_Items.push_back({item.text, item.image, toggle, toggle});
        h = std::max(h, PanelPlacement::RowHeight(toggle));
        toggle->SetIsOnWithoutNotify(i == m_Value);
        QPointer<Toggle> weak(toggle);
        toggle->onValueChanged.AddListener(this, [this, weak](bool) {
            if (weak) OnSelectItem(weak);
        });
        if (i == m_Value) toggle->Select();
    }

    // Items from the top, each h high; a panel taller than its items shrinks to them.
    const int contentHeight = h * int(m_Items.size());
    const int chrome = std::max(0, parts.panel->height() - parts.content->height());
    for (int i = 0; i < int(m_Items.size()); ++i) {
        QWidget* row = m_Items[i].m_RectTransform;
        row->setGeometry(0, h * i, parts.content->width(), h);
        row->show();
    }
    parts.content->setMinimumHeight(contentHeight);
    parts.content->resize(parts.content->width(), contentHeight);
    const QPoint at = mapTo(root, QPoint(0, height()));
    const int panelHeight = parts.panel->height() > contentHeight + chrome && contentHeight > 0 ? contentHeight + chrome
                                                                                                : parts.panel->height();
    QRect geometry(at, QSize(width(), panelHeight));
    if (!root->rect().contains(geometry)) geometry.moveBottom(mapTo(root, QPoint(0, 0)).y() - 1);  // open above instead
    parts.panel->setGeometry(geometry);
    parts.panel->show();
    for (auto& item : m_Items) item.m_RectTransform->resize(parts.content->width(), h);
    list->show();
    list->raise();
    FadeList(0, 1);

    m_Blocker = CreateBlocker(root);
    Canvas::Restack(root);
    update();
}

void DropdownPlaceholder::FadeList(float from, float to)
{
    if (!m_Dropdown) return;
    QPointer<QWidget> list = m_Dropdown;
    Tween::Float(this, kFade, from, to, FadeSeconds, true, [list](float a) {
        if (list) CanvasGroup::On(list)->SetAlpha(a);
    });
}

float DropdownPlaceholder::ListAlpha() const { return m_Dropdown ? CanvasGroup::On(m_Dropdown)->Alpha() : 0; }

void DropdownPlaceholder::Hide()
{
    if (m_Dropdown) {
        // The fade and the removal both run on unscaled time, so a list closed while game
        // time stands still is gone 0.15 s later and the control can open again.
        QPointer<QWidget> list = m_Dropdown;
        Tween::Float(
            this, kFade, ListAlpha(), 0, FadeSeconds, true,
            [list](float a) {
                if (list) CanvasGroup::On(list)->SetAlpha(a);
            },
            [this, list] {  // a tween ends with its owner
                for (const auto& item : m_Items) DestroyItem(item);
                m_Items.clear();
                if (list) DestroyDropdownList(list);
                if (m_Dropdown == list) m_Dropdown = nullptr;
            });
    }
    if (m_Blocker) {
        DestroyBlocker(m_Blocker);
        m_Blocker = nullptr;
    }
    Select();
    update();
}

void DropdownPlaceholder::TabEnter()
{
    Show();
    Select();
}

void DropdownPlaceholder::TabHide()
{
    Hide();
    Select();
}

void DropdownPlaceholder::OnSelectItem(Toggle* toggle)
{
    if (toggle == ignoreNextItemSelect) {
        ignoreNextItemSelect = nullptr;
        return;
    }
    if (!toggle->IsOn()) toggle->SetIsOn(true);  // a click on the chosen item chooses it again
    if (!m_ListContent) return;
    int index = -1;
    for (int i = 0; i < int(m_Items.size()); ++i)
        if (m_Items[i].m_Toggle == toggle) index = i;
    if (index < 0) return;
    if (!setValue(index)) return;
    if (keepListShownOnNextSelect) keepListShownOnNextSelect = false;
    else Hide();
}

void DropdownPlaceholder::Move(int direction)
{
    const int next = m_Value + direction;
    if (next < 0 || next >= int(m_Items.size())) return;
    if (m_Value >= 0 && m_Value < int(m_Items.size()) && m_Items[m_Value].m_Toggle) {
        ignoreNextItemSelect = m_Items[m_Value].m_Toggle;
        m_Items[m_Value].m_Toggle->SetIsOn(false);
    }
    keepListShownOnNextSelect = true;
    // Kept: the chosen item's toggle raises its listeners too, and any of them may destroy this.
    QPointer<DropdownPlaceholder> self(this);
    if (!setValue(next)) return;
    if (next < int(m_Items.size()) && m_Items[next].m_Toggle) {
        m_Items[next].m_Toggle->SetIsOn(true);  // its selection raises the event again, list kept open
        if (self && next < int(m_Items.size()) && m_Items[next].m_Toggle) m_Items[next].m_Toggle->Select();
    }
    if (self) Select();
}

void DropdownPlaceholder::PollKeys()
{
    if (m_Blocker) {
        if (Input::GetKeyDown(Qt::Key_Down)) {
            if (m_Value < int(m_Items.size()) - 1) Move(1);
        } else if (Input::GetKeyDown(Qt::Key_Up)) {
            if (m_Value >= 1) Move(-1);
        } else if (Input::GetKeyDown(Qt::Key_Space) || Input::GetKeyDown(Qt::Key_Escape)) {
            Hide();
            Select();
        }
        return;
    }
    // The submit key opens the list while the control holds the focus.
    if (IsSelected() && (Input::GetKeyDown(Qt::Key_Return) || Input::GetKeyDown(Qt::Key_Enter))) Show();
}

void DropdownPlaceholder::OnPointerClick() { Show(); }

void DropdownPlaceholder::keyPressEvent(QKeyEvent* event)
{
    // The keys are read once per frame (PollKeys); keep Qt from moving the focus with them.
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Space || key == Qt::Key_Return ||
        key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept();
        return;
    }
    Selectable::keyPressEvent(event);
}

QSize DropdownPlaceholder::sizeHint() const { return QSize(200, Styles::Field().height); }

void DropdownPlaceholder::paintEvent(QPaintEvent*)
{
    // The frame of the control; the caption label and picture are its children.
    const FieldStyle& s = Styles::Field();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!IsInteractable()) p.setOpacity(0.55);
    const bool hot = IsExpanded() || CurrentState() == State::Highlighted || CurrentState() == State::Pressed;
    p.setPen(QPen(IsExpanded() || IsSelected() ? s.borderFocused : hot ? s.border.darker(115) : s.border, 1));
    p.setBrush(s.bg);
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), s.radius, s.radius);
    Dropdown::PaintChevron(p, QPointF(width() - 18, height() / 2.0), IsExpanded(), s.placeholder);
}
