#pragma once
// The demo's two popups as the scene entry drives them: the pre-demo popup opens at the demo
// tour's action step, and the post-demo popup's continue advances the tour.
#include <functional>

class PreDemoPopup {
public:
    virtual ~PreDemoPopup() = default;
    virtual void ShowPopup() = 0;
};

class PostDemoPopup {
public:
    virtual ~PostDemoPopup() = default;
    // Run by the popup's continue button.
    std::function<void()> OnSubmit;
};
