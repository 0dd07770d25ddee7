/*
 * Builds JSON texts for the fake service from a few values that a test cares about, with fixed
 * filler around them. Nearly all share one envelope of Data, Result and Message, with Result set
 * to Success. Arguments are inserted without escaping, so they must not contain quotes or
 * backslashes. Being inline, the definitions can be included by several test files.
 */
#pragma once
// Reply bodies of the read calls, as the fake service serves them in the data tests.
#include <string>

namespace ServiceReplies {
inline std::string Profile(const std::string& id, int streak = 0, int current = 0, int total = 0)
{
    return R"({"Data":{"Instance":")" + id + R"(","sEmail":")" + id +
           R"(@example.org","sFirstName":"Ann","sLastName":"Lee","WeeklyGoalStreak":)" + std::to_string(streak) +
           R"(,"WeeklyGoalCurrent":)" + std::to_string(current) + R"(,"WeeklyGoalTotal":)" + std::to_string(total) +
           R"(},"Result":"Success","Message":""})";
}

inline std::string NextSession(int timeUntilNextSession, int modes = 3)
{
    std::string options;
    // Numbering starts at 1, and a comma goes before each entry but the first: two modes give
    // mode-1 with ead-1, then mode-2 with ead-2. Zero modes leave an empty aVXe array.
    for (int i = 1; i <= modes; ++i) {
        if (!options.empty()) options += ",";
        options += R"({"Instance":"mode-)" + std::to_string(i) + R"(","sEADId":"ead-)" + std::to_string(i) + R"("})";
    }
    return R"({"Data":{"CurrentProgramInfo":{"sEADId":"program-ead"},"CurrentSessionGroup":[{"sVXPPh":"phase-1","sEADId":"group-ead","aVXe":[)" +
           options + R"(]}],"TimeUntilNextSession":)" + std::to_string(timeUntilNextSession) +
           R"(},"Result":"Success","Message":""})";
}

inline std::string Ead(const std::string& instance)
{
    return R"({"Data":{"Instance":")" + instance + R"("},"Result":"Success","Message":""})";
}

inline std::string OrgDetails(const std::string& name)
{
    return R"({"Data":{"OrgDetails":{"OrgName":")" + name +
           R"("},"OrgGroups":[],"OrgAdmins":[]},"Result":"Success","Message":""})";
}

// The role falls back to an ordinary user, so a test for an administrator has to pass one.
inline std::string Token(const std::string& token, const std::string& user, const std::string& role = "END_USER")
{
    return R"({"Data":{"access_token":")" + token + R"(","user_id":")" + user + R"(","role":")" + role +
           R"("},"Result":"Success","Message":""})";
}

inline const char* kEmptySuccess = R"({"Data":null,"Result":"Success","Message":""})";
// The one body here without an envelope: Sessions and Assessment stand at the top level.
inline const char* kSessions = R"({"Sessions":[],"Assessment":null})";
inline const char* kStats = R"({"Data":{"fInitialBaseline":1.5},"Result":"Success","Message":""})";
inline const char* kPrograms = R"({"Data":{"Programs":[]},"Result":"Success","Message":""})";
inline const char* kDynamic = R"({"Data":[{"Items":[0.1,0.2]}],"Result":"Success","Message":""})";
inline const char* kOpenTraining = R"({"Data":{"Programs":[{"Instance":"open-1"}]},"Result":"Success","Message":""})";
}  // namespace ServiceReplies
