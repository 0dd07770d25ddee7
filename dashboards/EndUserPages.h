#pragma once
// The pages that the trainee dashboard opens but does not build: open training belongs to the
// session folder, the Progress card (the session graph on the home) to statistics, and a
// feature never includes a sibling. app/ installs the builder
// (EndUserPagesPort::Install in app/AppScenes.cpp); a page without a builder shows nothing.
#include "engine/core/Port.h"

class QWidget;

enum class EndUserPage { OpenTraining, Progress };

class EndUserPages {
public:
    virtual ~EndUserPages() = default;
    // The page built into `host` (an empty column of the dashboard), its popups into
    // `popupLayer` (the scene's view); false when no feature builds it.
    virtual bool BuildPage(EndUserPage, QWidget* /*host*/, QWidget* /*popupLayer*/) { return false; }
};

using EndUserPagesPort = Port<EndUserPages>;
