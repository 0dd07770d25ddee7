#pragma once
// Reads a news article out of a blog listing page: the first entry's title, link, picture and
// teaser, with built-in texts where the page lacks one. Pure; never fails.
#include "records/OrgHomeRecords.h"

#include <QRegularExpression>
#include <QString>

namespace NewsBlog {
inline const QString DefaultTitle = QStringLiteral("Vexora's Latest Blog Posts");
inline const QString DefaultDescription = QStringLiteral("Read the latest blog posts on our website.");

// Whether an article's type marks a blog listing ("vexora blog" in any letter case).
bool IsBlog(const NewsArticleInfo& article);
NewsArticleInfo ParseBlog(const QString& articleUrl, const QString& content, bool isParseDescription);
// Replaces output by the trimmed match group when the first match has a non-blank one.
void GetContentFromSection(const QRegularExpression& pattern, const QString& input, QString& output, int matchGroup);
// The text with its HTML character references decoded (named ones known here, and numeric);
// an unknown or malformed reference stays as written.
QString DecodeEntities(const QString& text);
}
