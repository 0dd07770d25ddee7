#pragma once
// Parts of the program built as modules of their own, so that start-up maps none of the
// libraries under them: each loads on first use and stays loaded.
#include <QString>

#include <initializer_list>
#include <vector>

namespace ProgramModule {
struct Loaded {
    std::vector<void*> symbols;  // in the order asked; all set, or none
    QString error;               // why not
};

// `fileName` beside the program when it is there (installed), else `buildPath` (the build
// tree's copy, for the tests and benchmarks). A failure is logged once, as `what`'s.
Loaded Load(const QString& fileName, const QString& buildPath, std::initializer_list<const char*> symbols,
            const char* what);
}
