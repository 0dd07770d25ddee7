#pragma once
// One tab of a SimpleTabs strip: the value it stands for and its caption. Apart from the strip
// so that code which only describes tabs (the screen builder) needs no component header.
#include <QString>

struct SimpleTabItem {
    QString Instance;  // the value the tab stands for
    QString Title;
};
