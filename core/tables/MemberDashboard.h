#pragma once
// Opens a member's own dashboard in the administrator's name: the trainee dashboard loads
// behind the click blocker, the member's data is fetched impersonating them, then the scene
// shows. `prepare` runs once the scene is loading, before the fetch (the pages to come back
// to); `failed` runs when the scene cannot load or the impersonation fails, and the scene
// never shows. Nothing happens while another scene loads (false).
#include <QString>

#include <functional>

class DataManager;

namespace MemberDashboard {
bool Open(const QString& userInstance, std::function<void(DataManager&)> prepare, std::function<void()> failed);
}
