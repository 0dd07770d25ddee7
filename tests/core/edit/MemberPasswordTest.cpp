// Generated initial passwords: each passes the rule the form applies to typed ones, and no
// two members get the same one.
#include "core/edit/MemberPassword.h"
#include "ui/ValidationUtils.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(MemberPassword, EachPassesTheRuleAndNoneRepeats)
{
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString password = MemberPassword::Generate();
        ASSERT_EQ(password.size(), MemberPassword::Length) << password.toStdString();
        ASSERT_TRUE(ValidationUtils::ValidatePassword(password)) << password.toStdString();
        bool hasDigit = false, hasSymbol = false;
        for (QChar c : password) {
            hasDigit = hasDigit || c.isDigit();
            hasSymbol = hasSymbol || (!c.isLetterOrNumber());
            ASSERT_LT(c.unicode(), 128) << "ASCII only: the digest is taken of ASCII bytes";
        }
        EXPECT_TRUE(hasDigit && hasSymbol) << password.toStdString();
        seen.insert(password);
    }
    EXPECT_EQ(seen.size(), 2000);
}
