#pragma once
// Sizes of the home widgets (leaderboard rows, carousels, weekly goal, help tiles, badges).
namespace HomeSizes {
inline constexpr int BadgeMinimum = 200;        // an achievement badge at least
inline constexpr int HelpTileWidth = 150;       // a help tile
inline constexpr int HelpTileHeight = 120;
inline constexpr int HelpTileIcon = 36;
inline constexpr int LeaderboardRowHeight = 40;
inline constexpr int LeaderboardShadow = 2;     // a self row's top and bottom shadow
inline constexpr int CarouselSlideWidth = 240;  // a program or phase slide
inline constexpr int CarouselSlideHeight = 118;
inline constexpr int CarouselArrow = 28;
inline constexpr int GoalMeterHeight = 8;
inline constexpr int GoalArrow = 16;
}
