// The billing page against the demo service over real HTTP: the year list and rows, the
// preview, the PDF download into a temporary home, the list's failure with "Try again", and
// the address popup's merge rows, checks and failures.
#include "admin/billing/Billing.h"
#include "admin/billing/BillingView.h"
#include "admin/billing/PopupChangeAddresses.h"
#include "core/net/APIUtils.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Opener.h"
#include "engine/widgets/RichText.h"
#include "tests/admin/ShotOnRequest.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoInvoices.h"
#include "ui/popups/PopupFrame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
// The canned reply, the fault and the request counts share this path, so they all speak of the
// same route.
const std::string kPdfPath = "/api/Admin/GeneratePDFInvoice";
}

// Runs the real page with its home folder, file opener and locale replaced, so a test leaves
// nothing behind on the machine. A test usually calls OpenLoaded, chooses a year, invokes a
// button, waits with Settled and then reads the widgets, the toasts or the service's request log.
// Environment, launcher and locale belong to the whole process, which is why TearDown has to put
// them back.
class BillingPageTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // Both variables are read before they are changed, so TearDown has the earlier values to
        // restore.
        oldHome = qgetenv("HOME");
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        // With this unset, the XDG rules fall back to a folder under HOME, which is now the
        // temporary one.
        qunsetenv("XDG_CONFIG_HOME");
        AppFolders::SetDataFolderOverride(home.path() + "/data");
        // Nothing is started: the arguments are recorded and success is reported. The lambda holds
        // this fixture's pointer, so TearDown must replace it before the fixture is destroyed.
        Opener::SetLauncher([this](const QString&, const QStringList& args) {
            opened << args;
            return true;
        });
        // Expected texts such as "March" and "159.98" depend on the default locale, so it is fixed
        // before a page is built.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The demo replies are in place before the data manager starts.
        DemoInvoices::Install(service);
        StartDataManager();
        data->AccessToken = "token-1";
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome);
        // qgetenv gives an empty value for an unset variable, so empty is put back as unset.
        if (oldConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", oldConfig);
        AppFolders::SetDataFolderOverride({});
        Opener::SetLauncher({});
        QLocale::setDefault(QLocale::c());
        DataFixture::TearDown();
    }
    // Returns without waiting for the invoice list, so a test can set a fault first and then look
    // at the outcome. Tests that need the list call OpenLoaded instead.
    void Open(bool isEndUser = false)
    {
        QWidget* view = CurrentScene().View();
        view->window()->resize(1300, 1500);
        host = new QWidget(view);
        host->resize(1300, 1500);
        // The host stays hidden until the page has been built in it, then both are shown together.
        host->hide();
        page = BillingView::Create(host, PopupFrame::Layer(view, 82, "BillingPopups"), isEndUser);
        host->show();
        view->window()->show();
        Step();
    }
    // Waits for the running API calls to reach zero, then steps two frames so the page can act on
    // the replies. If the wait fails, && skips the frames and the result is false; otherwise the
    // comma expression makes it true.
    bool Settled() { return Pump([] { return APIUtils::RunningAPICalls() == 0; }) && (StepFrames(2), true); }
    // The ASSERT macros return from the function they stand in, so helpers that use them have to
    // be void.
    void OpenLoaded(bool isEndUser = false)
    {
        Open(isEndUser);
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(page->Invoices());
    }
    // Finds the option by its text, because the dropdown's value is an index that depends on which
    // years the list holds. A year that is not offered leaves the choice as it was.
    void ChooseYear(const QString& year)
    {
        const auto& options = page->view.DropdownInvoices->Options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].text == year) page->view.DropdownInvoices->SetValue(int(i));
        StepFrames(1);
    }
    // Searches the rows now in the table, so the invoice's year has to be chosen first; otherwise
    // the result is null.
    BillingTableInvoice* Row(const QString& id) const
    {
        for (int i = 0; i < page->view.invoices.Count(); ++i)
            if (BillingTableInvoice* r = page->view.invoices.At(i); r && r->InvoiceID == id) return r;
        return nullptr;
    }
    // A folder that does not exist yet gives an empty list, so this also works before the first
    // download.
    QStringList Downloads() const { return QDir(home.path() + "/Downloads").entryList(QDir::Files); }
    // Replaces the PDF reply for all invoices. The parameter hides the fixture's own data member
    // inside this function.
    void ServePdf(const QString& data)
    {
        // The result stays "Success" whatever the text is, so with unreadable data the page has to
        // notice the problem from the data itself.
        service.SetJsonReply(RouteKey::Exact("GET", kPdfPath),
                             Json{{"Data", data.toStdString()}, {"Result", "Success"}, {"Message", ""}}.dump());
    }
    void Download(const QString& id)
    {
        BillingTableInvoice* row = Row(id);
        ASSERT_TRUE(row);
        row->DownloadButton->onClick.Invoke();
        ASSERT_TRUE(Settled());
    }
    void Shot(const QString& stem)
    {
        ShotOnRequest(host->window(), stem, [this] { StepFrames(1); });
    }
    PopupChangeAddresses& Popup() const { return *page->UpdateAddressPopup; }
    // Returns all address updates logged so far, not just the latest, so callers fetch again after
    // a save and index the new one: 0, 1, 2.
    std::vector<Json> AddressBodies() const
    {
        std::vector<Json> bodies;
        for (const RecordedRequest& r : service.Log().ForPath("/api/admin/UpdateBillingShippingAddresses"))
            bodies.push_back(Json::parse(r.body));
        return bodies;
    }
    // Also fits a save that the popup refuses: no call is running then, so the wait ends at once.
    void Save()
    {
        Popup().SubmitButton->onClick.Invoke();
        ASSERT_TRUE(Settled());
    }

    // The folder is removed with the fixture, so one test's downloads cannot change the free file
    // name another test expects.
    QTemporaryDir home;
    QByteArray oldHome, oldConfig;
    // Collects launcher arguments one by one; an opened file adds a single entry, its path.
    QStringList opened;
    QWidget* host = nullptr;
    Billing* page = nullptr;
};

