/*
 * Builds the labels, highlight and shadows of a row once, then refills them on each Init.
 * Leaderboard::DisplayRows reuses the same rows for every reply, so Init has to reset whatever an
 * earlier entry left. The details line opens on pointer or keyboard focus, but only when Init was
 * given a date.
 */
#include "dashboards/home/LeaderboardRow.h"

#include "dashboards/home/LeaderboardText.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerEvents.h"
#include "ui/builder/Builder.h"
#include "ui/theme/HomeWidgetMetrics.h"
#include "ui/theme/ThemePalette.h"

namespace {
// Makes a shadow strip that starts hidden and is bound to the caller's member, so that Init can
// show it later.
Builder::Picture Shadow(QPointer<QWidget>& slot, const QString& name)
{
    return Builder::Picture().Color(Palette::ShadowList()).FixedHeight(HomeSizes::LeaderboardShadow).Name(name).Visible(false).Bind(slot);
}
}

LeaderboardRow::LeaderboardRow(QWidget* parent) : QWidget(parent)
{
    using namespace Builder;
    setObjectName(QStringLiteral("LeaderboardRow"));
    const TextStyle onHero = TextStyles::HeroBody();
    Stack{Picture().Color(Palette::OnAccentVeil()).Radius(Radius::S).Name("SelfHighlight").Visible(false).Bind(_selfHighlight),
          Column{Shadow(_topShadow, "TopShadow"),
                 Row{Text({}, onHero).Truncate().Stretch(1).Name("User").Bind(_user),
                     Text({}, TextStyles::HeroFact()).Name("Score").Bind(_score),
                     Text({}, TextStyles::HeroCaption()).Name("Difficulty").Visible(false).Bind(_difficulty)}
                     .Spacing(Space::M)
                     .Margins(Space::S, Space::XS, Space::S, Space::XS),
                 Row{Text({}, TextStyles::HeroCaption()).Name("SessionName").Bind(_sessionName),
                     Text({}, TextStyles::HeroCaption()).Name("Date").Bind(_date), Spacer()}
                     .Spacing(Space::S)
                     .Margins(Space::S, 0, Space::S, Space::XS)
                     .Name("HoverDetails")
                     .Visible(false)
                     .Bind(_hoverDetails),
                 Spacer(),
                 Shadow(_bottomShadow, "BottomShadow")}
              .Spacing(0)
              .Margins(0)}
        .Fill(this);
    setMinimumHeight(HomeSizes::LeaderboardRowHeight);
    // Focus comes with Tab only: a click doesn't give the row focus and so doesn't open its
    // details that way.
    setFocusPolicy(Qt::TabFocus);
    _user->SetRichText(false);  // a trainee's name shows as written
    // The score label is left out here, because LeaderboardText::Score hands it text with
    // formatting tags.
    _sessionName->SetRichText(false);
    // Hover only: presses reach whatever lies under it.
    PointerEvents* hover = PointerEvents::On(this);
    hover->onEnter.AddListener(this, [this](const PointerEventData&) { PointerEntered(); });
    hover->onExit.AddListener(this, [this](const PointerEventData&) { PointerLeft(); });
}

void LeaderboardRow::Init(bool isSelfRow, bool isFirstRow, bool isLastRow, const QString& user, const QString& score,
                          const QString& difficulty, const QString& sessionName, const QString& date)
{
    _user->SetText(user);
    _score->SetText(score);
    _difficulty->SetText(difficulty);
    // Difficulty text is empty for some measures, and the label is then hidden rather than left
    // blank.
    _difficulty->setVisible(!difficulty.trimmed().isEmpty());
    // The date alone decides: a session name without a date is not shown. The filler rows marked
    // "---" pass neither, so they have no details.
    _hasHoverDetails = !date.trimmed().isEmpty();
    if (_hasHoverDetails) {
        _sessionName->SetText(sessionName);
        _date->SetText(LeaderboardText::Date(date));
    } else {
        // The pointer may still rest on the row when a new reply arrives, so details left open
        // from the earlier entry are closed here. The old texts stay in the labels but can't be
        // opened again.
        _hoverDetails->setVisible(false);
    }
    _selfHighlight->setVisible(isSelfRow);
    // A shadow needs a neighbour to fall towards: the trainee's own row gets only the bottom one
    // in first place, only the top one in last place and both in between. Last means the last row
    // of the table, filler rows included.
    _topShadow->setVisible(isSelfRow && !isFirstRow);
    _bottomShadow->setVisible(isSelfRow && !isLastRow);
}

void LeaderboardRow::PointerEntered()
{
    // Rows without a date ignore the pointer, which also keeps texts of an earlier entry out of
    // sight.
    if (_hasHoverDetails) _hoverDetails->setVisible(true);
}

void LeaderboardRow::PointerLeft() { _hoverDetails->setVisible(false); }

void LeaderboardRow::focusInEvent(QFocusEvent* event)
{
    // The base class goes first, so Qt's own focus handling still takes place.
    QWidget::focusInEvent(event);
    PointerEntered();
}

void LeaderboardRow::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    PointerLeft();
}
