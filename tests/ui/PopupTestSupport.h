/*
 * Builds what the popup tests work on: an overlay on the screen, and hidden forms with three
 * buttons whose submissions are counted and then ended in a chosen way. Overlay and forms start
 * hidden, so opening them is left to ShowPopup. Forms made later on the same overlay are later
 * siblings and lie above earlier ones.
 */
#pragma once
// A form popup for the framework's tests: counts submissions and ends them as told.
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tests/ui/UiFixture.h"
#include "ui/popups/PopupManager.h"

#include <functional>

class FormPopup : public PopupManager {
public:
    enum class End { PostSubmit, Hide, Pending, Throw };
    End end = End::PostSubmit;
    int submits = 0;
    std::function<void()> onSubmit;

    using PopupManager::ToggleButtons;

protected:
    void Submit() override
    {
        // Counted before the hook and the ending, so a submission that throws or opens another
        // popup is included.
        ++submits;
        if (onSubmit) onSubmit();
        switch (end) {
        case End::PostSubmit: PostSubmit(); break;
        case End::Hide: HidePopup(true); break;
        case End::Pending: break;  // a service call still running
        case End::Throw: throw std::runtime_error("form broke");
        }
    }
};

struct FormParts {
    QWidget* root = nullptr;
    FormPopup* popup = nullptr;
    Button* submit = nullptr;
    Button* cancel = nullptr;
    Button* extra = nullptr;
};

class PopupFixture : public UiFixture {
protected:
    // An overlay with its always-active backdrop as the first child.
    QWidget* Overlay()
    {
        auto* overlay = new QWidget(screen);
        overlay->resize(screen->size());
        auto* backdrop = new Image(overlay);
        backdrop->setObjectName("OverlayFade");
        overlay->hide();
        return overlay;
    }
    FormParts Form(QWidget* overlay)
    {
        FormParts f;
        f.root = new QWidget(overlay);
        f.root->hide();
        f.submit = new Button("SAVE", f.root);
        f.cancel = new Button("CANCEL", f.root);
        f.extra = new Button("MORE", f.root);
        f.popup = Engine::AddComponent<FormPopup>(f.root);
        // Only two of the three buttons are assigned. The extra one is just a child of the root,
        // which lets tests see how buttons the popup has no field for are treated.
        f.popup->SubmitButton = f.submit;
        f.popup->CancelButton = f.cancel;
        return f;
    }
};
