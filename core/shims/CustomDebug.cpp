/*
 * Keeps the whole log in one string and hands all of it to the label on each new line. Awake wires
 * the buttons and starts with an empty, hidden panel. Close only hides, so earlier lines show
 * again at the next Log.
 */
#include "core/shims/CustomDebug.h"

#include "engine/core/Task.h"

void CustomDebug::Awake()
{
    if (Host()) Engine::DontDestroyOnLoad(Host());
    if (_clearButton) _clearButton->onClick.AddListener([this] { Clear(); });
    if (_closeButton) _closeButton->onClick.AddListener([this] { Close(); });
    Clear();
    Close();
}

void CustomDebug::Log(const QString& value)
{
    if (_panel) Engine::SetActive(_panel, true);
    // "hh" of the 12-hour clock: 13:05:09 is stamped 01:05:09.
    const QTime now = Now();
    // Hours 0 and 12 both leave 0 and are shown as 12, so 00:05:09 is stamped 12:05:09.
    const int hour12 = now.hour() % 12 == 0 ? 12 : now.hour() % 12;
    _log += QStringLiteral("[%1:%2:%3] ")
                .arg(hour12, 2, 10, QChar('0'))
                .arg(now.minute(), 2, 10, QChar('0'))
                .arg(now.second(), 2, 10, QChar('0')) +
            value + '\n';
    if (_text) _text->SetText(_log);
    // The layout takes the new text in the next frame; scroll to the bottom after it.
    QPointer<ScrollView> scroll = _scrollRect;
    // The pointer is a parameter, not a capture: the coroutine keeps its parameters across the
    // wait, while the temporary lambda and its captures would be gone.
    StartTask([](QPointer<ScrollView> scroll) -> Task {
        co_await NextFrame();
        if (scroll) scroll->SetNormalizedPosition(QPointF(0, 0));
    }(scroll));
}

void CustomDebug::Clear()
{
    _log.clear();
    if (_text) _text->SetText({});
}

void CustomDebug::Close()
{
    if (_panel) Engine::SetActive(_panel, false);
}
