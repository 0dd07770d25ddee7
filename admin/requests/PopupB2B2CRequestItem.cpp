/*
 * Shows one join request as a row and carries its accept or decline to whoever supplied the
 * handler. Create builds the widgets and attaches the component, Awake prepares the fade, and Init
 * fills the label and wires the buttons. A click passes the request's instance, the decision and a
 * callback to the handler; when the callback runs, RemoveUser starts the fade, whose end destroys
 * the row.
 */
#include "admin/requests/PopupB2B2CRequestItem.h"

#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/builder/Builder.h"

#include <QLayout>

PopupB2B2CRequestItem::PopupB2B2CRequestItem(View built) : view(std::move(built)) {}

PopupB2B2CRequestItem* PopupB2B2CRequestItem::Create(QWidget* container)
{
    using namespace Builder;
    View v;
    QWidget* row = Row{Text({}, TextStyles::Body()).Truncate().Stretch(1).Name(QStringLiteral("RequestLabel")).Bind(v._label),
                       PushButton(QStringLiteral("ACCEPT"), ButtonStyles::Primary()).Name(QStringLiteral("AcceptButton")).Bind(v._accept),
                       PushButton(QStringLiteral("DECLINE"), ButtonStyles::Secondary()).Name(QStringLiteral("DeclineButton")).Bind(v._deny)}
                       .Spacing(Space::M)
                       .Margins(Insets::ListRow)
                       .Name(QStringLiteral("JoinRequest"))
                       .Make(container);
    v.root = row;
    // Without a layout the row is still a child of the container, but nothing positions it.
    if (container->layout()) container->layout()->addWidget(row);
    row->show();  // at once, also into a popup already open
    return Engine::AddComponent<PopupB2B2CRequestItem>(row, std::move(v));
}

void PopupB2B2CRequestItem::Awake()
{
    CanvasGroup::On(view.root);
    _animator = Engine::AddComponent<Animator>(view.root);
    AnimationClip clip;
    clip.name = RemoveClip;
    clip.tracks.push_back(AnimationTrack::Alpha(view.root, {{0, 1}, {FadeSeconds, 0}}));
    _animator->AddClip(std::move(clip));
    // The fade's end destroys the row.
    _animator->onFinished.AddListener(this, [this](const QString& name) {
        // The name is compared so that the end of another clip could not destroy the row.
        if (name == RemoveClip && view.root) Engine::Destroy(view.root);
    });
}

void PopupB2B2CRequestItem::Init(const B2B2CRequestUser& user, TransferUser onTransferUser)
{
    // Names and e-mail come from the user, so markup such as <b> is shown as typed.
    view._label->SetRichText(false);
    view._label->SetText(user.FirstName + " " + user.LastName + " - " + user.Email);
    const QString instance = user.Instance;
    // Clearing first means a second Init replaces the handlers, so one click does not send two
    // decisions.
    view._accept->onClick.RemoveAllListeners();
    view._deny->onClick.RemoveAllListeners();
    view._accept->onClick.AddListener(this, [this, instance, onTransferUser] {
        // The row leaves only through this callback, so a decision whose callback never runs
        // leaves it in place.
        if (onTransferUser) onTransferUser(instance, true, WhileAlive(this, [this] { RemoveUser(); }));
    });
    view._deny->onClick.AddListener(this, [this, instance, onTransferUser] {
        if (onTransferUser) onTransferUser(instance, false, WhileAlive(this, [this] { RemoveUser(); }));
    });
}

void PopupB2B2CRequestItem::RemoveUser()
{
    // Guards against a repeated call restarting the fade; the buttons then stay disabled for its
    // 0.3 seconds.
    if (_removing) return;
    _removing = true;
    view._accept->SetInteractable(false);
    view._deny->SetInteractable(false);
    _animator->Play(RemoveClip);
}
