#pragma once
// A clean engine per test with input, focus and the toolkit's singletons reset, the packaged
// assets read from the source tree, and a 1280 x 800 screen widget to build on.
#include "engine/core/EngineObject.h"
#include "engine/input/Input.h"
#include "engine/widgets/FocusSystem.h"
#include "tests/support/EngineFixture.h"

#include <QWidget>

class UiFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        qputenv("APP_ASSETS_DIR", APP_SOURCE_DIR "/assets");
        EngineFixture::SetUp();
        Input::Install();
        Input::ResetForTests();
        FocusSystem::Get().ResetForTests();
        screen = CurrentScene().View();
        Resize(1280, 800);
    }
    void TearDown() override
    {
        Input::ResetForTests();
        EngineFixture::TearDown();
    }
    // A widget under the screen, hidden so that its components wake when it is shown.
    template <class W = QWidget>
    W* Hidden(QWidget* parent = nullptr)
    {
        auto* w = new W(parent ? parent : screen);
        w->hide();
        return w;
    }
    // The scene view follows its window.
    void Resize(int w, int h)
    {
        screen->window()->resize(w, h);
        screen->resize(w, h);
    }
    void PressReturn(Qt::Key key = Qt::Key_Return)
    {
        Input::InjectKeyDown(key);
        Step();
        Input::InjectKeyUp(key);
    }
    QWidget* screen = nullptr;
};
