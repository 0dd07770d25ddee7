#pragma once
// The base of the managers of which exactly one live object exists at a time.
// Instance() returns the live one: the recorded instance while it lives, else the first
// active one found in the loaded scenes, else a new one on a new object named
// "<Type> (Singleton)" that survives scene changes. Once the application has begun to quit
// it logs a warning and returns nullptr for the rest of the run.
#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"

#include <QPointer>
#include <QString>
#include <mutex>
#include <typeinfo>

namespace SingletonDetail {
QString TypeName(const std::type_info& type);
void WarnDestroyed(const QString& typeName);
}

template <class T>
class Singleton : public Behaviour {
public:
    static T* Instance()
    {
        if (m_ShuttingDown) {
            SingletonDetail::WarnDestroyed(SingletonDetail::TypeName(typeid(T)));
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (!m_Instance || m_Instance->IsDestroyed()) m_Instance = SceneManager::Get().FindFirst<T>();
        if (!m_Instance) {
            auto* object = new EngineObject(SingletonDetail::TypeName(typeid(T)) + " (Singleton)");
            Engine::DontDestroyOnLoad(object);
            T* created = new T();
            m_Instance = created;  // recorded before Awake, so Awake may call Instance()
            Engine::AttachComponent(object, created);
        }
        return m_Instance.data();
    }

    void OnApplicationQuit() override { m_ShuttingDown = true; }

    // Test isolation only: the running program never clears the quit flag.
    static void ResetForTests()
    {
        m_ShuttingDown = false;
        m_Instance = nullptr;
    }

protected:
    Singleton() = default;

private:
    static inline bool m_ShuttingDown = false;
    static inline std::recursive_mutex m_Lock;  // recursive: T's Awake may ask for Instance()
    static inline QPointer<T> m_Instance;
};
