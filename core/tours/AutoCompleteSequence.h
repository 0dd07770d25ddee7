#pragma once
// Dismisses a highlight whose purpose the user has already fulfilled: at the first enabling at
// which its condition holds, it disarms its target and has the sequence that armed it marked
// seen. Once per instance; a target armed later by a tour reply stays armed.
#include "core/tours/OnboardingHighlightTarget.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"

#include <QPointer>

class AutoCompleteSequence : public Behaviour {
    Q_OBJECT
public:
    // Puts a component of type T beside `target` on its control.
    template <class T>
    static T* On(OnboardingHighlightTarget* target);
    // Puts it on `page` instead: the page's showing is what fulfils the target's highlight.
    template <class T>
    static T* OnPage(OnboardingHighlightTarget* target, QObject* page);

    QPointer<OnboardingHighlightTarget> HighlightTarget;

    void AutoComplete();
    bool HasBeenCompleted() const { return _hasBeenCompleted; }

protected:
    void OnEnable() override;
    // Whether the page's condition holds now; the base always completes.
    virtual bool IsFulfilled() const { return true; }
    virtual void DisableHighlightTarget();

private:
    bool _hasBeenCompleted = false;
};

// The organisation home no longer shows sample statistics.
class AutoCompleteAdminStats : public AutoCompleteSequence {
    Q_OBJECT
protected:
    bool IsFulfilled() const override;
};

// The trainee has at least one past session.
class AutoCompleteGetStarted : public AutoCompleteSequence {
    Q_OBJECT
protected:
    bool IsFulfilled() const override;
};

// The trainee has at least five past sessions.
class AutoCompleteInitialBaseline : public AutoCompleteSequence {
    Q_OBJECT
protected:
    bool IsFulfilled() const override;
};

// The trainee has an initial baseline.
class AutoCompleteOpenTraining : public AutoCompleteSequence {
    Q_OBJECT
protected:
    bool IsFulfilled() const override;
};

// The organisation has at least one user.
class AutoCompleteOrgPage : public AutoCompleteSequence {
    Q_OBJECT
protected:
    bool IsFulfilled() const override;
};

template <class T>
T* AutoCompleteSequence::On(OnboardingHighlightTarget* target)
{
    return OnPage<T>(target, target ? target->Host() : nullptr);
}

template <class T>
T* AutoCompleteSequence::OnPage(OnboardingHighlightTarget* target, QObject* page)
{
    if (!target || !page) return nullptr;
    auto* component = new T();
    component->HighlightTarget = target;
    Engine::AttachComponent(page, component);
    return component;
}
