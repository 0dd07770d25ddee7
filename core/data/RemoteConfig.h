#pragma once
// Asks the remote-configuration endpoint which service environment this build should use.
// One request per run, started by the data store before the first frame; the start-up
// never waits for it. Subscribers of OnFetched hear every successful fetch.
#include "engine/core/Singleton.h"
#include "engine/widgets/Event.h"
#include "records/JsonMapping.h"

#include <QString>

#include <functional>

class RemoteConfig : public Singleton<RemoteConfig> {
public:
    struct RemoteAttributes {  // request
        QString platform;
        bool betatester = false;
        APP_FIELDS(platform, betatester)
    };
    struct Configs {  // reply
        QString Name;
        QString BasePatchURL;  // content address of the maintenance notice
        QString API;           // the environment's name
        APP_FIELDS(Name, BasePatchURL, API)
    };
    using FetchAction = std::function<void()>;

    static constexpr const char* kPlatform = "Linux";

    bool ConfigFetched = false;
    Configs AppConfig;
    RemoteAttributes AppAttributes;

    static inline Event<> OnFetched;

    // Posts the attributes to the configured address; without one, logs and skips.
    void Init();

private:
    void OnReply(const Configs& reply);
};
