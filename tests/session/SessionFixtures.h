#pragma once
// The demo service's records the session suites start from.
#include "records/JsonMapping.h"
#include "records/ExerciseRecords.h"

#include <QFile>
#include <optional>

namespace SessionFixtures {
inline const QString DemoFolder = QStringLiteral(APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/");

// The demo service's open-training modes ("open-training.json"); none when it does not read.
inline std::optional<OpenTrainingInfo> DemoOpenTraining()
{
    QFile file(DemoFolder + "open-training.json");
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    auto list = FromJsonText<OpenTrainingInfo>(file.readAll());
    if (!list.Ok()) return std::nullopt;
    return std::move(list).Value();
}
}