TEST_F(BillingPageTest, YearsRowsAndPreview)
{
    OpenLoaded();
    const auto& options = page->view.DropdownInvoices->Options();
    ASSERT_EQ(options.size(), 3u);  // the placeholder, then the years as they first occur
    EXPECT_EQ(options[1].text, "2025");
    EXPECT_EQ(options[2].text, "2024");
    EXPECT_TRUE(page->view.InvoiceList->isHidden());  // nothing listed before a year is chosen
    EXPECT_EQ(page->view.ShippingAddress->Text(), "Northbridge Performance Lab<br>12 Peel St<br>Suite 4<br>Montreal<br>QC H2X 1Y4, CA<br>514-555-0101");

    ChooseYear("2025");
    EXPECT_FALSE(page->view.InvoiceList->isHidden());
    EXPECT_EQ(page->view.InvoiceListTitle->Text(), "2025");
    ASSERT_EQ(page->view.invoices.Count(), 2);
    BillingTableInvoice* march = Row("INV-2025-0003");
    ASSERT_TRUE(march);
    EXPECT_EQ(march->Month->Text(), "March");
    EXPECT_EQ(march->Amount->Text(), "US$ 159.98");
    EXPECT_EQ(march->NumberOfUsers->Text(), "4");  // "4", "x" and "" count 4
    BillingTableInvoice* january = Row("INV-2025-0001");
    march->PreviewButton->onClick.Invoke();
    EXPECT_FALSE(page->view.InvoiceDetails->isHidden());
    EXPECT_EQ(page->view.InvoiceDetailTitle->Text(), "March 2025 INVOICE");
    // The headline shows a bare "$", while the table row for the same invoice has the "US$ "
    // prefix.
    EXPECT_EQ(page->view.TotalValue->Text(), "$159.98");
    // The first line's discount is enough to show the column for the whole invoice.
    EXPECT_FALSE(page->view.ItemDiscountHeader->isHidden());
    ASSERT_EQ(page->view.items.Count(), 3);
    EXPECT_EQ(page->view.items.At(0)->_discount->Text(), "20%");
    EXPECT_EQ(page->view.items.At(0)->_total->Text(), "US$ 39.99");
    EXPECT_EQ(page->view.items.At(1)->_total->Text(), "US$ 100.00");
    EXPECT_EQ(page->view.items.At(1)->_quantity->Text(), "n/a");
    // The previewed row is marked and its button switched off; previewing another row below takes
    // the mark away again.
    EXPECT_TRUE(march->SelectedBackground->isVisible());
    EXPECT_FALSE(march->PreviewButton->IsInteractable());

    january->PreviewButton->onClick.Invoke();
    EXPECT_FALSE(march->SelectedBackground->isVisible());
    // One month after January 31 is clamped to February 28, and the period ends the day before, on
    // February 27.
    EXPECT_EQ(page->view.EndBillCycleDate->Text(), "January 31, 2025 - February 27, 2025");
    EXPECT_EQ(page->view.InvoiceDetailTitle->Text(), "January 2025 INVOICE");
    EXPECT_TRUE(page->view.ItemDiscountHeader->isHidden());  // no line has a discount
    EXPECT_TRUE(page->view.items.At(0)->_discount->isHidden());
    EXPECT_EQ(page->view.taxes.Count(), 0);

    ChooseYear("2024");
    EXPECT_TRUE(page->view.InvoiceDetails->isHidden());  // another year hides the preview
    Row("INV-2024-0012")->PreviewButton->onClick.Invoke();
    EXPECT_EQ(page->view.EndBillCycleDate->Text(), "February 29, 2024 - February 27, 2025");
    ASSERT_EQ(page->view.taxes.Count(), 2);
    EXPECT_EQ(page->view.taxes.At(1)->_label->Text(), "QST (9.975%)");
    EXPECT_EQ(page->view.taxes.At(1)->_value->Text(), "CA$ 118.50");
    EXPECT_EQ(page->view.GSTNum->Text(), "GST: #812345678 RT0001");
    EXPECT_EQ(page->view.QSTNum->Text(), "QST: #1234567890 TQ0001");
    EXPECT_TRUE(page->view.HSTNum->isHidden());
    Shot("billing-preview");
    // PST and QST share one label on the page. Its caption follows the tax's name, so moving from
    // one invoice to the next rewrites "QST" as "PST" in front of the same number.
    Row("INV-2024-0009")->PreviewButton->onClick.Invoke();
    EXPECT_EQ(page->view.QSTNum->Text(), "PST: #1234567890 TQ0001");  // the tax is named "pst"
    EXPECT_EQ(page->view.taxes.At(1)->_label->Text(), "pst (7%)");
}

