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

class ScreenshotFixture : public UiFixture {
protected:
    void SetUp() override
    {
        savedFont = QApplication::font();
        savedPalette = QApplication::palette();
        Theme::Apply(*qApp);
        UiFixture::SetUp();
    }
    void TearDown() override
    {
        UiFixture::TearDown();
        QApplication::setFont(savedFont);
        QApplication::setPalette(savedPalette);
    }
    // Runs frames (the fades settle), then saves the screen.
    QImage Save(const QString& name, int frames = 30)
    {
        for (int i = 0; i < frames; ++i) {
            Step(0.02);
            QCoreApplication::processEvents();
        }
        // The window: plain list dropdowns float on it, above the screen.
        const QImage shot = screen->window()->grab().toImage();
        const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + "/" + name + ".png"));
        return shot;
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
    QFont savedFont;
    QPalette savedPalette;
};
