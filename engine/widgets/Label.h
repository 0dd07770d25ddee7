#pragma once
// A text graphic with the rich-text tags of RichText, alignment, word wrap, an ellipsis when
// the text does not fit (single line) and, where asked, a size that follows the content.
#include "engine/widgets/Graphic.h"

#include <QString>
#include <memory>
#include <optional>

class QTextDocument;
class QTextLayout;

class Label : public Graphic {
    Q_OBJECT
public:
    explicit Label(const QString& text = {}, QWidget* parent = nullptr);
    ~Label() override;
    // A text that only shows: its size, colour and weight set, and clicks passing through.
    static Label* Create(const QString& text, QWidget* parent, int pixelSize, QColor color, bool bold = false);

    QString Text() const { return _text; }
    void SetText(const QString& text);
    void SetRichText(bool on);  // off: tags are shown as written
    bool IsRichText() const { return _rich; }
    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment Alignment() const { return _alignment; }
    void SetWordWrap(bool on);
    void SetTruncate(bool on);  // ellipsis at the end when a line does not fit
    void SetFontPixelSize(int px);
    int FontPixelSize() const;
    void SetBold(bool on);
    // Each line at least this tall, in pixels (0: the font's own line height).
    void SetLineHeight(float px);
    float LineHeight() const { return _lineHeight; }
    // Resize to the content: width and height follow the text (width up to maxWidth, then wrap).
    void SetAutoSize(bool on, int maxWidth = 0);

    bool IsTruncated() const;  // as of the current width
    QString Html() const;      // what is drawn (for tests and measuring)

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return _wordWrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rebuild(bool textOnly = false);
    bool KeepsItsBox(QSize before) const;
    void Fit();
    bool IsPlainLine() const;
    bool OnScreen() const;
    std::unique_ptr<QTextDocument> Layout(int width, bool wrap) const;
    QTextDocument* Drawn() const;  // laid out at the current width, elided when asked
    // One unwrapped line of plain text (most cells of a list) skips the document: its line
    // layout draws the same pixels at a fraction of the cost of parsing and laying out HTML.
    bool DrawsPlainLine() const { return _plainLine && !_wordWrap; }
    const QTextLayout* DrawnLine() const;  // as Drawn, for such a line
    QTextLayout* Shaped() const;           // the text on one unbounded line, once per text and font
    std::optional<QString> Elided(const QTextLayout& full, qreal room) const;
    QString _text;
    Qt::Alignment _alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool _rich = true;
    bool _wordWrap = false;
    bool _truncate = false;
    bool _autoSize = false;
    int _maxWidth = 0;
    float _lineHeight = 0;
    QString _html;
    bool _plainLine = false;  // IsPlainLine, as of the last rebuild
    mutable std::unique_ptr<QTextDocument> _drawn;
    mutable std::unique_ptr<QTextLayout> _shaped, _elidedLine;
    mutable const QTextLayout* _line = nullptr;  // one of the two, as drawn at _drawnWidth
    mutable int _drawnWidth = -1;
    mutable bool _elided = false;
    // What the layout asked last, kept until the text or its look changes: a layout pass asks
    // every label of a long list, and laying a text out costs far more than the asking.
    mutable QSize _hint;
    mutable int _hfwWidth = -1, _hfwHeight = 0;
};
