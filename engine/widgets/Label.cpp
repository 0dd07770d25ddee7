#include "engine/widgets/Label.h"

#include "engine/widgets/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontInfo>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace {
// One unwrapped line of `text`, `width` wide, aligned within it as a document would.
std::unique_ptr<QTextLayout> LineLayout(const QString& text, const QFont& font, Qt::Alignment alignment, qreal width)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    // Keeps the shaped glyphs: drawing, and placing the line in another width, use them again.
    layout->setCacheEnabled(true);
    QTextOption option;
    option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        // A line wider than its room starts at the left edge whatever the alignment.
        if (line.naturalTextWidth() > width) line.setLineWidth(line.naturalTextWidth());
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

qreal NaturalWidth(const QString& text, const QFont& font)
{
    const auto layout = LineLayout(text, font, Qt::AlignLeft, 1e6);
    return layout->lineCount() > 0 ? layout->lineAt(0).naturalTextWidth() : 0;
}

const QString kEllipsis = QStringLiteral("\u2026");
}

Label::Label(const QString& text, QWidget* parent) : Graphic(parent)
{
    SetColor(Palette::Text());
    SetText(text);
}

Label::~Label() = default;

void Label::SetText(const QString& text)
{
    if (_text == text && !_html.isNull()) return;
    _text = text;
    Rebuild(true);
}

void Label::SetRichText(bool on)
{
    _rich = on;
    Rebuild();
}
void Label::SetAlignment(Qt::Alignment alignment)
{
    _alignment = alignment;
    _drawnWidth = -1;
    update();
}
void Label::SetWordWrap(bool on)
{
    _wordWrap = on;
    Rebuild();
}
void Label::SetTruncate(bool on)
{
    _truncate = on;
    _drawnWidth = -1;
    update();
}

void Label::SetFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(std::max(1, px));
    setFont(f);  // changeEvent rebuilds
}

int Label::FontPixelSize() const
{
    const int px = font().pixelSize();
    return px > 0 ? px : QFontInfo(font()).pixelSize();
}

void Label::SetBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void Label::SetAutoSize(bool on, int maxWidth)
{
    _autoSize = on;
    _maxWidth = std::max(0, maxWidth);
    if (_maxWidth > 0) _wordWrap = true;
    Rebuild();
}

QString Label::Html() const { return _html; }

void Label::SetLineHeight(float px)
{
    _lineHeight = std::max(0.0f, px);
    Rebuild();
}

void Label::Rebuild(bool textOnly)
{
    const QString inner =
        _rich ? RichText::ToHtml(_text, FontPixelSize()) : _text.toHtmlEscaped().replace('\n', "<br>");
    const QSize before = _hint;
    _html = inner;
    _plainLine = IsPlainLine();
    _shaped.reset();
    _elidedLine.reset();
    _line = nullptr;
    _drawnWidth = -1;
    _hint = QSize();
    _hfwWidth = -1;
    // A new text in a fixed-width cell of the same height leaves the layout as it was: asking
    // it again would lay out every row around the cell for nothing.
    if (!(textOnly && before.isValid() && KeepsItsBox(before))) updateGeometry();
    Fit();
    if (OnScreen()) update();
}

bool Label::KeepsItsBox(QSize before) const
{
    if (_autoSize || _wordWrap || _maxWidth > 0 || !_plainLine || minimumWidth() != maximumWidth()) return false;
    return sizeHint().height() == before.height();
}

bool Label::OnScreen() const
{
    // Qt keeps every asked repaint, even of a label scrolled out of its view, and weighs each
    // against all its siblings when it paints: a long list would cost its square. A label
    // out of sight is painted anyway when it comes back into view.
    QRect r = rect();
    for (const QWidget* w = this; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent) break;
        r.translate(w->pos());
        r &= parent->rect();
        if (r.isEmpty()) return false;
    }
    return true;
}

void Label::Fit()
{
    if (!_autoSize) return;
    resize(sizeHint());
}

std::unique_ptr<QTextDocument> Label::Layout(int width, bool wrap) const
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDocumentMargin(0);
    doc->setDefaultFont(font());
    QTextOption option;
    option.setAlignment(_alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    doc->setDefaultTextOption(option);
    doc->setHtml(QStringLiteral("<div style=\"white-space:pre-wrap\">") + _html + QStringLiteral("</div>"));
    if (_lineHeight > 0) {
        QTextCursor all(doc.get());
        all.select(QTextCursor::Document);
        QTextBlockFormat lines;
        lines.setLineHeight(_lineHeight, QTextBlockFormat::MinimumHeight);
        all.mergeBlockFormat(lines);
    }
    doc->setTextWidth(width);
    return doc;
}

QSize Label::sizeHint() const
{
    if (_hint.isValid()) return _hint;
    const int wrapAt = _maxWidth > 0 ? _maxWidth : -1;
    if (wrapAt <= 0 && _plainLine) {
        // One line of plain text: the line's own layout gives the document's size, at a
        // fraction of the cost of building the document (and it is drawn from the same).
        const QTextLayout* layout = Shaped();
        const QTextLine line = layout->lineCount() > 0 ? layout->lineAt(0) : QTextLine();
        const int w = line.isValid() ? int(std::ceil(line.naturalTextWidth())) : 0;
        const int h = line.isValid() ? int(std::ceil(line.height())) : 0;
        _hint = QSize(std::max(w, 1), std::max(h, QFontMetrics(font()).height()));
        return _hint;
    }
    auto doc = Layout(-1, false);
    int w = int(std::ceil(doc->idealWidth()));
    if (wrapAt > 0 && w > wrapAt) {
        doc = Layout(wrapAt, true);
        w = wrapAt;
    }
    const int h = int(std::ceil(doc->size().height()));
    _hint = QSize(std::max(w, 1), std::max(h, QFontMetrics(font()).height()));
    return _hint;
}

