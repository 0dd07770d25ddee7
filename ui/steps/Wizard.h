#pragma once
// The header of a paged form: numbered circles with titles over pages, one page shown.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QColor>
#include <QPointer>
#include <vector>

class Wizard : public Behaviour {
    Q_OBJECT
public:
    int SelectedTab = 0;
    std::vector<QPointer<Image>> Circles;  // the first child of each is its inner mark
    std::vector<QPointer<Label>> Titles;
    std::vector<QPointer<QWidget>> Tabs;
    QColor SelectedColor;
    QColor UnselectedColor;

    void SelectTab(int tab);
    void NextTab() { SelectTab(SelectedTab + 1); }
    void PreviousTab() { SelectTab(SelectedTab - 1); }

protected:
    void Start() override;

private:
    void Show(int tab, bool selected);
};
