#pragma once
// The system clipboard: referral links, one-time passwords and created credentials are copied
// with it.
#include <QString>

class ClipboardHelper {
public:
    // Replaces the clipboard's content with the whole text (an empty text empties it).
    static void CopyToClipboard(const QString& str);
};
