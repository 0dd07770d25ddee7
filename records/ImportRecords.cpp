/*
 * Instantiates the JSON mapping of the import request, reply and nested records.
 */
#include "records/ImportRecords.h"

APP_JSON_DEFINE(PostImportUsers, ImportUsersCSV, ImportUsersResponseData, ImportUsersResponse)
