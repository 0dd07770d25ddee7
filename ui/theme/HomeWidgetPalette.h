#pragma once
// Colours of the home widgets: achievement tiles and badges, the weekly goal's choices and the
// leaderboard's period tabs.
#include <QColor>
#include <QString>

namespace HomeWidgetPalette {
// Achievement tile background: earned, and the empty state.
inline QColor AchievementActive() { return QColor::fromRgbF(0, 0, 0, 0.3f); }
inline QColor AchievementDisabled() { return QColor::fromRgbF(0, 0, 0, 0.1f); }
// Achievement badge gradient: its first colour at rest and under the pointer, and its second.
inline QColor BadgeDefault() { return QColor::fromRgbF(0, 0, 0, 0.25f); }
inline QColor BadgeHover() { return QColor::fromRgbF(0, 0, 0, 0.5f); }
inline QColor BadgeFade() { return QColor::fromRgbF(0, 0, 0, 0.05f); }

// Weekly goal choices.
inline QColor GoalButtonNormal() { return QColor::fromRgbF(0.89f, 0.91f, 0.93f, 1); }
inline QColor GoalButtonHighlighted() { return QColor::fromRgbF(0.99f, 0.99f, 1, 1); }
inline QColor GoalButtonPressed() { return QColor::fromRgbF(0.81f, 0.83f, 0.87f, 1); }
inline QColor GoalTitle() { return QColor::fromRgbF(0.15f, 0.22f, 0.32f, 1); }
inline QColor GoalDescription() { return QColor::fromRgbF(0.31f, 0.46f, 0.67f, 1); }
inline QColor GoalButtonActive() { return QColor::fromRgbF(0.31f, 0.46f, 0.67f, 1); }
inline QColor GoalContentActive() { return QColor::fromRgbF(1, 1, 1, 1); }
// The progress figure's colour inside the goal's rich text.
inline QColor GoalProgressFigure() { return QColor(0x32, 0x66, 0xB7); }

// The word after a leaderboard frequency, and its rich-text name ("#rrggbbaa").
inline QColor LeaderboardUnit() { return QColor(0xFF, 0xFF, 0xFF, 0xBF); }
inline QString RichTextNameWithAlpha(const QColor& c)
{
    return c.name(QColor::HexRgb).toLower() + QStringLiteral("%1").arg(c.alpha(), 2, 16, QLatin1Char('0'));
}

// Leaderboard period tabs: top and bottom of the gradient, selected and not.
inline QColor PeriodSelectedTop() { return QColor(0x3B, 0x7B, 0xF2); }
inline QColor PeriodSelectedBottom() { return QColor(0x6A, 0x4C, 0xE0); }
inline QColor PeriodTop() { return QColor(255, 255, 255, 40); }
inline QColor PeriodBottom() { return QColor(255, 255, 255, 15); }
}
