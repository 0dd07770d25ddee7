/*
 * Checks how the address of a service call is put together. RewritePath turns the part a caller
 * names into path and query, table row by table row, and RequestUrl then joins it to the service
 * address and, where it applies, the base path.
 */
#include "core/net/ApiAddress.h"

#include <gtest/gtest.h>

namespace {
struct RewriteRow {
    const char* name;
    const char* baseRequest;
    const char* endPoint;
    const char* sent;
};

// The base path decides too: "/index.php?r=" has already opened the query, so turning another &
// into ? would break the address.
const RewriteRow kRewrites[] = {
    {"first & opens the query", "/api/", "account/GetEAD&Instance=7", "account/GetEAD?Instance=7"},
    {"later & stay", "/api/", "Stats/Get&a=1&b=2", "Stats/Get?a=1&b=2"},
    {"no parameters, nothing to do", "/api/", "Account/GetUserInfo", "Account/GetUserInfo"},
    {"base path with ? keeps every &", "/index.php?r=", "account/GetEAD&Instance=7", "account/GetEAD&Instance=7"},
    {"a /-path is not rewritten", "/api/", "/authenticate&version=", "/authenticate&version="},
    // A path that opened its query itself must not get a second "?".
    {"a path with its own ? keeps its &", "/api/", "Stats/Get?a=1&b=2", "Stats/Get?a=1&b=2"},
    {"absolute address untouched", "/api/", "https://cdn.example/x&y=1", "https://cdn.example/x&y=1"},
};
}

TEST(ApiAddressTest, RewritesTheFirstAmpersand)
{
    for (const RewriteRow& row : kRewrites)
        EXPECT_EQ(ApiAddress::RewritePath(row.endPoint, row.baseRequest), row.sent) << row.name;
}

TEST(ApiAddressTest, RequestUrlPlacesTheBasePathOnlyBeforeServicePaths)
{
    // A path that begins with "/" goes straight after the host, without "/api/". An absolute
    // address replaces the service's altogether, and its scheme counts in capitals too.
    EXPECT_EQ(ApiAddress::RequestUrl("https://s", "/api/", "Account/X?a=1"), "https://s/api/Account/X?a=1");
    EXPECT_EQ(ApiAddress::RequestUrl("https://s", "/api/", "/authenticate?version="),
              "https://s/authenticate?version=");
    EXPECT_EQ(ApiAddress::RequestUrl("https://s", "/api/", "HTTP://other/x"), "HTTP://other/x");
}
