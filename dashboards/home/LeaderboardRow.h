#pragma once
// One row of the leaderboard: the trainee's name, score and difficulty; the session that gave
// the score (mode and date) while the pointer rests on a row that has one; the trainee's own
// row highlighted, with shadows towards its neighbours.
#include <QPointer>
#include <QWidget>

class Label;

class LeaderboardRow : public QWidget {
    Q_OBJECT
public:
    explicit LeaderboardRow(QWidget* parent = nullptr);

    void Init(bool isSelfRow, bool isFirstRow, bool isLastRow, const QString& user, const QString& score,
              const QString& difficulty, const QString& sessionName, const QString& date);
    void PointerEntered();
    void PointerLeft();
    bool HasHoverDetails() const { return _hasHoverDetails; }

    QPointer<Label> _user, _score, _difficulty, _sessionName, _date;
    QPointer<QWidget> _hoverDetails, _selfHighlight, _topShadow, _bottomShadow;

protected:
    // Reached with Tab as well: the keyboard sees the details the pointer sees.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool _hasHoverDetails = false;
};
