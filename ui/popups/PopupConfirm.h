#pragma once
// The one confirmation dialog. Callers open it and add their OnContinue (and, where needed,
// OnCancel) listeners right after; each opening starts with no OnContinue listener, so an
// answer never reaches the listeners of an earlier question. Made by PopupConfirmView::Create,
// it holds the view it was made from.
#include "ui/theme/ThemePalette.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/WarningColor.h"

#include <QColor>
#include <QPointer>

class PopupConfirm : public PopupManager {
public:
    explicit PopupConfirm(PopupConfirmView built);
    const PopupConfirmView view;  // tests reach the widgets as confirm->view.InfoText

    Event<> OnContinue;
    Event<> OnCancel;
    QColor iconColorYellow = Palette::IconWarning();
    QColor iconColorRed = Palette::IconDanger();
    QColor iconColorHidden = Palette::IconDangerHidden();

    using PopupManager::ShowPopup;
    virtual void ShowPopup(const QString& text, WarningColor warningColor = WarningColor::Yellow,
                           const QString& submitBtn = QStringLiteral("YES"), bool hideCancel = false,
                           bool showFadeBG = true, PopupManager* parentPopup = nullptr,
                           bool isHideParentAfterClose = true);
    void ShowLoader(bool show);
    void SetText(const QString& text);

    void CancelFlow(bool isResetFields) override;
    void ResetFields() override;

    double TimeOpen() const { return timeOpen; }
    quint64 OpeningCount() const { return _openings; }
    PopupManager* ParentPopup() const { return parentPopupManager; }

protected:
    void Submit() override;

private:
    double timeOpen = 0;
    quint64 _openings = 0;  // tells a reopening during OnContinue, which a clock cannot
    QPointer<PopupManager> parentPopupManager;
};
