/*
 * Fills the address form from a stored address, reads it back and hands it to the billing page to
 * save. ShowPopup turns stored codes into names and chooses between the state list and the
 * free-text field; ReadAddress turns the selected positions back into codes. Both dropdowns work
 * by position: their options are added in the order of the CountryHelper lists, and the selected
 * index is used on those same lists. Submit checks the fields, shows the loader and starts Save,
 * which ends in PostSubmit(bool). Which of the two state widgets is shown also decides where
 * ReadAddress takes the state from.
 */
#include "admin/billing/PopupChangeAddresses.h"

#include "admin/billing/Billing.h"
#include "admin/billing/CountryHelper.h"
#include "core/edit/WriteAwait.h"
#include "ui/toasts/ShowToast.h"

using Utils::CountryHelper;

namespace {
// Without an address the result is empty, so ShowPopup opens a blank form through the same calls.
QString Trimmed(const std::optional<InvoiceAddress>& a, QString InvoiceAddress::*field)
{
    return a ? ((*a).*field).trimmed() : QString();
}

QString Text(const InvoiceAddress& a, QString InvoiceAddress::*field) { return a.*field; }

QStringList Names(const std::vector<Utils::State>& states)
{
    // The order of the list is kept, because ReadAddress uses the picked position to find the
    // StateCode in the same vector.
    QStringList names;
    for (const Utils::State& s : states) names << s.StateName;
    return names;
}
}

void PopupChangeAddresses::ShowPopup(AddressType type, const std::optional<InvoiceAddress>& address,
                                     bool isBillingSameAsShipping)
{
    // Kept for the later steps: Submit picks the required fields by it and Save passes it to the
    // page.
    ChangeType = type;
    const bool billing = type == AddressType::Billing;
    view.Addr_Title->SetText(billing ? QStringLiteral("Billing Address") : QStringLiteral("Shipping Address"));
    view.Addr_SameAsLabel->SetText(billing ? QStringLiteral("Same as my Shipping Address")
                                           : QStringLiteral("Same as my Billing Address"));
    view.Addr_SameAs->SetIsOnWithoutNotify(isBillingSameAsShipping);
    view.Addr_CompanyName->SetText(Trimmed(address, &InvoiceAddress::CompanyName));
    view.Addr_ContactName->SetText(Trimmed(address, &InvoiceAddress::ContactName));
    view.Addr_Telephone->SetText(Trimmed(address, &InvoiceAddress::Telephone));
    view.Addr_Line1->SetText(Trimmed(address, &InvoiceAddress::Line1));
    view.Addr_Line2->SetText(Trimmed(address, &InvoiceAddress::Line2));
    view.Addr_City->SetText(Trimmed(address, &InvoiceAddress::City));
    view.Addr_PostalCode->SetText(Trimmed(address, &InvoiceAddress::Code));
    // For a billing address the row is only hidden. Its two fields are still filled above and
    // still read by ReadAddress, so a stored contact name and telephone go back with the save.
    view.ContactAndPhoneRow->setVisible(!billing);

    // The service keeps codes: they are shown by the names they stand for.
    const QString country = CountryHelper::CountryNameOf(Trimmed(address, &InvoiceAddress::Country)).trimmed();
    // The state is looked up within its country, so the country name has to be worked out first.
    const QString state = CountryHelper::StateNameOf(country, Trimmed(address, &InvoiceAddress::State)).trimmed();
    // The old listener goes before the options are rebuilt, and the new one comes after the states
    // are filled. A change notified in between would run OnCountryChanged, which refills the
    // states without the stored selection. Removing it also keeps repeated openings from piling up
    // listeners.
    view.Addr_Country->onValueChanged.RemoveAllListeners();
    view.Addr_Country->ClearOptions();
    QStringList names;
    for (const Utils::Country& c : CountryHelper::Data().Country) names << c.CountryName;
    view.Addr_Country->AddOptions(names);
    // A name found at position 3 selects 3. For a name that is not in the list indexOf gives -1,
    // which max turns into 0, the first option.
    view.Addr_Country->SetValueWithoutNotify(std::max(0, int(names.indexOf(country))));
    if (country == QLatin1String("Canada")) {
        ShowStatePicker(true);
        FillStates(CountryHelper::Data().CAStates, state);
    } else if (country == QLatin1String("United States")) {
        ShowStatePicker(true);
        FillStates(CountryHelper::Data().USStates, state);
    } else {
        ShowStatePicker(false);
        view.Addr_StateInput->SetText(state);
    }
    view.Addr_Country->onValueChanged.AddListener(this, [this](int value) { OnCountryChanged(value); });
    PopupManager::ShowPopup();
    ResetFields();
}

void PopupChangeAddresses::ShowStatePicker(bool on)
{
    view.Addr_State->setVisible(on);
    view.Addr_StateInput->setVisible(!on);
}

// Asks isHidden rather than isVisible: in Qt a widget inside a closed popup is not visible even
// when it was never hidden itself, and ReadAddress would then take the free text instead of the
// picked state.
bool PopupChangeAddresses::IsStatePickerShown() const { return !view.Addr_State->isHidden(); }