TEST_F(BillingPageTest, TheTraineesOwnPageShowsNoUserCounts)
{
    OpenLoaded(true);
    ChooseYear("2024");
    // The text is empty rather than "/", which an administrator sees when no count can be read.
    EXPECT_EQ(Row("INV-2024-0012")->NumberOfUsers->Text(), "");
}

TEST_F(BillingPageTest, AFailedListSaysSoAndTriesAgain)
{
    // The fault has to be set before Open, because the page asks for the list as soon as it is
    // opened.
    service.SetFault(RouteKey::Exact("GET", "/api/Admin/GetInvoiceList"), Fault::Status(500));
    Open();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(page->view.ErrorBox->isHidden());
    EXPECT_TRUE(page->view.DropdownLoader->isHidden());
    // The loader has gone but the dropdown stays off, which leaves the retry button as the way
    // forward.
    EXPECT_FALSE(page->view.DropdownInvoices->isEnabled());
    page->view.EditShippingButton->onClick.Invoke();
    EXPECT_FALSE(Popup().IsOpen());  // nothing to edit before the list has come
    Shot("billing-list-failed");

    // The same page object recovers once the fault is gone; it is not built again.
    service.ClearFaults();
    page->view.RetryButton->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(page->view.ErrorBox->isHidden());
    EXPECT_TRUE(page->view.DropdownInvoices->isEnabled());
    EXPECT_EQ(page->view.DropdownInvoices->Options().size(), 3u);

    // A "Fail" reply shows the service's message on the page and as a toast.
    service.SetJsonReply(RouteKey::Exact("GET", "/api/Admin/GetInvoiceList"),
                         R"({"Data":null,"Result":"Fail","Message":"Billing is not set up."})");
    // This failure comes as a readable reply with a "Fail" result rather than an error status, and
    // after a list has already loaded.
    page->view.RetryButton->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(ToastTexts().contains("Billing is not set up."));
    EXPECT_TRUE(page->view.ErrorText->Text().contains("Billing is not set up."));
}

