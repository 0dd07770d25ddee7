/*
 * Defines the JSON mapping for the tour reply, from steps upwards.
 */
#include "records/OnboardingData.h"

APP_JSON_DEFINE(SequenceStep, Onboarding::Sequence, OnboardingSequences, OnboardingData)
