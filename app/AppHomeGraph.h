#pragma once
// The trainee home's progress graph from the statistics folder: the Progress card (session
// graph, dropdowns, tooltips) behind the home's graph interface.
#include "dashboards/home/HomeGraph.h"

#include <memory>

namespace AppHomeGraph {
std::unique_ptr<HomeGraph> Build(QWidget* host, QWidget* popupLayer);
}