TEST_F(BillingPageTest, DownloadsGoIntoDownloadsUnderTheirOwnFreeName)
{
    OpenLoaded();
    ChooseYear("2024");
    Download("INV-2024-0012");
    ASSERT_EQ(Downloads(), QStringList({"VXO-Invoice-INV-2024-0012.pdf"}));
    QFile pdf(home.path() + "/Downloads/VXO-Invoice-INV-2024-0012.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    ASSERT_EQ(opened.size(), 1);
    // The opener gets the full path of the saved file, not just its name.
    EXPECT_EQ(opened[0], QFileInfo(pdf).absoluteFilePath());
    EXPECT_TRUE(ToastTexts().contains(Billing::SavedText));
    // The first file is kept: the second copy gets " (2)" before the extension.
    Download("INV-2024-0012");
    EXPECT_TRUE(Downloads().contains("VXO-Invoice-INV-2024-0012 (2).pdf"));

    // The name comes from the service: only its letters, digits, "-" and "_" are kept.
    ServePdf(QByteArray("%PDF-1.4 x").toBase64());
    // The file name is built from the row's InvoiceID, so changing that field stands for an odd id
    // from the service. Download then has to look the row up by the new id.
    Row("INV-2024-0012")->InvoiceID = "../../x";
    Download("../../x");
    EXPECT_TRUE(Downloads().contains("VXO-Invoice-x.pdf"));
    // Read as a path from Downloads, "../../x" would end one folder above the home folder, so that
    // place is checked too.
    EXPECT_FALSE(QFile::exists(home.path() + "/../x.pdf"));
}

TEST_F(BillingPageTest, AReadOnlyDownloadsFolderSavesIntoTheDataFolderAndSaysWhere)
{
    OpenLoaded();
    ChooseYear("2024");
    // A file where the folder should be: no write can go there (permissions do not stop root).
    QFile blocker(home.path() + "/Downloads");
    // Opening for writing creates an empty file named "Downloads", which keeps a folder of that
    // name from being made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Download("INV-2024-0007");
    // The fallback is the data folder set in SetUp, and the file keeps its usual name there.
    EXPECT_TRUE(QFile::exists(home.path() + "/data/VXO-Invoice-INV-2024-0007.pdf"));
    ASSERT_FALSE(toasts.empty());
    EXPECT_TRUE(toasts.back().text.contains(QDir::toNativeSeparators(home.path() + "/data"))) << toasts.back().text.toStdString();
    // A file saved in the fallback folder is opened just like one in Downloads.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(BillingPageTest, OneDownloadAtATimeAndEveryEndingGivesTheRowBack)
{
    OpenLoaded();
    ChooseYear("2024");
    BillingTableInvoice* row = Row("INV-2024-0012");
    // No events run between these three clicks, so the first download is still going when the
    // others come. The second click is on the same row and the third on another, which shows that
    // the limit holds for the page and not per row.
    row->DownloadButton->onClick.Invoke();
    row->DownloadButton->onClick.Invoke();
    Row("INV-2024-0007")->DownloadButton->onClick.Invoke();
    EXPECT_TRUE(page->IsDownloading());
    // isVisibleTo asks about the loader within its row, whether or not the row itself is on
    // screen.
    EXPECT_TRUE(row->Loader->isVisibleTo(row->root));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(service.Log().ForPath(kPdfPath).size(), 1u);
    EXPECT_FALSE(page->IsDownloading());

    // Both replies report success, but neither holds a PDF: no file may appear, and the user gets
    // the unreadable-PDF message.
    const struct {
        const char* name;
        QString data;
    } unreadable[] = {{"not Base64", "%%%not base64%%%"}, {"empty", ""}};
    for (const auto& bad : unreadable) {
        toasts.clear();
        ServePdf(bad.data);
        const QStringList before = Downloads();
        Download("INV-2024-0012");
        EXPECT_EQ(Downloads(), before) << bad.name;
        EXPECT_TRUE(ToastTexts().contains(Billing::UnreadablePdfText)) << bad.name;
    }

    // No reply: the loader goes and a download can start again.
    const int timeout = APIUtils::DefaultTimeoutMs;
    // The timeout is shared by all calls, so it is shortened to 300 ms for this one request and
    // put back after the wait.
    APIUtils::DefaultTimeoutMs = 300;
    service.SetFault(RouteKey::Exact("GET", kPdfPath), Fault::NoReply());
    row->DownloadButton->onClick.Invoke();
    ASSERT_TRUE(Settled());
    APIUtils::DefaultTimeoutMs = timeout;
    EXPECT_FALSE(page->IsDownloading());
    EXPECT_FALSE(row->Loader->isVisibleTo(row->root));
    EXPECT_TRUE(row->DownloadButton->isVisibleTo(row->root));
    service.ClearFaults();
    ServePdf(QByteArray("%PDF-1.4 y").toBase64());
    Download("INV-2024-0012");
    // Five requests in all: one from the three clicks, two with unreadable data, one that got no
    // reply and this last one. The unanswered request counts because the service had received it.
    EXPECT_EQ(service.Log().ForPath(kPdfPath).size(), 5u);
}

TEST_F(BillingPageTest, ThePopupOpensOnTheStoredCountryAndState)
{
    OpenLoaded();
    page->view.EditShippingButton->onClick.Invoke();
    ASSERT_TRUE(Popup().IsOpen());
    // The popup is one object used for both addresses, so this reference stays good after it is
    // closed and opened again.
    const PopupChangeAddressesView& v = Popup().view;
    EXPECT_EQ(v.Addr_Title->Text(), "Shipping Address");
    EXPECT_EQ(v.Addr_SameAsLabel->Text(), "Same as my Billing Address");
    EXPECT_FALSE(v.ContactAndPhoneRow->isHidden());
    EXPECT_EQ(v.Addr_Country->CaptionText(), "Canada");  // the service keeps "CA"
    EXPECT_TRUE(Popup().IsStatePickerShown());
    EXPECT_EQ(v.Addr_State->CaptionText(), "Quebec");
    Shot("billing-address-popup");

    // Another country: the free-text state; the United States: its states, the first chosen.
    const auto& countries = v.Addr_Country->Options();
    for (std::size_t i = 0; i < countries.size(); ++i)
        if (countries[i].text == "France") v.Addr_Country->SetValue(int(i));
    // France has no packaged states, so the picker gives way to the text field.
    EXPECT_FALSE(Popup().IsStatePickerShown());
    v.Addr_Country->SetValue(1);  // United States
    EXPECT_TRUE(Popup().IsStatePickerShown());
    EXPECT_EQ(v.Addr_State->CaptionText(), "Alabama");
    // Cancelling drops the country just picked; the billing address below opens on its own stored
    // values.
    Popup().CancelButton->onClick.Invoke();

    page->view.EditBillingButton->onClick.Invoke();
    EXPECT_EQ(v.Addr_Title->Text(), "Billing Address");
    EXPECT_TRUE(v.ContactAndPhoneRow->isHidden());
    EXPECT_EQ(v.Addr_Country->CaptionText(), "United States");
    EXPECT_EQ(v.Addr_State->CaptionText(), "Vermont");
}

TEST_F(BillingPageTest, EditsSendTheMergeRowsAndUpdateTheLabels)
{
    OpenLoaded();
    const PopupChangeAddressesView& v = Popup().view;
    // Shipping edited, toggle off.
    page->view.EditShippingButton->onClick.Invoke();
    v.Addr_CompanyName->SetText("Lakeside Clinic");
    v.Addr_ContactName->SetText(" Kim Roy ");
    v.Addr_City->SetText("Montreal ");
    Save();
    std::vector<Json> bodies = AddressBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["ShippingAddress"]["CompanyName"], "Lakeside Clinic");
    EXPECT_EQ(bodies[0]["ShippingAddress"]["ContactName"], "Kim Roy");  // trimmed
    EXPECT_EQ(bodies[0]["ShippingAddress"]["City"], "Montreal");
    // The pickers show "Canada" and "Quebec", but the codes are what goes back to the service.
    EXPECT_EQ(bodies[0]["ShippingAddress"]["Country"], "CA");
    EXPECT_EQ(bodies[0]["ShippingAddress"]["State"], "QC");
    EXPECT_EQ(bodies[0]["BillingAddress"]["CompanyName"], "Northbridge Holdings");
    // A missing key would read as null and fail this comparison, so the field must be sent, as an
    // empty text.
    EXPECT_EQ(bodies[0]["BillingAddress"]["Telephone"], "");
    EXPECT_EQ(bodies[0]["IsBillingSameAsShipping"], false);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_TRUE(ToastTexts().contains(Billing::AddressesSavedText));
    EXPECT_TRUE(page->view.ShippingAddress->Text().startsWith("Lakeside Clinic<br>"));

    // Shipping edited, toggle on: the same address twice, the billing copy without contact.
    page->view.EditShippingButton->onClick.Invoke();
    v.Addr_SameAs->SetIsOn(true);
    Save();
    bodies = AddressBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1]["BillingAddress"]["CompanyName"], "Lakeside Clinic");
    EXPECT_EQ(bodies[1]["BillingAddress"]["ContactName"], "");
    EXPECT_EQ(bodies[1]["ShippingAddress"]["Telephone"], "514-555-0101");
    EXPECT_EQ(bodies[1]["IsBillingSameAsShipping"], true);

    // Billing edited, toggle off: the stored shipping address goes back unchanged.
    page->view.EditBillingButton->onClick.Invoke();
    // The toggle was saved while editing shipping, and it shows as on when the popup opens for
    // billing.
    EXPECT_TRUE(v.Addr_SameAs->IsOn());
    // Left on, the edited billing address would replace the shipping one as well.
    v.Addr_SameAs->SetIsOn(false);
    v.Addr_CompanyName->SetText("Lakeside Billing");
    v.Addr_Line1->SetText("1 Bay St");
    Save();
    bodies = AddressBodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[2]["BillingAddress"]["CompanyName"], "Lakeside Billing");
    EXPECT_EQ(bodies[2]["ShippingAddress"]["CompanyName"], "Lakeside Clinic");
    // This contact was typed in the first save, so the page must have kept its stored shipping
    // address up to date through both saves.
    EXPECT_EQ(bodies[2]["ShippingAddress"]["ContactName"], "Kim Roy");
    EXPECT_EQ(bodies[2]["IsBillingSameAsShipping"], false);
    EXPECT_TRUE(page->view.BillingAddress->Text().startsWith("Lakeside Billing<br>1 Bay St<br>"));
}

