#pragma once
// Recolours the dashboard backgrounds from the optional dashboard theme when it starts. The
// theme comes from the data store through a source that app/ sets (none: nothing happens).
#include "engine/core/Behaviour.h"
#include "records/DashboardRecords.h"
#include "ui/visuals/UIGradient.h"

#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class GradientManager : public Behaviour {
    Q_OBJECT
public:
    using StylingSource = std::function<std::optional<DashboardStylingData>()>;
    static void SetStylingSource(StylingSource source);
    // The dashboards' one theme step: each colour that parses and the angle (always) on every
    // gradient whose IgnoreAutomaticRecolor is clear.
    static void ApplyTheme(const std::vector<UIGradient*>& gradients, const DashboardStylingData& styling);

    std::vector<QPointer<UIGradient>> Background_Gradients;

protected:
    void Start() override;
};
