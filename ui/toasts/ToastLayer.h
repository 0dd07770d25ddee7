#pragma once
// The toast host of a screen: a canvas above every other layer holding the scene's
// NotificationsManager. Every screen that shows toasts adds one to its view; a screen with a
// top bar keeps its height free, so toasts never cover who is signed in or the sign-out.
class QWidget;

class ToastLayer {
public:
    static constexpr int SortOrder = 30000;
    static void AddTo(QWidget* view, int topInset = 0);
};
