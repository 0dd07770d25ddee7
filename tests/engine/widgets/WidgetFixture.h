#pragma once
// A clean engine and a shown offscreen window to put widgets in.
#include "engine/widgets/FocusSystem.h"
#include "tests/support/EngineFixture.h"

#include <QWidget>
#include <memory>

class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        FocusSystem::Install();
        FocusSystem::Get().ResetForTests();
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        FocusSystem::Get().ResetForTests();
        EngineFixture::TearDown();
    }
    std::unique_ptr<QWidget> window;
};

// Readable failure messages for Qt strings.
#include <QStringList>
#include <ostream>
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
