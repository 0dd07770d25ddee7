/*
 * Writes through Qt's clipboard and does nothing when there is none.
 */
#include "core/shims/ClipboardHelper.h"

#include <QClipboard>
#include <QGuiApplication>

void ClipboardHelper::CopyToClipboard(const QString& str)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(str);
}