bool Label::IsPlainLine() const
{
    // What the rich-text pass would leave as it is: no tags, entities or line breaks.
    if (_lineHeight > 0) return false;
    for (const QChar c : _text)
        if (c == u'<' || c == u'>' || c == u'&' || c == u'\n' || c == u'\r' || c == u'\t' ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return _html == _text;
}

QSize Label::minimumSizeHint() const
{
    if (_truncate || _wordWrap) return QSize(0, QFontMetrics(font()).height());
    return sizeHint();
}

int Label::heightForWidth(int width) const
{
    if (width != _hfwWidth) {
        _hfwHeight = int(std::ceil(Layout(width, _wordWrap)->size().height()));
        _hfwWidth = width;
    }
    return _hfwHeight;
}

QTextDocument* Label::Drawn() const
{
    if (_drawn && _drawnWidth == width()) return _drawn.get();
    _drawn = Layout(width(), _wordWrap);
    _drawnWidth = width();
    _elided = false;
    if (_truncate && !_wordWrap && _drawn->idealWidth() > width() + 0.5) {
        // Longest prefix that fits with the ellipsis after it.
        QTextDocument* doc = _drawn.get();
        const int length = doc->characterCount() - 1;
        auto fits = [&](int keep) {
            auto trial = Layout(width(), false);
            QTextCursor c(trial.get());
            c.setPosition(keep);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            c.insertText(QStringLiteral("\u2026"));
            return trial->idealWidth() <= width() + 0.5 ? std::move(trial) : nullptr;
        };
        int lo = 0, hi = length;
        std::unique_ptr<QTextDocument> best = fits(0);
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (auto d = fits(mid)) {
                best = std::move(d);
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        if (best) _drawn = std::move(best);
        _elided = true;
    }
    return _drawn.get();
}

QTextLayout* Label::Shaped() const
{
    if (!_shaped) _shaped = LineLayout(_text, font(), Qt::AlignLeft, 1e6);
    return _shaped.get();
}

const QTextLayout* Label::DrawnLine() const
{
    if (_line && _drawnWidth == width()) return _line;
    _drawnWidth = width();
    _elided = false;
    _elidedLine.reset();
    QTextLayout* full = Shaped();
    const qreal natural = full->lineCount() > 0 ? full->lineAt(0).naturalTextWidth() : 0;
    if (_truncate && natural > width() + 0.5) {
        if (const std::optional<QString> cut = Elided(*full, width() + 0.5))
            _elidedLine = LineLayout(*cut, font(), _alignment, width());
        _elided = true;
    }
    if (_elidedLine) return _line = _elidedLine.get();
    // The whole text: its shaped line, placed in the label's width (no shaping again).
    QTextOption option = full->textOption();
    option.setAlignment(_alignment & Qt::AlignHorizontal_Mask);
    full->setTextOption(option);
    if (full->lineCount() > 0) full->lineAt(0).setLineWidth(std::max<qreal>(width(), natural));
    return _line = full;
}

std::optional<QString> Label::Elided(const QTextLayout& full, qreal room) const
{
    // The longest prefix that fits with the ellipsis after it, each measured as one line (as
    // the document measured it); the full line's caret positions give the first guess.
    const int length = int(_text.size());
    auto fits = [&](int keep) { return NaturalWidth(_text.left(keep) + kEllipsis, font()) <= room; };
    const qreal ellipsis = NaturalWidth(kEllipsis, font());
    const QTextLine line = full.lineAt(0);
    int keep = 0;
    while (keep < length && line.cursorToX(keep + 1) + ellipsis <= room) ++keep;
    if (fits(keep)) {
        while (keep < length && fits(keep + 1)) ++keep;
        return _text.left(keep) + kEllipsis;
    }
    while (--keep >= 0)
        if (fits(keep)) return _text.left(keep) + kEllipsis;
    return std::nullopt;
}

bool Label::IsTruncated() const
{
    if (DrawsPlainLine()) DrawnLine();
    else Drawn();
    return _elided;
}

void Label::paintEvent(QPaintEvent*)
{
    const QColor color = DrawnColor();
    if (color.alpha() == 0 || _html.isEmpty()) return;
    const QTextLayout* line = DrawsPlainLine() ? DrawnLine() : nullptr;
    QTextDocument* doc = line ? nullptr : Drawn();
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setOpacity(color.alphaF());
    const qreal h = line ? (line->lineCount() > 0 ? line->lineAt(0).height() : 0) : doc->size().height();
    qreal y = 0;
    if (_alignment & Qt::AlignVCenter) y = (height() - h) / 2;
    else if (_alignment & Qt::AlignBottom) y = height() - h;
    p.translate(0, std::round(y));
    p.setClipRect(QRectF(0, -y, width(), height()));
    QColor opaque = color;
    opaque.setAlpha(255);
    if (line) {
        p.setPen(opaque);
        line->draw(&p, QPointF(0, 0));
        return;
    }
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, opaque);
    ctx.clip = QRectF(0, -y, width(), height());
    doc->documentLayout()->draw(&p, ctx);
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) Rebuild();
    Graphic::changeEvent(event);
}

void Label::resizeEvent(QResizeEvent* event)
{
    _drawnWidth = -1;
    Graphic::resizeEvent(event);
}

Label* Label::Create(const QString& text, QWidget* parent, int pixelSize, QColor color, bool bold)
{
    auto* label = new Label(text, parent);
    QFont f = label->font();  // size and weight in one change: each change lays the text out again
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    label->setFont(f);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}
