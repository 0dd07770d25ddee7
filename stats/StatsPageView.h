#pragma once
// The organisation dashboard's statistics page: the two panel buttons with the summaries of
// their choices, the three comparison graphs' cards under the lock, and the two panels that
// open over them (period, demographics and group; users and groups).
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "stats/StatsGraphView.h"

#include <QPointer>
#include <QWidget>
#include <array>

class StatsPage;

struct StatsPageView {
    QPointer<Button> FiltersButton;
    QPointer<Button> UsersButton;
    QPointer<Button> ApplyAllButton;
    QPointer<Label> UsersSummary;
    QPointer<QWidget> FiltersPanel;
    QPointer<QWidget> UsersPanel;
    QPointer<QWidget> Cards;  // the three graph cards, out of the pointer's reach while a panel is open
    QPointer<QWidget> Blocker;
    QPointer<QWidget> Notice;

    // The page built into host, its controller attached there.
    static StatsPage* Create(QWidget* host);
};