TEST_F(BillingPageTest, RefusalsAndFailuresKeepThePopupOpenAndTheAddresses)
{
    OpenLoaded();
    const PopupChangeAddressesView& v = Popup().view;
    const QString before = page->view.ShippingAddress->Text();
    page->view.EditShippingButton->onClick.Invoke();
    v.Addr_Telephone->SetText(" ");
    Save();
    // The check runs before anything is sent, so the service has logged no update.
    EXPECT_TRUE(AddressBodies().empty());
    EXPECT_TRUE(ToastTexts().contains("Please enter a telephone number"));
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(Popup().SubmitButton->IsInteractable());

    v.Addr_Telephone->SetText("514-555-0101");
    // The demo service refuses an update with this company name.
    v.Addr_CompanyName->SetText("Fail");
    // Toasts pile up during the test. Remembering the count lets mid(shown) return only the new
    // ones, and comparing them with a one-entry list also catches a second message.
    qsizetype shown = ToastTexts().size();
    Save();
    EXPECT_EQ(AddressBodies().size(), 1u);
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_EQ(v.Addr_CompanyName->Text(), "Fail");
    EXPECT_EQ(ToastTexts().mid(shown), QStringList{Billing::AddressesErrorText}) << "a refusal: the page's one message";
    EXPECT_EQ(page->view.ShippingAddress->Text(), before);
    // The stored record is checked as well as the label, since the next save takes the unedited
    // address from it.
    EXPECT_EQ(page->Invoices()->ShippingAddress->CompanyName, "Northbridge Performance Lab");

    // No reply: the loader goes, the buttons come back, nothing changes.
    const int timeout = APIUtils::DefaultTimeoutMs;
    // Shortened so the unanswered save ends quickly, and restored as soon as Save returns.
    APIUtils::DefaultTimeoutMs = 300;
    service.SetFault(RouteKey::Exact("PUT", "/api/admin/UpdateBillingShippingAddresses"), Fault::NoReply());
    v.Addr_CompanyName->SetText("Lakeside Clinic");
    shown = ToastTexts().size();
    Save();
    APIUtils::DefaultTimeoutMs = timeout;
    EXPECT_EQ(ToastTexts().mid(shown), QStringList{"Oops, something went wrong. Please try again later."})
        << "the runner's one message, no second from the page";
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(v.Addr_Loader->isHidden());
    EXPECT_TRUE(Popup().SubmitButton->IsInteractable());
    EXPECT_TRUE(Popup().CancelButton->IsInteractable());
    EXPECT_EQ(page->view.ShippingAddress->Text(), before);
}
