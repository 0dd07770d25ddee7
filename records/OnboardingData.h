#pragma once
// Reply of the tour calls: the tour sequences to dispatch, with their steps. A missing text
// reads as empty text and a missing list as an empty list.
#include "records/Envelopes.h"
#include "records/MultiLanguageText.h"

#include <optional>
#include <vector>

struct SequenceStep {
    QString Type;  // "popup", "highlight" or "action"; others are skipped
    QString Size;  // "small": the narrow popup
    QString HighlightId;
    std::optional<MultiLanguageText> Title;
    std::optional<MultiLanguageText> Description;
    QString TextAlign;          // "left", "center" or "right"
    QString MediaType;          // "image", else a video
    QString MediaRenderMethod;  // "top", "bottom" or "fit"; else centred
    QString MediaURL;
    std::vector<MultiLanguageText> RadioOptions;
    std::optional<MultiLanguageText> PrimaryButton;
    std::optional<MultiLanguageText> SecondaryButton;
    APP_FIELDS(Type, Size, HighlightId, Title, Description, TextAlign, MediaType, MediaRenderMethod, MediaURL,
               RadioOptions, PrimaryButton, SecondaryButton)
};

namespace Onboarding {
struct Sequence {
    QString Instance;
    QString Type;  // "popup", "highlight" or "highlight_popup"
    std::vector<SequenceStep> Steps;
    APP_FIELDS(Instance, Type, Steps)
};
}  // namespace Onboarding

struct OnboardingSequences {
    std::vector<Onboarding::Sequence> Sequences;  // dispatch order
    APP_FIELDS(Sequences)
};

struct OnboardingData : ServiceReply<std::optional<OnboardingSequences>> {};

APP_JSON_DECLARE(SequenceStep, Onboarding::Sequence, OnboardingSequences, OnboardingData)
