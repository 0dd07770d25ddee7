#pragma once
// The toolkit's page dot: a StepCircle on a small disc, added to the row of `container`.
class QWidget;
class StepCircle;

namespace StepDot {
StepCircle* Make(QWidget* container);
}
