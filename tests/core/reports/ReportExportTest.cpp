// Reports against the fake report service: the request as the service expects it, the file's
// name and folder, and what a failure leaves (a toast, no file, the caller told).
#include "core/reports/ReportAddress.h"
#include "core/reports/ReportExport.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Opener.h"
#include "engine/platform/SavedDocuments.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/ReportService.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {
// The fake service accepts this document, whereas it refuses an empty object, as the failure test
// shows.
const QString kDocument = QStringLiteral(
    R"({"template":{"name":"ImprovementWidget"},"data":{"name":"Olivia Chen","date":"November 02, 2025","filter":"","sessions":[{"name":"Riley Fox","value":12.5}]}})");

// A file that cannot be opened reads as empty, so a missing report fails the check for "%PDF-"
// instead of needing one of its own.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs each report in a temporary home folder, with a launcher that records instead of opening a
// viewer. The home variable, data folder, launcher and default locale belong to the whole process,
// so TearDown puts them back for the tests that follow.
class ReportExportTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        AppFolders::SetDataFolderOverride(home.path() + "/data");
        // The arguments are appended one by one, so a single opened file adds exactly its path to
        // the list.
        Opener::SetLauncher([this](const QString&, const QStringList& args) {
            opened << args;
            return true;
        });
        ReportService::Install(service);
        StartDataManager();
        // A token is set so that the test for a request without one proves something.
        data->AccessToken = "token-1";
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome);
        AppFolders::SetDataFolderOverride({});
        Opener::SetLauncher({});
        QLocale::setDefault(QLocale::c());
        DataFixture::TearDown();
    }
    // One report, run to its end; what the caller heard.
    std::optional<bool> Generate(const QString& document = kDocument, const QString& name = QStringLiteral("Improvement"))
    {
        ReportExport::Request request;
        // With no setting the address comes from the fake service's own. That is plain http, which
        // is accepted because it is on this machine.
        request.address = ReportAddress::From({}, data->ConfigData.WebserviceURL);
        request.document = document;
        request.graphName = name;
        // A fixed time makes the file name predictable: 2 November 2025, 08:07:06 becomes
        // 2025-November-02-08-07-06.
        request.now = QDateTime(QDate(2025, 11, 2), QTime(8, 7, 6));
        // It stays empty until the callback runs, so a caller that is never told differs from one
        // told false.
        std::optional<bool> heard;
        RunToEnd(ReportExport::Generate(std::move(request), [&heard](bool saved) { heard = saved; }));
        return heard;
    }
    // Hidden files are listed too, so a leftover with a leading dot would show. A folder that does
    // not exist gives an empty list.
    QStringList Downloads() const { return QDir(home.path() + "/Downloads").entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir home;
    QByteArray oldHome;
    QStringList opened;
};

TEST_F(ReportExportTest, PostsTheDocumentWithoutTokenAndOpensThePdf)
{
    EXPECT_EQ(Generate(), std::optional<bool>(true));
    const std::vector<RecordedRequest> log = service.Log().All();
    // The report is looked up by its path, since starting the data manager may have put other
    // requests in the log.
    const auto report = std::find_if(log.begin(), log.end(), [](const RecordedRequest& r) { return r.path == "/api/report"; });
    ASSERT_NE(report, log.end());
    EXPECT_EQ(report->verb, "POST");
    // The document must arrive character for character, without its members being reordered or
    // spaced anew.
    EXPECT_EQ(QString::fromStdString(report->body), kDocument);
    EXPECT_FALSE(report->HasHeader("Authorization"));
    EXPECT_EQ(report->Header("Content-Type"), "application/json");

    const QString path = home.path() + "/Downloads/VXO-Improvement-2025-November-02-08-07-06.pdf";
    EXPECT_TRUE(ReadAll(path).startsWith("%PDF-"));
    EXPECT_EQ(opened, QStringList{path});
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().level, ToastLevel::SUCCESS);
    EXPECT_EQ(toasts.back().text, "The report has been saved to your Downloads folder.");
}

TEST_F(ReportExportTest, ThreeReportsInOneSecondAreNumberedBeforeTheExtension)
{
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Generate(), std::optional<bool>(true));
    // The list is sorted by name, not by age: "-" comes before ".", so the first report, which has
    // no number, stands last.
    EXPECT_EQ(Downloads(), (QStringList{"VXO-Improvement-2025-November-02-08-07-06-1.pdf",
                                        "VXO-Improvement-2025-November-02-08-07-06-2.pdf",
                                        "VXO-Improvement-2025-November-02-08-07-06.pdf"}));
}

TEST_F(ReportExportTest, TheMonthIsNamedInTheCurrentLanguage)
{
    // The file name takes its month from Qt's default locale, which TearDown sets back to C.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(ReportExport::FileName("Improvement", QDateTime(QDate(2025, 11, 2), QTime(8, 7, 6))),
              "VXO-Improvement-2025-novembre-02-08-07-06.pdf");
}

