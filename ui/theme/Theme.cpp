/*
 * Sets the application's font and palette in one call. Apply starts from the system's general
 * font, switches it to Inter when LoadInter finds or registers that family, and stores the
 * resulting family name for FontFamily. It then overwrites some roles of the application's current
 * palette; the roles it does not name keep their values.
 */
#include "ui/theme/Theme.h"

#include "engine/widgets/Palette.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>

namespace {
// FontFamily returns this name until Apply has run.
QByteArray family = "Sans Serif";

bool LoadInter()
{
    // Installed, fontconfig knows it already: registering the files again only parses them
    // once more at start (1 to 8 ms).
    if (QFontDatabase::families().contains(QStringLiteral("Inter"))) return true;
    const QDir dir(QStringLiteral("/usr/share/fonts/opentype/inter"));
    bool loaded = false;
    for (const char* face :
         {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf", "Inter-Italic.otf"}) {
        const QString file = dir.filePath(QString::fromLatin1(face));
        // addApplicationFont gives -1 on failure, so 0 is a valid id. One registered face is
        // enough to count as loaded, and a missing file is skipped.
        if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0) loaded = true;
    }
    return loaded;
}
}

// The pointer leads into the stored bytes, so it must not be kept across a call to Apply, which
// replaces them.
const char* Theme::FontFamily() { return family.constData(); }

void Theme::Apply(QApplication& app)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (LoadInter()) font.setFamily(QStringLiteral("Inter"));
    else font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(14);
    font.setHintingPreference(QFont::PreferNoHinting);
    family = font.family().toUtf8();
    app.setFont(font);

    QPalette p = app.palette();
    p.setColor(QPalette::Window, Palette::Background());
    p.setColor(QPalette::Base, Palette::Surface());
    p.setColor(QPalette::AlternateBase, Palette::SurfaceAlt());
    p.setColor(QPalette::Text, Palette::Text());
    p.setColor(QPalette::WindowText, Palette::Text());
    p.setColor(QPalette::ButtonText, Palette::Text());
    p.setColor(QPalette::PlaceholderText, Palette::TextMuted());
    p.setColor(QPalette::Highlight, Palette::Accent());
    p.setColor(QPalette::HighlightedText, Palette::TextOnAccent());
    p.setColor(QPalette::ToolTipBase, Palette::Text());
    p.setColor(QPalette::ToolTipText, Palette::Surface());
    app.setPalette(p);
}
