// The addresses' display text, the pair an edit sends, and the packaged country lists.
#include "admin/billing/BillingAddresses.h"
#include "admin/billing/CountryHelper.h"
#include "admin/billing/PopupChangeAddresses.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// Every field is filled here, and the state and postal code carry stray spaces, so the joined text
// also proves trimming. It returns a new value on each call, so a test can blank one field without
// touching another test's address.
InvoiceAddress Lakeside()
{
    InvoiceAddress a;
    a.CompanyName = "Lakeside Clinic";
    a.ContactName = "Kim Roy";
    a.Line1 = "12 Peel St";
    a.Line2 = "Suite 4";
    a.City = "Montreal";
    a.State = " QC ";
    a.Code = "H2X 1Y4 ";
    a.Country = "CA";
    a.Telephone = "514-555-0101";
    return a;
}

// Contact and phone stay empty unless given, so merge inputs can be told apart by city, with a
// contact only where a row needs to follow one.
InvoiceAddress Named(const QString& city, const QString& contact = {}, const QString& phone = {})
{
    InvoiceAddress a;
    a.City = city;
    a.ContactName = contact;
    a.Telephone = phone;
    return a;
}
}

TEST(BillingAddresses, JoinedText)
{
    // The company takes the first line, so the contact "Kim Roy" does not appear. " QC " and "H2X
    // 1Y4 " are trimmed and joined as "QC H2X 1Y4, CA".
    EXPECT_EQ(BillingAddresses::FormatAddress(Lakeside()),
              "Lakeside Clinic<br>12 Peel St<br>Suite 4<br>Montreal<br>QC H2X 1Y4, CA<br>514-555-0101");
    InvoiceAddress noCompany = Lakeside();
    // A company of one space counts as empty and the contact name takes its place. The empty
    // second line goes together with its break, while the empty telephone leaves the closing
    // "<br>" after the country.
    noCompany.CompanyName = " ";
    noCompany.Line2 = "";
    noCompany.Telephone = "";
    EXPECT_EQ(BillingAddresses::FormatAddress(noCompany), "Kim Roy<br>12 Peel St<br>Montreal<br>QC H2X 1Y4, CA<br>");
    InvoiceAddress noState = Lakeside();
    // A missing state turns the whole text into "Unknown Address" instead of leaving a gap. A
    // missing postal code and a missing address give the same text.
    noState.State = "  ";
    EXPECT_EQ(BillingAddresses::FormatAddress(noState), "Unknown Address");
    InvoiceAddress noCode = Lakeside();
    noCode.Code = "";
    EXPECT_EQ(BillingAddresses::FormatAddress(noCode), "Unknown Address");
    EXPECT_EQ(BillingAddresses::FormatAddress(std::nullopt), "Unknown Address");
    // Markup typed into a field shows as typed instead of styling the label.
    InvoiceAddress tagged = Lakeside();
    tagged.CompanyName = "<b>Bold</b>";
    EXPECT_FALSE(BillingAddresses::FormatAddress(tagged).startsWith("<b>"));
}

TEST(BillingAddresses, MergeTable)
{
    // The edited address carries a contact and phone on purpose: the billing side must come out
    // without them in all four rows, even where it is a copy of this address.
    const InvoiceAddress edited = Named("Edited", "Kim Roy", "514-555-0101");
    const InvoiceAddress storedShipping = Named("Stored shipping", "Olivia Chen", "514-555-0199");
    const InvoiceAddress storedBilling = Named("Stored billing");
    // The last row is the least obvious one: with billing edited and the toggle on, shipping takes
    // the edited city but keeps its stored contact, "Olivia Chen", because the billing form has no
    // contact to offer.
    const struct {
        const char* name;
        AddressType type;
        bool same;
        const char* shippingCity;
        const char* shippingContact;
        const char* billingCity;
    } rows[] = {
        {"shipping edited, toggle off", AddressType::Shipping, false, "Edited", "Kim Roy", "Stored billing"},
        {"shipping edited, toggle on", AddressType::Shipping, true, "Edited", "Kim Roy", "Edited"},
        {"billing edited, toggle off", AddressType::Billing, false, "Stored shipping", "Olivia Chen", "Edited"},
        {"billing edited, toggle on", AddressType::Billing, true, "Edited", "Olivia Chen", "Edited"},
    };
    for (const auto& row : rows) {
        // The edited and both stored addresses are passed as the same type, so swapped arguments
        // would still compile; the distinct cities are what shows a mix-up.
        const BillingAddresses::Pair p = BillingAddresses::Merge(row.type, edited, row.same, storedShipping, storedBilling);
        EXPECT_EQ(p.shipping.City, row.shippingCity) << row.name;
        EXPECT_EQ(p.shipping.ContactName, row.shippingContact) << row.name;
        // The phone has to come from the same address as the contact: "Kim Roy" goes with 0101,
        // "Olivia Chen" with 0199.
        EXPECT_EQ(p.shipping.Telephone, QString(row.shippingContact) == "Kim Roy" ? "514-555-0101" : "514-555-0199") << row.name;
        EXPECT_EQ(p.billing.City, row.billingCity) << row.name;
        EXPECT_TRUE(p.billing.ContactName.isEmpty()) << row.name;
        EXPECT_TRUE(p.billing.Telephone.isEmpty()) << row.name;
    }
}

