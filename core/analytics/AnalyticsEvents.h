#pragma once
// The bodies of the analytics events; field names are the service's keys.
#include "records/JsonMapping.h"

#include <QString>

namespace AnalyticsEvents {

// Body of "device_info", sent after every successful sign-in.
struct DeviceInfo {
    QString AppVersion;
    QString systemLanguage;
    QString batteryStatus;
    float batteryLevel = -1;
    QString operatingSystem;
    QString deviceName;
    QString deviceType;
    QString processorType;
    int systemMemorySize = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    QString graphicsDeviceName;
    APP_FIELDS(AppVersion, systemLanguage, batteryStatus, batteryLevel, operatingSystem, deviceName, deviceType,
               processorType, systemMemorySize, screenWidth, screenHeight, graphicsDeviceName)

    // Every field filled from this machine.
    static DeviceInfo Collect();
};

// Body of "onboarding": a tour step shown ("Open") or the tour closed ("Close").
struct OnboardingEvent {
    QString Trigger;
    int Step = 0;
    QString Action;
    APP_FIELDS(Trigger, Step, Action)
};

}
