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
    Rebuild();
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

void Label::Rebuild()
{
    const QString inner =
        _rich ? RichText::ToHtml(_text, FontPixelSize()) : _text.toHtmlEscaped().replace('\n', "<br>");
    _html = inner;
    _drawnWidth = -1;
    _hint = QSize();
    _hfwWidth = -1;
    updateGeometry();
    Fit();
    if (OnScreen()) update();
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
    if (wrapAt <= 0 && IsPlainLine()) {
        // One line of plain text: the line's own layout gives the document's size, at a
        // fraction of the cost of building the document.
        QTextLayout layout(_text, font());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        const int w = int(std::ceil(line.naturalTextWidth()));
        const int h = int(std::ceil(line.height()));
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

bool Label::IsTruncated() const
{
    Drawn();
    return _elided;
}

void Label::paintEvent(QPaintEvent*)
{
    const QColor color = DrawnColor();
    if (color.alpha() == 0 || _html.isEmpty()) return;
    QTextDocument* doc = Drawn();
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setOpacity(color.alphaF());
    const qreal h = doc->size().height();
    qreal y = 0;
    if (_alignment & Qt::AlignVCenter) y = (height() - h) / 2;
    else if (_alignment & Qt::AlignBottom) y = height() - h;
    p.translate(0, std::round(y));
    p.setClipRect(QRectF(0, -y, width(), height()));
    QAbstractTextDocumentLayout::PaintContext ctx;
    QColor opaque = color;
    opaque.setAlpha(255);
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
