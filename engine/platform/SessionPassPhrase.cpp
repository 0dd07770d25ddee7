/*
 * Returns the pass phrase compiled in from the build's macro; without it compilation stops.
 */
#include "engine/platform/SessionPassPhrase.h"

#ifndef VXO_SESSION_PASS_PHRASE
#error "VXO_SESSION_PASS_PHRASE is set by the build (see the top-level CMakeLists.txt)"
#endif

QString SessionPassPhrase() { return QStringLiteral(VXO_SESSION_PASS_PHRASE); }
