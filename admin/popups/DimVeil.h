#pragma once
// Dims a part of a form that does not take input yet: a pale veil over it, and the part
// disabled. An opacity effect would do the same, but nested in the popup's scroll area and
// fade it draws nothing at all; the veil is a plain widget on top.
#include <QWidget>

class DimVeil : public QWidget {
public:
    // The veil of `group`, made on first use.
    static DimVeil* On(QWidget* group);
    static void Set(QWidget* group, bool dimmed);
    bool IsDimmed() const { return !isHidden(); }

protected:
    explicit DimVeil(QWidget* group);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
};
