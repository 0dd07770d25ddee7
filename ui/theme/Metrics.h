#pragma once
// The size scale of the screens: gaps and paddings, corner radii, icon sizes, control and
// popup widths. Screens name these instead of writing pixels, so the rhythm of every screen
// changes in one place; text sizes come only through TextStyles.
//
// Space is also the builder's fixed room: Column{a, Space(Space::M), b}.
#include <QMargins>

struct Space {
    constexpr explicit Space(int px) : pixels(px) {}
    int pixels;

    static constexpr int None = 0;
    static constexpr int XXS = 2;
    static constexpr int XS = 4;
    static constexpr int S = 8;
    static constexpr int M = 12;
    static constexpr int L = 16;
    static constexpr int XL = 24;
    static constexpr int XXL = 32;
    // The half steps the landed screens were drawn on, named by the two steps around them.
    static constexpr int XS_S = 6;
    static constexpr int S_M = 10;
    static constexpr int M_L = 14;
    static constexpr int L_XL = 20;
    static constexpr int XL_XXL = 28;
    // Between a card's heading block and its form, and between a form and the section under it.
    static constexpr int Section = 18;
};

namespace Radius {
inline constexpr int XS = 1;
inline constexpr int S = 3;
inline constexpr int M = 8;
inline constexpr int L = 12;
inline constexpr int BrandMark = 9;  // the product mark in the top bar
}

namespace IconSize {
inline constexpr int XS = 16;  // an inline glyph beside a caption
inline constexpr int S = 22;   // a control's icon (play, mute)
inline constexpr int M = 28;   // a badge's medal
inline constexpr int BrandSmall = 34;  // the product mark in the top bar
inline constexpr int L = 36;   // a top bar's button or avatar
inline constexpr int XL = 44;  // a popup's alert icon
inline constexpr int Brand = 48;
inline constexpr int Portrait = 80;  // the profile card's avatar
}

// The padding inside each kind of surface.
namespace Insets {
inline constexpr QMargins None(0, 0, 0, 0);
inline constexpr QMargins Popup(28, 26, 28, 24);      // a popup's card with a heading
inline constexpr QMargins PopupAlert(28, 28, 28, 24);  // a popup's card led by an icon
inline constexpr QMargins PopupTool(28, 28, 28, 28);   // a tool panel shown as a popup
inline constexpr QMargins SignInCard(36, 32, 36, 30);
inline constexpr QMargins SignInPage(24, 0, 24, 16);
inline constexpr QMargins Hero(32, 28, 32, 28);        // the profile card, the results card
inline constexpr QMargins Section(22, 18, 22, 14);     // a dashboard section's white card
inline constexpr QMargins Tile(22, 18, 22, 18);        // a figure tile
inline constexpr QMargins DashboardPage(28, 32, 28, 28);
inline constexpr QMargins TopBar(28, 0, 28, 0);
inline constexpr QMargins Band(14, 10, 14, 10);        // a notice band, a HUD readout
inline constexpr QMargins Chip(12, 8, 12, 8);          // a small bar of controls or facts
inline constexpr QMargins Badge(12, 10, 14, 10);
inline constexpr QMargins ListRow(12, 0, 12, 0);      // a pick list's row: its name
inline constexpr QMargins RadioOption(10, 4, 12, 4);  // a radio group's option: its dot and text
inline constexpr QMargins Panel(24, 22, 24, 22);       // a floating panel of settings
inline constexpr QMargins Card(24, 24, 24, 24);
inline constexpr QMargins Overlay(32, 24, 32, 24);     // a card over the exercise
inline constexpr QMargins OverlayBand(20, 18, 20, 18);
inline constexpr QMargins HudPanel(12, 10, 12, 10);
inline constexpr QMargins SceneCard(28, 18, 28, 18);  // a scene's own card (the session entry)
inline constexpr QMargins EndFlow(32, 0, 32, 28);    // the buttons under the session's end
// Room above only.
constexpr QMargins Above(int top) { return QMargins(0, top, 0, 0); }
}

