#pragma once
// The help pages' tiles, built from the JSON list the service hands over in place of the
// user-guide address: one tile per entry meant for this dashboard, each with an icon, a name
// and the address its press opens.
#include "records/HelpSquaresData.h"
#include "ui/builder/List.h"

#include <QPointer>
#include <QWidget>

class Button;
class Image;
class Label;

class HelpSquares : public QWidget {
    Q_OBJECT
public:
    explicit HelpSquares(QWidget* parent = nullptr);

    QString UserSprite, EmailSprite, BullhornSprite, BookSprite;

    // Rebuilds the tiles from `json` for `helpRole` ("enduser" or "admin"); a list that does
    // not parse is logged and changes nothing (false).
    bool SetSquares(const QString& json, const QString& helpRole);
    QString GetIcon(const QString& icon) const;

    struct TileView {
        QPointer<Image> icon;
        QPointer<Label> text;
        QPointer<Button> button;
    };
    ListRows<TileView> tiles;
    // The entries the tiles show, in order.
    const std::vector<HelpSquareData>& Shown() const { return _shown; }

private:
    std::vector<HelpSquareData> _shown;
};
