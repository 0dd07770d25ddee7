#pragma once
// The record lives with the other service records; its current-language accessor is
// defined here, beside AppLanguage.
#include "records/MultiLanguageText.h"
