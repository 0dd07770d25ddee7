#pragma once
// The member import: the file sent whole, and the service's answer (the created members'
// login information, or how many invitation rows it did not take).
#include "records/Envelopes.h"

#include <optional>
#include <vector>

// Body of "admin/ImportUsers": the file's bytes decoded as UTF-8, unchanged.
struct PostImportUsers {
    QString Content;
    APP_FIELDS(Content)
};

// One created member; Password is the initial password in clear text.
struct ImportUsersCSV {
    QString FirstName;
    QString LastName;
    QString UserId;
    QString Password;
    QString DownloadUrl;
    APP_FIELDS(FirstName, LastName, UserId, Password, DownloadUrl)
};

struct ImportUsersResponseData {
    QString Type;  // "CreateUsers" or "InviteUsers"
    std::vector<ImportUsersCSV> CSVOutput;
    int NbOfUsersNotAdded = 0;
    APP_FIELDS(Type, CSVOutput, NbOfUsersNotAdded)
};

struct ImportUsersResponse : ServiceReply<std::optional<ImportUsersResponseData>> {};

APP_JSON_DECLARE(PostImportUsers, ImportUsersCSV, ImportUsersResponseData, ImportUsersResponse)
