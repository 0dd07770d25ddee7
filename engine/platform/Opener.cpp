/*
 * Check() decides whether a target may be opened and in which form; Open() passes that form, not
 * the caller's text, to xdg-open through the launcher set by SetLauncher(), or through QProcess
 * when none is set.
 */
#include "engine/platform/Opener.h"

#include "engine/platform/SavedDocuments.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
Opener::Launcher& CurrentLauncher()
{
    static Opener::Launcher launcher;
    return launcher;
}

bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
}

Result<QString> Opener::Check(const QString& target)
{
    const QString text = target.trimmed();
    if (text.isEmpty()) return Result<QString>::Fail("nothing to open");
    // xdg-open would read a leading dash as an option.
    if (text.startsWith('-')) return Result<QString>::Fail("an address cannot start with \"-\"");
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == "http" || scheme == "https")) {
        if (url.host().isEmpty()) return Result<QString>::Fail("a web address needs a host");
        return text;
    }
    if (url.isValid() && scheme == "mailto") {
        if (url.path().isEmpty()) return Result<QString>::Fail("a mail address needs a recipient");
        return text;
    }
    QString path;
    // A relative path or a bare host name has no scheme and no leading slash, so it ends in the
    // refusal at the bottom.
    if (scheme == "file") path = url.toLocalFile();
    else if (text.startsWith('/')) path = text;
    if (!path.isEmpty()) {
        // Having been saved in this run is not enough: the path must still be a regular file,
        // which leaves out folders and deleted documents.
        if (SavedDocuments::WasSavedThisRun(path) && QFileInfo(path).isFile())
            return QFileInfo(path).absoluteFilePath();
        return Result<QString>::Fail("only documents saved by the client are opened");
    }
    return Result<QString>::Fail("the scheme \"" + url.scheme() + "\" is not opened");
}

bool Opener::Open(const QString& target)
{
    const Result<QString> checked = Check(target);
    if (!checked) {
        // Cut to 200 characters to keep a long target from flooding the log.
        qWarning().noquote() << "Not opening \"" + target.trimmed().left(200) + "\": " + checked.Error();
        return false;
    }
    const Launcher& launcher = CurrentLauncher();
    const bool started =
        launcher ? launcher("xdg-open", {checked.Value()}) : StartDetached("xdg-open", {checked.Value()});
    if (!started) qWarning().noquote() << "The desktop's opener (xdg-open) could not be started";
    return started;
}

void Opener::SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }
