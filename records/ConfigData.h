#pragma once
// The packaged configuration of one service environment.
#include "records/JsonMapping.h"

struct ConfigData {
    QString WebserviceURL;  // base address of every relative service path
    QString BaseRequest;    // prefix of service paths that do not begin with "/"
    QString RenderingMode;  // "2D", "Anaglyph" or "Active 3D"; changed at run time
    QString LoginURL;       // the web sign-in page; invitations append "activate-account"
    QString PartnerReferralDomain;  // the partner coaches' referral links: https://ADDRESS.DOMAIN/en/pvd-41/
    APP_FIELDS(WebserviceURL, BaseRequest, RenderingMode, LoginURL, PartnerReferralDomain)
};

APP_JSON_DECLARE(ConfigData)