void PopupChangeAddresses::OnCountryChanged(int value)
{
    const std::vector<Utils::Country>& countries = CountryHelper::Data().Country;
    // An index outside the list, such as -1, leaves the code empty and so leads to the free-text
    // field.
    const QString code = value >= 0 && std::size_t(value) < countries.size() ? countries[std::size_t(value)].CountryCode : QString();
    if (code == QLatin1String("US") || code == QLatin1String("CA")) {
        ShowStatePicker(true);
        // The state chosen for the previous country is not carried over; a name that is not among
        // the options makes FillStates select the first one.
        FillStates(code == QLatin1String("US") ? CountryHelper::Data().USStates : CountryHelper::Data().CAStates, QString());
    } else {
        ShowStatePicker(false);  // the free text stays as it was
    }
}

// Expects the state's name, not its code. The selection is set without notifying, and an unknown
// name falls back to position 0.
void PopupChangeAddresses::FillStates(const std::vector<Utils::State>& states, const QString& selectedState)
{
    const QStringList names = Names(states);
    view.Addr_State->ClearOptions();
    view.Addr_State->AddOptions(names);
    view.Addr_State->SetValueWithoutNotify(std::max(0, int(names.indexOf(selectedState))));
}

// ShowPopup calls this after it has filled the form, so clearing the address texts here would wipe
// what was just put in.
void PopupChangeAddresses::ResetFields()
{
    PopupManager::ResetFields();
    view.Addr_Loader->setVisible(false);
}

// Gives codes for the country and a listed state, and trimmed text for the rest. A country
// position outside the list gives an empty country code.
InvoiceAddress PopupChangeAddresses::ReadAddress() const
{
    const Utils::CountryAndStateData& data = CountryHelper::Data();
    const int countryIndex = view.Addr_Country->Value();
    const Utils::Country country = countryIndex >= 0 && std::size_t(countryIndex) < data.Country.size()
                                       ? data.Country[std::size_t(countryIndex)]
                                       : Utils::Country{};
    QString state = view.Addr_StateInput->Text();
    if (IsStatePickerShown()) {
        // The picker is offered for two countries, so a code other than CA means the US list here.
        // Another country with a list of its own needs a case here as well as in ShowPopup and
        // OnCountryChanged.
        const std::vector<Utils::State>& states = country.CountryCode == QLatin1String("CA") ? data.CAStates : data.USStates;
        const int stateIndex = view.Addr_State->Value();
        state = stateIndex >= 0 && std::size_t(stateIndex) < states.size() ? states[std::size_t(stateIndex)].StateCode : QString();
    }
    InvoiceAddress a;
    a.CompanyName = view.Addr_CompanyName->Text().trimmed();
    a.ContactName = view.Addr_ContactName->Text().trimmed();
    a.Telephone = view.Addr_Telephone->Text().trimmed();
    a.Line1 = view.Addr_Line1->Text().trimmed();
    a.Line2 = view.Addr_Line2->Text().trimmed();
    a.Country = country.CountryCode;
    a.State = state.trimmed();
    a.City = view.Addr_City->Text().trimmed();
    a.Code = view.Addr_PostalCode->Text().trimmed();
    return a;
}

// The checks run in the order in which the messages should appear, and only the first is returned.
// Contact name and telephone are required for shipping alone, as their row is hidden for billing.
// Country and state are not checked.
std::optional<QString> PopupChangeAddresses::FirstMissing(AddressType type, const InvoiceAddress& a)
{
    const auto blank = [&a](QString InvoiceAddress::*field) { return Text(a, field).trimmed().isEmpty(); };
    if (type == AddressType::Shipping) {
        if (blank(&InvoiceAddress::ContactName)) return QStringLiteral("Please enter a contact name");
        if (blank(&InvoiceAddress::Telephone)) return QStringLiteral("Please enter a telephone number");
    }
    if (blank(&InvoiceAddress::Line1)) return QStringLiteral("Please enter an address line");
    if (blank(&InvoiceAddress::City)) return QStringLiteral("Please enter a city");
    if (blank(&InvoiceAddress::Code)) return QStringLiteral("Please enter a postal code");
    return std::nullopt;
}

void PopupChangeAddresses::Submit()
{
    const InvoiceAddress address = ReadAddress();
    if (const std::optional<QString> missing = FirstMissing(ChangeType, address)) {
        Toasts::Show(NotificationType::ERROR, *missing, 8);
        PopupManager::PostSubmit();
        return;
    }
    // The QPointer is null when no page was set or the page has been destroyed; the popup then
    // stays open with its buttons given back.
    if (!BillingPage) {
        PopupManager::PostSubmit();
        return;
    }
    view.Addr_Loader->setVisible(true);
    StartTask(Save(address, view.Addr_SameAs->IsOn()));
}

// However the save ends, the loader goes and the buttons come back.
Task PopupChangeAddresses::Save(InvoiceAddress address, bool isBillingSameAsShipping)
{
    Billing* page = BillingPage;
    // An empty result and a false one both count as not saved; only a true one closes the popup.
    const std::optional<bool> saved = co_await AwaitWrite<bool>(
        [&](auto done) { return page->SubmitUpdateAddresses(ChangeType, address, isBillingSameAsShipping, done); });
    PostSubmit(saved && *saved);
}

void PopupChangeAddresses::PostSubmit(bool isSuccess)
{
    view.Addr_Loader->setVisible(false);
    // The base class has to be named, because PostSubmit(bool) hides its version without
    // arguments.
    PopupManager::PostSubmit();
    if (isSuccess) HidePopup(true);
}
