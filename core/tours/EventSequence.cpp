/*
 * Fills a tour request's parameters through chained calls, each With returning the same sequence
 * so that the next can follow.
 */
#include "core/tours/EventSequence.h"

namespace {
Json& Entry(std::optional<Json>& parameters, const char* key)
{
    // The object is made with the first parameter, so a request without parameters keeps none at
    // all rather than an empty object.
    if (!parameters) parameters = Json::object();
    return (*parameters)[key];
}
}  // namespace

// This overload is needed: without it a string literal would convert to bool before std::string
// and be stored as a flag.
EventSequence& EventSequence::With(const char* key, const char* text)
{
    Entry(Parameters, key) = text;
    return *this;
}

EventSequence& EventSequence::With(const char* key, const std::string& text)
{
    Entry(Parameters, key) = text;
    return *this;
}

EventSequence& EventSequence::With(const char* key, int number)
{
    Entry(Parameters, key) = number;
    return *this;
}

EventSequence& EventSequence::With(const char* key, bool flag)
{
    Entry(Parameters, key) = flag;
    return *this;
}
