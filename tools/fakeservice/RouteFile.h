#pragma once
// Route files: canned replies for the try-out and for tests that want many fixtures.
//   {"routes": [{"verb": "GET", "path": "/api/Account/GetUserInfo", "match": "prefix",
//                "status": 200, "contentType": "application/json",
//                "body": {...}  or  "file": "userinfo.json"}]}
// "match" is "exact" (the default), "prefix" or "pattern"; a "body" that is a JSON string is
// sent as that text, any other JSON value as its JSON text; a "file" is read relative to the
// route file. Either every route of the file is set or none is.
#include "engine/core/Result.h"

#include <string>

class FakeService;

Status LoadRouteFile(FakeService& service, const std::string& path);
Status LoadRouteText(FakeService& service, const std::string& jsonText, const std::string& baseFolder);
