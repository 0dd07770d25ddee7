#pragma once
// Builds the results step into `host`: the score card (gauge with the value or the fraction,
// new best or average), the dual-task probe bar, the improvement ring with its milestones or
// the tip note, and a row of achievement badges. Sections start hidden where the data decides.
class QWidget;
class TrainingResults;

namespace TrainingResultsView {
TrainingResults* Create(QWidget* host);
}