// Fields are blanked one after another without being restored, so each new message shows which
// check comes first: with both contact and telephone blank, the contact is named.
TEST(BillingAddresses, FirstMissingFieldOnly)
{
    InvoiceAddress a = Lakeside();
    EXPECT_FALSE(PopupChangeAddresses::FirstMissing(AddressType::Shipping, a));
    a.Telephone = " ";
    EXPECT_EQ(PopupChangeAddresses::FirstMissing(AddressType::Shipping, a), "Please enter a telephone number");
    a.ContactName = "";
    EXPECT_EQ(PopupChangeAddresses::FirstMissing(AddressType::Shipping, a), "Please enter a contact name");
    // A billing address needs neither.
    EXPECT_FALSE(PopupChangeAddresses::FirstMissing(AddressType::Billing, a));
    // Line and city are both empty, yet only the line is reported. Filling it moves the message on
    // to the city, and then to the postal code.
    a.Line1 = "";
    a.City = "";
    EXPECT_EQ(PopupChangeAddresses::FirstMissing(AddressType::Billing, a), "Please enter an address line");
    a.Line1 = "x";
    EXPECT_EQ(PopupChangeAddresses::FirstMissing(AddressType::Billing, a), "Please enter a city");
    a.City = "x";
    a.Code = "";
    EXPECT_EQ(PopupChangeAddresses::FirstMissing(AddressType::Billing, a), "Please enter a postal code");
}

TEST(CountryHelper, PackagedListsAndLookupsByCode)
{
    // This has to stay ahead of the first lookup, since a later change of the variable would have
    // no effect.
    qputenv("APP_ASSETS_DIR", APP_SOURCE_DIR "/assets");  // read once, on first use
    using Utils::CountryHelper;
    const Utils::CountryAndStateData& data = CountryHelper::Data();
    ASSERT_GE(data.Country.size(), 2u);
    EXPECT_EQ(CountryHelper::GetCountryByCode("CA")->CountryName, "Canada");
    EXPECT_EQ(CountryHelper::GetCountryByCode("US")->CountryName, "United States");
    // Codes match by exact case, so "ca" finds nothing.
    EXPECT_FALSE(CountryHelper::GetCountryByCode("ca"));
    EXPECT_EQ(CountryHelper::GetCAStateByCode("QC")->StateName, "Quebec");
    EXPECT_EQ(data.CAStates.size(), 13u);
    EXPECT_EQ(CountryHelper::GetUSStateByCode("NY")->StateName, "New York");
    // Each country has its own state list: "QC" is found among the Canadian ones above and not
    // here.
    EXPECT_FALSE(CountryHelper::GetUSStateByCode("QC"));
    // Stored codes read back as the names the pickers show; names and unknown texts stay.
    EXPECT_EQ(CountryHelper::CountryNameOf(" CA "), "Canada");
    EXPECT_EQ(CountryHelper::CountryNameOf("Canada"), "Canada");
    // The first argument is the country's name, not its code. France has no packaged states, so
    // "IDF" comes back as given.
    EXPECT_EQ(CountryHelper::StateNameOf("Canada", "QC"), "Quebec");
    EXPECT_EQ(CountryHelper::StateNameOf("United States", "VT"), "Vermont");
    EXPECT_EQ(CountryHelper::StateNameOf("France", "IDF"), "IDF");
}
