#pragma once
// A questionnaire (EAD) as the service sends it: pages, sections, questions and answer
// templates, with the dual-task probe definition that a session mode's questionnaire may
// carry. Texts shown to users are MultiLanguageText.
#include "records/Envelopes.h"
#include "records/MultiLanguageText.h"

#include <optional>
#include <vector>

struct AnswerItem {
    int Sequence = 0;  // 1-based; index answer i names the option with Sequence i + 1
    int Score = 0;
    std::optional<MultiLanguageText> Text;
    std::optional<MultiLanguageText> Desc;
    std::optional<MultiLanguageText> MediaURL;  // video of a dual-task card
    APP_FIELDS(Sequence, Score, Text, Desc, MediaURL)
};

struct AnswerTemplateKey {
    QString Instance;  // "empty" marks a probe that asks nothing
    QString Type;      // widget keyword, compared ignoring case
    QString DataType;  // "numeric" takes decimals
    int Min = 0;
    int Max = 0;
    QString CorrectAnswer;  // probe questions: 0-based option index as text
    std::vector<AnswerItem> Items;
    APP_FIELDS(Instance, Type, DataType, Min, Max, CorrectAnswer, Items)
};

struct EADQuestion {
    QString Instance;
    std::optional<MultiLanguageText> Title;
    std::optional<MultiLanguageText> TitleSecondary;
    std::optional<MultiLanguageText> Desc;
    std::optional<MultiLanguageText> Placeholder;
    QString Type;
    QString IsOptional;                                    // "1" optional on a mandatory page
    std::optional<::AnswerTemplateKey> AnswerTemplateKey;  // none: the question is not shown
    APP_FIELDS(Instance, Title, TitleSecondary, Desc, Placeholder, Type, IsOptional, AnswerTemplateKey)
};

struct EADSubItem {
    QString Instance;
    std::optional<MultiLanguageText> Title;
    std::optional<MultiLanguageText> Desc;
    std::vector<EADQuestion> Items;
    APP_FIELDS(Instance, Title, Desc, Items)
};

struct EADItem {
    QString Instance;
    std::optional<MultiLanguageText> Title;
    std::optional<MultiLanguageText> Desc;
    QString Type;  // "QA" questions, "DT" dual-task choice
    bool IsMandatory = false;
    std::vector<EADSubItem> Items;
    APP_FIELDS(Instance, Title, Desc, Type, IsMandatory, Items)
};

struct VXTATrial {
    QString Instance;
    std::optional<MultiLanguageText> Title;
    std::optional<MultiLanguageText> Desc;  // next-up text; blank: no notice
    QString MediaURL;
    QString MediaType;    // "image", "video", anything else a sound
    int AppearAfter = 0;  // ms after the movement starts
    int ActiveFor = 0;    // ms after the fade-in
    std::optional<::AnswerTemplateKey> AnswerTemplateKey;
    bool IsWarmup = false;
    APP_FIELDS(Instance, Title, Desc, MediaURL, MediaType, AppearAfter, ActiveFor, AnswerTemplateKey, IsWarmup)
};

// The dual-task probe definition.
struct VXTA {
    QString Instance;
    std::optional<MultiLanguageText> Title;
    std::optional<MultiLanguageText> Desc;
    std::optional<MultiLanguageText> Demo;
    QString RunSeq;  // "random" shuffles
    int SeqInterval = 0;
    float DispProb = 0;
    bool AnswerBeforeTargets = false;
    QString MediaRenderMethod;  // "local", "cdn" or "url"
    std::vector<VXTATrial> VXTATrials;
    APP_FIELDS(Instance, Title, Desc, Demo, RunSeq, SeqInterval, DispProb, AnswerBeforeTargets, MediaRenderMethod,
               VXTATrials)
};

struct EAD {
    QString Instance;  // none or empty: the level has no questionnaire
    QString InstanceId;
    QString InstanceAlias;
    int ObjInstPropCKSMs = 0;
    std::optional<MultiLanguageText> Title;
    std::optional<MultiLanguageText> Desc;
    std::vector<EADItem> Preitems;
    std::vector<EADItem> Postitems;
    std::optional<::VXTA> VXTA;
    APP_FIELDS(Instance, InstanceId, InstanceAlias, ObjInstPropCKSMs, Title, Desc, Preitems, Postitems, VXTA)
};

// Reply of "account/GetEAD&Instance="; a new one is empty (Data none), the placeholder the
// data store keeps until each reply arrives.
struct NextEADInfo : ServiceReply<std::optional<EAD>> {};

APP_JSON_DECLARE(AnswerItem, AnswerTemplateKey, EADQuestion, EADSubItem, EADItem, VXTATrial, VXTA, EAD, NextEADInfo)
