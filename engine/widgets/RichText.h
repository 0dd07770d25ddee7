#pragma once
// The label's markup: <b>, <i>, <color=#rgb|#rrggbb|#rrggbbaa|name>, <size=NN%> or <size=NN>
// (pixels), <align=left|center|right|justified> (a block), <indent=N%>...</indent> (the rest of
// the line starts at N% of the width), <br> and line breaks. Everything else is text: unknown
// or malformed tags are shown as written; a closing tag without its opening one is dropped;
// open tags close at the end. The result is Qt's HTML subset for a QTextDocument.
#include <QString>

namespace RichText {
QString ToHtml(const QString& markup, int basePixelSize);
// The text without any of the known tags (what a screen reader or a measurement sees).
QString ToPlain(const QString& markup);
// Outside text (a name, an answer, a comment) to put into markup: it shows exactly as given,
// tags and all.
QString Literal(const QString& text);
}