namespace Sizes {
inline constexpr int Rule = 1;               // a divider's thickness
inline constexpr int TopBar = 68;            // the dashboards' bar
inline constexpr int ListRow = 48;           // a row of a dashboard list
inline constexpr int ActionWidth = 130;      // a popup's button beside another
inline constexpr int ActionWidthWide = 140;  // a popup's lone button
inline constexpr int ChoiceWidth = 120;      // the confirmation's buttons at least
inline constexpr int ChoiceWidthWide = 150;  // the failed-submission's buttons at least
inline constexpr int FieldHeightLarge = 42;  // the sign-in form's fields and buttons
inline constexpr int ToggleHeight = 30;
inline constexpr int OptionRow = 32;         // a radio group's option at least
inline constexpr int PickPaneHeight = 260;   // a two-pane pick popup's lists at least
inline constexpr int QueueNamesWidth = 190;  // the queue editor's column of member names
inline constexpr int QueuePaneHeight = 420;  // the queue editor's two lists at least
inline constexpr int SignInCardWidth = 440;
inline constexpr int ScrollMinimum = 120;    // the least height of a popup's scrolled text
inline constexpr int SidebarWidth = 240;     // a list beside a form in a popup
inline constexpr int PopupMinPadding = 40;   // the least room the height fitting leaves around a card
inline constexpr int ScrollMinimumShort = 24;
inline constexpr int StepperButton = 44;     // a number field's minus and plus
inline constexpr int NumberInput = 90;
inline constexpr int TabWidth = 84;
inline constexpr int TabHeight = 40;
inline constexpr int SwitchTrackWidth = 46;  // the header's two-state switch
inline constexpr int SwitchTrackHeight = 24;
inline constexpr int SwitchKnob = 18;
inline constexpr int HomeGraph = 260;        // the trainee home's progress graph
inline constexpr int HeroCard = 150;         // the trainee home's next-session card
inline constexpr int HeaderLogoWidth = 120;  // the organisation's logo in the bar
inline constexpr int HeaderLogoHeight = 36;
inline constexpr int TileMinimum = 118;      // a figure tile's least height
inline constexpr int OrgHomeRing = 170;      // the organisation home's activity ring
inline constexpr int NewsPictureHeight = 120;  // a news card's picture
inline constexpr int NewsCarouselPicture = 160;
inline constexpr int ProgramTileWidth = 220;  // a program tile of the designer's grid
inline constexpr int ProgramTileHeight = 150;
inline constexpr int GridChoiceWidth = 180;   // the program grid's sort, type and archive choices
inline constexpr int SeparatorHeight = 24;   // an upright rule between bar buttons
inline constexpr int BadgeWidth = 48;        // the sign-in card's "BETA" pill
inline constexpr int BadgeHeight = 20;
inline constexpr int ListMinimum = 180;      // a popup's list at least
inline constexpr int ListMinimumShort = 110;
inline constexpr int VideoMinimum = 160;
inline constexpr int ProgressBar = 6;        // the video's position bar
inline constexpr int HudProgressBar = 10;    // the exercise's core-plus bar
inline constexpr int PauseBarWidth = 4;      // the two bars of the pause sign
inline constexpr int PauseBarHeight = 14;
inline constexpr int PauseBarGap = 5;
inline constexpr int SliderHeight = 22;
inline constexpr int DropdownHeight = 40;
inline constexpr int SettingsPanelWidth = 380;
inline constexpr int GlassesWidth = 72;      // the red-cyan glasses picture
inline constexpr int GlassesHeight = 54;
inline constexpr int Gauge = 220;            // the results' score gauge
inline constexpr int Ring = 200;             // the results' improvement ring
inline constexpr int ProbeBar = 14;
inline constexpr int ResultsScoreWidth = 340;
inline constexpr int ResultsFactsWidth = 280;
inline constexpr int EndFlowButton = 180;
inline constexpr int TourMedia = 260;        // a tour step's picture or video
inline constexpr int StepDot = 12;           // a tour's step dot
inline constexpr int HighlightPopup = 300;   // a highlight's popup beside its control
inline constexpr int HighlightPointer = 16;  // the pointer of a highlight's popup
inline constexpr int ActionHeight = 40;      // a popup's action button
inline constexpr int SessionGraphHeight = 280;  // the trainee's session graph
inline constexpr int GraphMarker = 14;          // a highlighted session's ring
inline constexpr int GraphScrollbar = 8;        // a graph's scrollbar track
inline constexpr int GraphTooltipWidth = 230;   // a session tooltip's body
inline constexpr int GraphTooltipPointer = 10;  // the tooltip's pointer under its body
inline constexpr int HighlightPanelWidth = 560; // the three columns of the highlight chooser
inline constexpr int FilterPanelWidth = 260;     // a member table's filter check-list
inline constexpr int FilterPanelList = 280;      // its entries at most, then they scroll
}

// The widths of popup cards.
namespace PopupWidth {
inline constexpr int S = 440;   // a confirmation
inline constexpr int M = 460;   // a short form
inline constexpr int L = 480;   // a notice with two choices
inline constexpr int XL = 620;  // a document to read
inline constexpr int XXL = 720; // a form with a list beside it
inline constexpr int Queue = 1000; // a program queue beside its member and the programs to add
inline constexpr int Results = 900; // the post-session wizard: the results' two cards side by side
inline constexpr int Tour = 750; // a tour's step (its narrow steps are set by the tour player)
}
