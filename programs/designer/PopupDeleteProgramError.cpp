/*
 * Fills and shows the popup that explains a refused archiving: a sentence naming the program, and
 * a line for each user who still has it queued. The texts are built by static functions that need
 * no popup.
 */
#include "programs/designer/PopupDeleteProgramError.h"

#include <QStringList>

// The base takes the frame before `built` is moved into `view`; bases are initialised first, so
// this order holds.
PopupDeleteProgramError::PopupDeleteProgramError(PopupDeleteProgramErrorView built)
    : PopupManager(built.frame), view(std::move(built))
{
    // Names come from the service: they show as written, never as markup.
    view.Message->SetRichText(false);
    view.UsersText->SetRichText(false);
}

QString PopupDeleteProgramError::UsersText(const DeleteResultArchiveProgramUser& result)
{
    QStringList lines;
    // One line per user, such as "- Ann (u1)".
    for (const auto& user : result.Users) lines << "- " + user.FullName + " (" + user.Instance + ")";
    return lines.join('\n').trimmed();
}

QString PopupDeleteProgramError::MessageText(const QString& programName, std::size_t users)
{
    if (users == 1) return "Could not delete " + programName + ". Remove the program from this user's queue first.";
    return "Could not delete " + programName + ". Remove the program from these " + QString::number(users) +
           " users' queue first.";
}

void PopupDeleteProgramError::ShowPopup(const DeleteResultArchiveProgramUser& result, const QString& programName)
{
    view.UsersText->SetText(UsersText(result));
    view.Message->SetText(MessageText(programName, result.Users.size()));
    PopupManager::ShowPopup();
}

void PopupDeleteProgramError::Submit() { HidePopup(true); }
