#pragma once
// The organisation settings page's widgets: the name, the default program (by category) and group, the three
// number defaults, the leaderboard switch, the save button with its loader, and the two
// addresses as the billing page last showed them.
#include "admin/popups/PopupCreateUserView.h"
#include "core/media/ProfilePicture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/hover/CustomOutline.h"
#include "ui/inputs/InputFieldNumber.h"

#include <QPointer>

class OrgInfoForm;

struct OrgInfoFormView {
    QPointer<QWidget> root;
    MemberFieldView InputName;
    MemberProgramView DefaultProgram;  // grouped by program category
    MemberListView DefaultGroup;       // option 0 is its placeholder
    QPointer<InputFieldNumber> DefaultTarget, DefaultThreshold, DefaultTrialDuration;
    QPointer<CustomOutline> TargetOutline, ThresholdOutline, TrialDurationOutline;
    QPointer<Toggle> IsOptInLeaderboard;
    QPointer<QWidget> LoaderIcon;
    QPointer<Button> SubmitButton;
    QPointer<Label> OrgShippingAddress, OrgBillingAddress;
    QPointer<::ProfilePicture> ProfilePicture;  // the organisation's picture with its chooser
    QPointer<::ProfilePicture> MenuProfilePic;  // the dashboard menu's, when it has one

    static OrgInfoForm* Create(QWidget* host);
};
