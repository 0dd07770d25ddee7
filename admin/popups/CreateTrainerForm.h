#pragma once
// The add-trainer form's checks and confirmation texts, apart from its widgets.
#include "admin/popups/CreateUserForm.h"

namespace CreateTrainerForm {
struct Choices {
    bool create = false, invite = false;
    bool active = false, inactive = false;
};
using CreateUserForm::Entries;
using CreateUserForm::Failure;
using CreateUserForm::Field;

std::vector<Failure> Check(const Choices& c, const Entries& e);
QString ConfirmationText(const Choices& c);
}
