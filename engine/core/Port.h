#pragma once
// The holder of one port: an interface that a lower layer calls and app/ fills once at
// start-up. Until something is installed (and in tests that install nothing), the
// interface's own do-nothing defaults answer, so every interface used here must be
// default-constructible with sensible defaults. Main loop only.
#include <memory>

template <class Interface>
class Port {
public:
    static Interface& Get() { return Installed() ? *Installed() : Fallback(); }
    static void Install(std::shared_ptr<Interface> implementation) { Installed() = std::move(implementation); }
    static void Reset() { Installed().reset(); }
    static bool IsInstalled() { return Installed() != nullptr; }
    // What is installed now, so a new implementation can hand on what it does not serve.
    static std::shared_ptr<Interface> Current() { return Installed(); }

private:
    static std::shared_ptr<Interface>& Installed()
    {
        static std::shared_ptr<Interface> installed;
        return installed;
    }
    static Interface& Fallback()
    {
        static Interface fallback;
        return fallback;
    }
};
