#pragma once
// Plays a named clip of the animator on its object forwards or backwards (menus, toasts, the
// export popup, the program editor). Backwards from the start plays the whole clip from its end.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Animator.h"

#include <QPointer>
#include <optional>

class PlayUIAnimation : public Behaviour {
    Q_OBJECT
public:
    QPointer<Animator> AnimComponent;  // found on its object at first use

    // With a start time (seconds) the clip plays from there, forwards, or rests on its first
    // frame at 0; `forward` is then not used.
    void PlayAnim(const QString& anim, bool forward, std::optional<float> skipToFrame = std::nullopt);
    void PlayAnimationForward(const QString& animation) { PlayAnim(animation, true); }
    void PlayAnimationReverse(const QString& animation) { PlayAnim(animation, false); }
    void PlayExtendMenu(bool forward) { PlayAnim(QStringLiteral("LeftMenuExtend"), forward); }
    void PlayNotification(bool forward) { PlayAnim(QStringLiteral("OpenNotification"), forward); }
    void PlayOpenRenderSubmenu(bool forward) { PlayAnim(QStringLiteral("OpenRenderSubmenu"), forward); }
    void PlayRotateArrow(bool forward) { PlayAnim(QStringLiteral("RotateArrow"), forward); }
    void PlayGiveFeedback(bool forward) { PlayAnim(QStringLiteral("GiveFeedbackBtn"), forward); }
    void PlayExportQuestionnaireSection(bool forward)
    {
        PlayAnim(QStringLiteral("ExportQuestionnaireSection"), forward);
    }
    void PlayGraphBaselineExtend(bool forward) { PlayAnim(QStringLiteral("GraphBaselineExtend"), forward); }
    void PlayEditSessionAdvancedParams(bool forward) { PlayAnim(QStringLiteral("EditSessionAdvancedParams"), forward); }
    void PlayEditSessionAdvancedParamsNonAdvanced(bool forward)
    {
        PlayAnim(QStringLiteral("EditSessionAdvancedParamsNonAdvanced"), forward);
    }
    void PlayEditSessionToggleAdvancedParams(bool forward)
    {
        PlayAnim(QStringLiteral("EditSessionToggleAdvancedParams"), forward);
    }
};
