#pragma once
// Screenshot tests render a sample of the toolkit into build/screenshots/NAME.png for a
// person to look at; their assertions only guard that something was drawn.
#include "tests/ui/UiFixture.h"
#include "ui/theme/Theme.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Palette.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QVBoxLayout>

#include <functional>
#include <optional>

// The theme screenshots are drawn in, for as long as it lives.
struct ScreenshotTheme {
    ScreenshotTheme() : font(QApplication::font()), palette(QApplication::palette()) { Theme::Apply(*qApp); }
    ~ScreenshotTheme()
    {
        QApplication::setFont(font);
        QApplication::setPalette(palette);
    }
    QFont font;
    QPalette palette;
};

// Runs frames with `step` (the fades settle), then saves the screen's window as
// build/screenshots/NAME.png.
inline QImage SaveScreenshot(QWidget* screen, const QString& name, const std::function<void()>& step, int frames = 30)
{
    for (int i = 0; i < frames; ++i) {
        step();
        QCoreApplication::processEvents();
    }
    // The window: plain list dropdowns float on it, above the screen.
    const QImage shot = screen->window()->grab().toImage();
    const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/" + name + ".png"));
    return shot;
}

class ScreenshotFixture : public UiFixture {
protected:
    void SetUp() override
    {
        theme.emplace();
        UiFixture::SetUp();
    }
    void TearDown() override
    {
        UiFixture::TearDown();
        theme.reset();
    }
    // Runs frames (the fades settle), then saves the screen.
    QImage Save(const QString& name, int frames = 30)
    {
        return SaveScreenshot(screen, name, [this] { Step(0.02); }, frames);
    }
    // The page background over the whole screen.
    Image* Page()
    {
        auto* page = new Image(screen);
        page->SetColor(Palette::Background());
        page->setGeometry(screen->rect());
        return page;
    }
    // A white card with a title at the given place; its column holds the content.
    QVBoxLayout* Card(QWidget* parent, const QString& title, QRect geometry)
    {
        auto* card = new Image(parent);
        card->SetColor(Palette::Surface());
        card->SetCornerRadius(12);
        card->SetBorder(Palette::Border(), 1);
        card->setGeometry(geometry);
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(12);
        column->addWidget(Label::Create(title, card, 16, Palette::Text(), true));
        return column;
    }
    std::optional<ScreenshotTheme> theme;
};
