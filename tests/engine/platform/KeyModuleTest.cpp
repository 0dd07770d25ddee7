// The Secret Service store comes from the key store module with the first read or write; without
// the module, reads and writes fail as any other key store failure does: later, with the reason.
#include "engine/platform/KeyModule.h"
#include "tests/support/MappedLibrary.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <optional>

TEST(KeyModule, LoadsWithTheFirstStoreNotWithTheProgram)
{
    // Loaded libraries belong to the whole process, so the state before the first load can only be
    // checked if no store has been made yet.
    if (Mapped("libvxokeys.so")) GTEST_SKIP() << "an earlier test in this process made a store";
    EXPECT_FALSE(Mapped("libqt6keychain"));
    QString error;
    const std::unique_ptr<KeyStore> store = KeyModule::NewStore(error);
    EXPECT_TRUE(store);
    EXPECT_EQ(error, "");
    // Making the store is what maps both libraries: the module itself and the keychain library,
    // which was absent above.
    EXPECT_TRUE(Mapped("libvxokeys.so"));
    EXPECT_TRUE(Mapped("libqt6keychain"));
}

TEST(ModuleKeyStore, HandsEveryCallToTheModulesStoreMadeOnce)
{
    int made = 0;
    // The factory runs on demand, and its count shows both that construction alone does not call
    // it and that three later calls share one store.
    ModuleKeyStore store([&made](QString&) {
        ++made;
        return std::make_unique<MemoryKeyStore>();
    });
    EXPECT_EQ(made, 0) << "nothing is loaded before the first call";
    std::optional<Status> written;
    store.Write("k", "secret", [&written](Status s) { written = s; });
    std::optional<Result<QByteArray>> read;
    store.Read("k", [&read](Result<QByteArray> r) { read = std::move(r); });
    // No event loop has run here, so the memory store's answers must have come back inside the
    // calls. Only failures to load are delivered later.
    ASSERT_TRUE(written && read);
    EXPECT_TRUE(written->Ok());
    ASSERT_TRUE(read->Ok());
    EXPECT_EQ(read->Value(), "secret");
    store.Read("missing", [&read](Result<QByteArray> r) { read = std::move(r); });
    EXPECT_EQ(read->Error(), "not found") << "the store's own answers pass through unchanged";
    EXPECT_EQ(made, 1);
}

TEST(ModuleKeyStore, WithoutTheModuleReadsAndWritesFailLaterWithTheReason)
{
    int tries = 0;
    // Plays a module that cannot be loaded: a null store, with the reason in error.
    ModuleKeyStore store([&tries](QString& error) {
        ++tries;
        error = "libvxokeys.so: cannot open shared object file";
        return std::unique_ptr<KeyStore>();
    });
    QStringList failures;
    // Two reads and two writes give four failures from a single try, so the first reason has to be
    // kept and reused.
    for (int i = 0; i < 2; ++i) {
        store.Read("k", [&failures](Result<QByteArray> r) {
            EXPECT_FALSE(r.Ok());
            failures << r.Error();
        });
        store.Write("k", "secret", [&failures](Status s) {
            EXPECT_FALSE(s.Ok());
            failures << s.Error();
        });
    }
    EXPECT_TRUE(failures.isEmpty()) << "never inside the call";
    // The answers wait in the event loop and are delivered here. The callbacks hold a reference to
    // failures, so the list has to live until this has run.
    QCoreApplication::processEvents();
    ASSERT_EQ(failures.size(), 4);
    for (const QString& failure : failures)
        EXPECT_EQ(failure, "Key store module not loaded: libvxokeys.so: cannot open shared object file");
    EXPECT_EQ(tries, 1) << "a module that did not load is not looked for again";

    std::optional<Result<QByteArray>> read;
    // The writes of "k" above failed, so a success here would mean that the secret had been kept
    // somewhere without the key store.
    store.Read("k", [&read](Result<QByteArray> r) { read = std::move(r); });
    QCoreApplication::processEvents();
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->Ok()) << "nothing written was kept elsewhere";
}
