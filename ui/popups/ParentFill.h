#pragma once
// Keeps a widget the size of its parent (backdrops and full-screen popup roots).
#include <QObject>
#include <QPointer>
#include <QWidget>

class ParentFill : public QObject {
public:
    static void Apply(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ParentFill(QWidget* widget);
    QPointer<QWidget> _widget;
};
