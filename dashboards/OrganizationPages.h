#pragma once
// The pages that the organisation dashboard hosts but does not build: programs, statistics
// and administration are feature folders of their own, and a feature never includes a
// sibling. app/ composes them by installing the builders (each installer wraps what
// OrganizationPagesPort::Current() holds and answers for its own page only); a page without a
// builder has no tab.
#include "engine/core/Port.h"

class QWidget;

enum class OrganizationPage { Programs, Statistics, Administration };

class OrganizationPages {
public:
    virtual ~OrganizationPages() = default;
    // The page's widget under parent, or nullptr when no feature builds it.
    virtual QWidget* BuildPage(OrganizationPage, QWidget* /*parent*/) { return nullptr; }
};

using OrganizationPagesPort = Port<OrganizationPages>;
