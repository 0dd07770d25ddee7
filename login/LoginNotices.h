#pragma once
// The two bands above the sign-in form: the maintenance notice of the content host and the
// offline notice of the connectivity check. Both start hidden.
class QWidget;

struct LoginNotices {
    static void Build(QWidget* slot);
    static inline const char* OfflineText =
        "The training service cannot be reached. Check your connection; we keep trying.";
};
