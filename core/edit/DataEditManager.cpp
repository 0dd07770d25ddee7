/*
 * Holds the shared texts and the helpers on which the write operations build their requests and
 * reports. A table selection goes through the Selection overload to the list overload, which
 * encodes the ids and joins them into the path's parameters. Operations that cannot be sent end in
 * Unavailable instead.
 */
#include "core/edit/DataEditManager.h"

#include "core/Extensions.h"
#include "core/edit/WriteCall.h"
#include "core/net/ApiHooks.h"

#include <QDebug>
#include <QUrl>

const QString DataEditManager::SomethingWentWrongText = QStringLiteral("Something went wrong");
const QString DataEditManager::ProfileErrorText = QStringLiteral("There was an error while updating your profile");
const QString DataEditManager::SettingsErrorText = QStringLiteral("There was an error while saving your settings.");
const QString DataEditManager::SessionTypeErrorText =
    QStringLiteral("Error saving the session type. Please try again later.");
const QString DataEditManager::PhaseErrorText = QStringLiteral("Error saving the phase. Please try again later.");
const QString DataEditManager::ProgramErrorText = QStringLiteral("Error saving the program. Please try again later.");
const QString DataEditManager::UserPictureUnavailableText =
    QStringLiteral("Your picture could not be saved: picture uploads are not available yet.");
const QString DataEditManager::OrgPictureUnavailableText =
    QStringLiteral("The organisation picture could not be saved: picture uploads are not available yet.");

DataEditManager::DataEditManager() = default;
DataEditManager::~DataEditManager() = default;

QString DataEditManager::GetParameterListItems(const QStringList& items, bool areAllSelected,
                                               const QString& allSelectedFilter, const QString& paramName)
{
    // Ids are percent-encoded like every other value (a plain id stays as it is), so no row id
    // can add a parameter of its own.
    QStringList ids;
    // Ids 4 and 7 under "Users", without select-all, give "&Users=4,7&exclude=False" and then the
    // filter. The commas are added after the encoding, so a comma inside an id goes out as %2C and
    // does not split it.
    ids.reserve(items.size());
    for (const QString& id : items) ids << EscapeQueryValue(id);
    return "&" + paramName + "=" + ids.join(',') + "&exclude=" + (areAllSelected ? "True" : "False") +
           allSelectedFilter;
}

QString DataEditManager::GetParameterListItems(const Selection& selection, const QString& paramName)
{
    return GetParameterListItems(selection.items, selection.areAllSelected, selection.allSelectedFilter, paramName);
}

QString DataEditManager::EscapeQueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

std::optional<QStringList> DataEditManager::AddressesInUse(const QString& message)
{
    Result<QString> between = Extensions::GetStringBetween(message, QChar('('), QChar(')'));
    if (!between) return std::nullopt;
    // "(one, two)" gives "one" and " two", the blank kept.
    return between.Value().split(',');
}

// The lambda takes the text and the callback as parameters, not captures: parameters live in the
// coroutine's frame, while captures would go with the temporary lambda before the task resumes.
WaitAwaiter DataEditManager::Unavailable(const QString& text, FlagCallback callback)
{
    // Reported from the hub, so the caller hears of it even when its screen closes at once.
    TaskHandle report = WriteCall::StartOnHub([](QString text, FlagCallback callback) -> Task {
        // Puts the callback on a later frame, so it does not run inside the caller's own call.
        co_await NextFrame();
        qWarning().noquote() << text;
        ApiHooks::ShowToast(ToastLevel::WARNING, text, 8);
        if (callback) callback(false);
    }(text, std::move(callback)));
    return WriteCall::WaitEnded(report);
}
