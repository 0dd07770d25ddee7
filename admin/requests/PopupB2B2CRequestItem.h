#pragma once
// One join request in the popup: "first last - e-mail" with accept and decline. A handled
// request's row fades out ("Remove") and is destroyed when the fade ends.
#include "records/OrgHomeRecords.h"

#include "engine/core/Behaviour.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <QPointer>

#include <functional>

class PopupB2B2CRequestItem : public Behaviour {
public:
    struct View {
        QPointer<QWidget> root;
        QPointer<Label> _label;
        QPointer<Button> _accept, _deny;
    };
    explicit PopupB2B2CRequestItem(View built);
    const View view;

    using TransferUser = std::function<void(const QString& instance, bool isTransfer, std::function<void()> callback)>;
    // Builds a row into `container` (appended to its layout).
    static PopupB2B2CRequestItem* Create(QWidget* container);

    void Init(const B2B2CRequestUser& user, TransferUser onTransferUser);
    void RemoveUser();
    bool IsRemoving() const { return _removing; }

    static inline const QString RemoveClip = QStringLiteral("Remove");
    static constexpr double FadeSeconds = 0.3;

protected:
    void Awake() override;

private:
    QPointer<Animator> _animator;
    bool _removing = false;
};
