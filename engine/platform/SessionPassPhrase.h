#pragma once
// The pass phrase of the enciphered session store: a build setting shared with the service
// (CMake cache VXO_SESSION_PASS_PHRASE, taken from the environment variable of that name
// when the build is first configured), never written in the sources.
#include <QString>

QString SessionPassPhrase();
