#pragma once
// The members page's table geometry: the row height and each column's width, so a header
// and its cells line up within the dashboard's page width.
namespace MemberTableMetrics {
inline constexpr int RowHeight = 40;
inline constexpr int HeaderHeight = 34;
inline constexpr int CellGap = 4;
inline constexpr int Select = 24;
inline constexpr int MixedMarkWidth = 12;  // the bar of "some rows ticked"
inline constexpr int MixedMarkHeight = 3;
inline constexpr int Number = 30;
inline constexpr int Name = 124;
inline constexpr int NameMin = 96;  // the users' name, which takes the room the other columns leave
inline constexpr int Group = 92;
inline constexpr int Trainer = 92;
inline constexpr int Program = 84;
inline constexpr int Activity = 108;
inline constexpr int Type = 52;
inline constexpr int Status = 104;
inline constexpr int Created = 84;
inline constexpr int Billing = 78;
inline constexpr int Count = 56;
inline constexpr int Buttons = 64;
inline constexpr int UserButtons = 80;  // the users' row buttons, under the header's column chooser
inline constexpr int RowButton = 28;
inline constexpr int SearchWidth = 240;
inline constexpr int SuggestionsWidth = 240;
inline constexpr int Tab = 110;
}
