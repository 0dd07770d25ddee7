/*
 * Turns runtime type information into readable names and logs the warning about an instance
 * already destroyed.
 */
#include "engine/core/Singleton.h"

#include <QDebug>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>

QString SingletonDetail::TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so the unique_ptr releases it with
    // std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : type.name());
}

void SingletonDetail::WarnDestroyed(const QString& typeName)
{
    qWarning().noquote() << "[Singleton] Instance '" + typeName + "' already destroyed. Returning null.";
}
