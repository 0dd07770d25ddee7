#pragma once
// A horizontal or vertical layout with padding, spacing, child alignment, reverse order
// and control over the children's size. A child's preferred size is its sizeHint, or the
// one set with LayoutGroup::SetPreferredSize; hidden children take no room.
#include <QLayout>
#include <QMargins>
#include <vector>

class LayoutGroup : public QLayout {
    Q_OBJECT
public:
    enum class Direction { Horizontal, Vertical };

    explicit LayoutGroup(Direction direction, QWidget* parent = nullptr);
    ~LayoutGroup() override;

    void SetPadding(const QMargins& padding) { setContentsMargins(padding); }
    void SetSpacing(int spacing) { setSpacing(spacing); }
    void SetChildAlignment(Qt::Alignment alignment);
    void SetReverseArrangement(bool on);
    // Controlled children get their preferred size on that axis (else they keep their own);
    // force-expand shares the spare room among them.
    void SetControlChildSize(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);
    // The owner follows the content's preferred size.
    void SetFitToContent(bool on);
    void InsertWidget(int index, QWidget* widget);

    static void SetPreferredSize(QWidget* widget, QSize size);  // -1 keeps sizeHint's value
    static QSize PreferredSize(const QWidget* widget);
    static void SetFlexible(QWidget* widget, bool width, bool height);  // takes spare room

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override;

private:
    QSize Measure(bool preferred) const;
    std::vector<QLayoutItem*> Visible() const;
    Direction _direction;
    std::vector<QLayoutItem*> _items;
    Qt::Alignment _alignment = Qt::AlignLeft | Qt::AlignTop;
    bool _reverse = false;
    bool _controlWidth = true, _controlHeight = true;
    bool _expandWidth = false, _expandHeight = false;
};
