#pragma once
// The cards' videos from the data store's protected-content cache and the active scene's
// video player.
#include "session/questions/QuestionMedia.h"

class DataManagerQuestionMediaStore : public QuestionMedia {
public:
    QPointer<DownloadCDNProtectedFile> Cache() override;
    QPointer<StreamVideo> Player() override;
};
