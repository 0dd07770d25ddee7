#pragma once
// The initial password of a member created without one typed (a local organisation's full
// members): one per member from the system's random source, always passing the password
// rule. Nothing of it is kept or logged here; the caller sends its digest and shows it once.
#include <QString>

class MemberPassword {
public:
    static constexpr int Length = 12;
    static QString Generate();
};