TEST_F(ReportExportTest, FailuresSaveNothingAndTellTheCaller)
{
    struct Row {
        const char* what;
        std::function<void()> arrange;
        QString toast;
    };
    const QString generic = QStringLiteral("Oops, something went wrong. Please try again later.");
    // An error status and a refused document share the general toast. The HTML page arrives as an
    // ordinary reply, so it is recognised by its content and gets a toast of its own.
    const std::vector<Row> rows = {
        {"a 500", [this] { service.SetNextFault(RouteKey::Exact("POST", "/api/report"), Fault::Status(500)); }, generic},
        {"a document the service refuses", [] {}, generic},
        {"an HTML page",
         [this] {
             service.SetReply(RouteKey::Exact("POST", "/api/report"),
                              FakeReply::Text("<html><body>Bad gateway</body></html>"));
         },
         "The report service did not send a PDF file. Please try again later."},
    };
    for (const Row& row : rows) {
        // Toasts are cleared so that back() cannot be an earlier row's. The folder and the opened
        // list are not, so a file saved in one row fails the following rows as well.
        toasts.clear();
        row.arrange();
        // The row's text selects the document, so it must match the string in the table; otherwise
        // the full document is sent and the report succeeds.
        const QString document = std::string(row.what) == "a document the service refuses" ? QStringLiteral("{}") : kDocument;
        EXPECT_EQ(Generate(document), std::optional<bool>(false)) << row.what;
        EXPECT_TRUE(Downloads().isEmpty()) << row.what;
        EXPECT_TRUE(opened.isEmpty()) << row.what;
        ASSERT_FALSE(toasts.empty()) << row.what;
        EXPECT_EQ(toasts.back().level, ToastLevel::ERROR) << row.what;
        EXPECT_EQ(toasts.back().text, row.toast) << row.what;
    }
}

TEST_F(ReportExportTest, DownloadsThatCannotTakeItFallBackToTheDataFolderWithoutOverwriting)
{
    // A plain file where the folder should be (a read-only folder does not stop root, who runs the tests).
    QFile plain(home.path() + "/Downloads");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString dataFolder = AppFolders::DataFolder();
    // This is the name Generate will arrive at from its fixed time and default graph name, so the
    // file written here takes it beforehand.
    const QString name = "VXO-Improvement-2025-November-02-08-07-06.pdf";
    QFile earlier(dataFolder + "/" + name);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    EXPECT_EQ(Generate(), std::optional<bool>(true));
    // The earlier file keeps its content, and the new report moves on to the name with -1. The
    // fallback counts as saved: the caller hears true and the file is opened.
    EXPECT_EQ(ReadAll(dataFolder + "/" + name), "earlier");
    const QString saved = dataFolder + "/VXO-Improvement-2025-November-02-08-07-06-1.pdf";
    EXPECT_TRUE(ReadAll(saved).startsWith("%PDF-"));
    EXPECT_EQ(opened, QStringList{saved});
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text,
              "The Downloads folder could not take the report; it has been saved to " + dataFolder + ".");
}

TEST_F(ReportExportTest, AnAddressThatIsNotSecureSendsNothing)
{
    ReportExport::Request request;
    // Plain http to another machine is refused, so the request carries a failed address. Generate
    // must still call back and show a toast, but send nothing.
    request.address = ReportAddress::From("http://reports.example.com", {});
    request.document = kDocument;
    request.graphName = "Baselines";
    std::optional<bool> heard;
    RunToEnd(ReportExport::Generate(std::move(request), [&heard](bool saved) { heard = saved; }));
    EXPECT_EQ(heard, std::optional<bool>(false));
    EXPECT_TRUE(service.Log().ForPath("/api/report").empty());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().level, ToastLevel::ERROR);
}

TEST(ReportAddress, ComesFromTheSettingOrTheServicesHost)
{
    struct Row {
        const char* setting;
        const char* service;
        const char* address;  // nullptr: refused
    };
    const Row rows[] = {
        {"", "https://api.example.com/api/", "https://api.example.com"},
        {"", "http://api.example.com/api/", "https://api.example.com"},
        {"", "http://127.0.0.1:8765/api/", "http://127.0.0.1:8765"},
        {"", "http://localhost:9000/api", "http://localhost:9000"},
        {"https://reports.example.com/", "http://127.0.0.1:8765/api/", "https://reports.example.com"},
        {"http://127.0.0.1:9999", "https://api.example.com/api/", "http://127.0.0.1:9999"},
        {"http://reports.example.com", "https://api.example.com/api/", nullptr},
        {"ftp://reports.example.com", "https://api.example.com/api/", nullptr},
        {"", "not an address", nullptr},
    };
    for (const Row& row : rows) {
        const Result<QString> got = ReportAddress::From(row.setting, row.service);
        if (!row.address) EXPECT_FALSE(got.Ok()) << row.setting << " " << row.service;
        else {
            ASSERT_TRUE(got.Ok()) << got.Error().toStdString();
            EXPECT_EQ(got.Value(), row.address);
        }
    }
}

TEST(SavedDocumentsNaming, NumbersOnlyTheSuffixOfTheFileName)
{
    using N = SavedDocuments::Naming;
    // The number counts attempts, not copies: the first leaves the name alone and the fourth gives
    // -3. The 0 already in the name is not taken for a number to raise.
    EXPECT_EQ(SavedDocuments::NumberedName("a-0.pdf", 1, N::Dashed), "a-0.pdf");
    EXPECT_EQ(SavedDocuments::NumberedName("a-0.pdf", 2, N::Dashed), "a-0-1.pdf");
    EXPECT_EQ(SavedDocuments::NumberedName("a-0.pdf", 4, N::Dashed), "a-0-3.pdf");
    // The dot belongs to the folder, so the file has no extension and the number goes at the very
    // end.
    EXPECT_EQ(SavedDocuments::NumberedName("dir.pdf/name", 2, N::Dashed), "dir.pdf/name-1");
    // Without a style the attempt's own number is used, in brackets: the second is (2), where the
    // dashed style would give -1.
    EXPECT_EQ(SavedDocuments::NumberedName("x.xlsx", 2), "x (2).xlsx");
}
}
