/*
 * Expands the JSON definitions for the questionnaire tree, from answers to reply.
 */
#include "records/EAD.h"

APP_JSON_DEFINE(AnswerItem, AnswerTemplateKey, EADQuestion, EADSubItem, EADItem, VXTATrial, VXTA, EAD, NextEADInfo)
