/*
 * Turns a JSON list into a row of pressable tiles. The constructor sets the template for one tile,
 * and SetSquares parses the text, keeps the entries for the given role in _shown and fills the
 * tiles from them, so tiles and _shown keep the same order. It can be called again: each fill
 * overwrites icon, text and press action.
 */
#include "dashboards/HelpSquares.h"

#include "core/shims/OpenURL.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/builder/Builder.h"
#include "ui/theme/HomeWidgetMetrics.h"
#include "ui/theme/UiIcons.h"

HelpSquares::HelpSquares(QWidget* parent)
    : QWidget(parent),
      UserSprite(UiIcons::Path(QStringLiteral("user"))),
      EmailSprite(UiIcons::Path(QStringLiteral("email"))),
      BullhornSprite(UiIcons::Path(QStringLiteral("bullhorn"))),
      BookSprite(UiIcons::Path(QStringLiteral("book")))
{
    using namespace Builder;
    setObjectName(QStringLiteral("HelpSquares"));
    // The button has no caption and shares a stack with the card, so the whole tile takes the
    // press; the spacer after the list takes the spare width.
    Row{List<TileView>(tiles,
                       [](TileView& tile) {
                           return Stack{Card(SurfaceStyles::Panel(),
                                             {Picture()
                                                  .FixedSize(HomeSizes::HelpTileIcon, HomeSizes::HelpTileIcon)
                                                  .KeepAspect()
                                                  .Align(Qt::AlignHCenter)
                                                  .Name("Icon")
                                                  .Bind(tile.icon),
                                              Text({}, TextStyles::BodyStrong().WithWrap())
                                                  .TextAlign(Qt::AlignHCenter | Qt::AlignTop)
                                                  .Name("Text")
                                                  .Bind(tile.text)})
                                            .Margins(Insets::Tile)
                                            .Spacing(Space::S),
                                        PushButton(QString(), ButtonStyles::Ghost()).Name("Button").Bind(tile.button)}
                               .FixedSize(HomeSizes::HelpTileWidth, HomeSizes::HelpTileHeight);
                       })
            .Across()
            .Spacing(Space::L),
        Spacer()}
        .Margins(0)
        .Fill(this);
}

QString HelpSquares::GetIcon(const QString& icon) const
{
    // Matching ignores case, so "Email" finds the email icon, and an unknown or empty name falls
    // back to the book.
    const QString name = icon.toLower();
    if (name == QLatin1String("user")) return UserSprite;
    if (name == QLatin1String("email")) return EmailSprite;
    if (name == QLatin1String("bullhorn")) return BullhornSprite;
    return BookSprite;
}

bool HelpSquares::SetSquares(const QString& json, const QString& helpRole)
{
    // Parsing comes before anything is cleared, so a bad list leaves the earlier tiles in place.
    Result<HelpSquaresData> parsed = FromJsonText<HelpSquaresData>(json);
    if (!parsed) {
        qWarning().noquote() << "Error parsing help squares: " + parsed.Error() + " -- " + json;
        return false;
    }
    _shown.clear();
    // An entry without a role is for everyone: for "enduser", entries with no role or "enduser"
    // stay and "admin" is dropped. Unlike icon names, roles must match in case.
    for (const HelpSquareData& square : parsed.Value().squares)
        if (!square.role || *square.role == helpRole) _shown.push_back(square);
    tiles.Fill(_shown, [this](TileView& tile, const HelpSquareData& square) {
        tile.icon->SetSvg(GetIcon(square.icon));
        tile.text->SetRichText(false);  // the service's text, shown as written
        tile.text->SetText(square.name);
        tile.button->setAccessibleName(square.name);
        // Each fill gives the tile one action: the last list's address.
        tile.button->onClick.RemoveAllListeners();
        // Copied because the press comes long after this fill, when the reference to the entry may
        // no longer be valid.
        const QString url = square.url;
        tile.button->onClick.AddListener([url] { OpenURL::OpenStatic(url); });
    });
    return true;
}
