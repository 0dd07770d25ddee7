/*
 * Loads a shared library at run time and looks up the requested symbols in order, handing back
 * either all their addresses or an error text.
 */
#include "engine/core/ProgramModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

namespace ProgramModule {
Loaded Load(const QString& fileName, const QString& buildPath, std::initializer_list<const char*> symbols,
            const char* what)
{
    // applicationDirPath needs an application object; without one the path stays empty and
    // buildPath is used.
    const QString besideProgram =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() + '/' + fileName : QString();
    QLibrary library(!besideProgram.isEmpty() && QFileInfo::exists(besideProgram) ? besideProgram : buildPath);
    Loaded loaded;
    if (library.load()) {
        for (const char* symbol : symbols) {
            void* found = reinterpret_cast<void*>(library.resolve(symbol));
            if (!found) break;
            loaded.symbols.push_back(found);
        }
        // With three asked and the second missing, one pointer was pushed: 1 != 3, so the partial
        // list is dropped.
        if (loaded.symbols.size() != symbols.size()) loaded.symbols.clear();
    }
    if (loaded.symbols.empty()) {
        loaded.error = library.errorString();
        qWarning().noquote() << what << "module not loaded:" << loaded.error;
    }
    return loaded;  // the library stays loaded: QLibrary unloads only on unload()
}
}
