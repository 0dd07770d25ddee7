#pragma once
// The keep action of the failed-submission popup: the session is kept enciphered on the
// device, then the trainee is signed out to the login scene with both dashboards back on
// their home page. When the session cannot be kept nobody is signed out (the session would
// be lost): a toast says so and the popup stays.
class RecordedDataManager;

namespace SessionKeeping {
inline constexpr const char* NotKeptText = "The session could not be kept on this device. Please try sending it again.";
void KeepSessionAndSignOut(RecordedDataManager* recorder);
// The sign-out part alone.
void SignOutToLogin();
}
