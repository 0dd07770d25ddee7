#pragma once
// The visible panel of a popup: a rounded surface of a fixed width, centred in its parent,
// whose height follows its layout (so the height fitting can read it).
#include <QWidget>

class PopupCard : public QWidget {
public:
    explicit PopupCard(QWidget* parent = nullptr, int width = 440);
    void Fit();
    // A new width, keeping the height the content asks for.
    void SetWidth(int width);
    int Width() const { return _width; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    int _width;
};
