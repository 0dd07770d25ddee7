#pragma once
// A level's stored answers as the recorder keeps them: one entry per question of the level's
// pages (pages, sections, questions in order), keyed by a prefix and the question's instance.
// Pure: the wizards hand over their per-step answer maps.
#include "records/EAD.h"
#include "records/EADAnswer.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace EADAnswerList {
// The answers of one wizard step: question instance to the widget's answer text.
using StepAnswers = QHash<QString, QString>;

// Page i of `pages` was shown at step stepOffset + i. With the prefix "pre" the dual-task pages
// (Type "DT") are dropped before the steps are counted; other prefixes keep them. Keys are
// prefix + "_" + Instance; values trimmed, "" for a question never answered.
std::vector<EADAnswer> Format(const std::vector<EADItem>& pages, int stepOffset, const QString& prefix,
                              const std::vector<StepAnswers>& stepAnswers);

// The unprefixed entry of a level whose pre-session pages hold a dual-task page: the dual-task
// question's instance with the chosen option's text ("" for "None"); none without such a page.
std::optional<EADAnswer> DualTaskEntry(const std::vector<EADItem>& prePages, const QString& chosenOptionText);

// A level has a questionnaire when its reply carries one with a non-empty Instance.
bool IsPresent(const std::optional<NextEADInfo>& reply);
bool IsPresent(const std::optional<EAD>& ead);
}
