#pragma once
// The pages that the organisation dashboard hosts but does not build: programs, statistics
// and administration are feature folders of their own, and a feature never includes a
// sibling. app/ composes them by installing the builders (each installer wraps what
// OrganizationPagesPort::Current() holds and answers for its own page only); a page without a
// builder has no tab.
#include "engine/core/Port.h"

#include <functional>
#include <memory>
#include <utility>

class QWidget;

enum class OrganizationPage { Programs, Statistics, Administration };

class OrganizationPages {
public:
    virtual ~OrganizationPages() = default;
    // The page's widget under parent, or nullptr when no feature builds it.
    virtual QWidget* BuildPage(OrganizationPage, QWidget* /*parent*/) { return nullptr; }
};

using OrganizationPagesPort = Port<OrganizationPages>;

// Installs a builder for one page in front of the builders installed before it, which keep
// answering for their own pages.
inline void InstallOrganizationPage(OrganizationPage page, std::function<QWidget*(QWidget* parent)> build)
{
    class OnePage : public OrganizationPages {
    public:
        OnePage(OrganizationPage page, std::function<QWidget*(QWidget*)> build, std::shared_ptr<OrganizationPages> others)
            : _page(page), _build(std::move(build)), _others(std::move(others))
        {}
        QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
        {
            if (page == _page) return _build(parent);
            return _others ? _others->BuildPage(page, parent) : nullptr;
        }

    private:
        OrganizationPage _page;
        std::function<QWidget*(QWidget*)> _build;
        std::shared_ptr<OrganizationPages> _others;
    };
    OrganizationPagesPort::Install(std::make_shared<OnePage>(page, std::move(build), OrganizationPagesPort::Current()));
}
