#pragma once
// The pages that the organisation dashboard hosts but does not build: programs, statistics
// and administration are feature folders of their own, and a feature never includes a
// sibling. app/ composes them by installing the builders (OrganizationPagesPort::Install in
// app/AppScenes.cpp); a page without a builder shows nothing.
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
