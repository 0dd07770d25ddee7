#pragma once
// The programs page against the demo catalogue, opened on its session-mode page, for the
// session-mode list and the wizard's mode editor. Screenshots go to
// screenshots/session-modes-*.png in the build tree.
#include "programs/designer/ProgramCreationManager.h"
#include "programs/designer/ProgramsStore.h"
#include "programs/sessionmodes/SessionList.h"

#include "engine/core/EngineObject.h"
#include "tests/programs/DemoCatalogueFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>

class SessionModesFixture : public DemoCatalogueFixture {
protected:
    // The right and the store's tasks; the organisation record is not looked at here.
    class Store : public ProgramsStore {
    public:
        explicit Store(DataManager* data) : _data(data) {}
        bool IsAdvancedAdmin() const override { return advanced; }
        void RunTask(Task task) override { _data->RunTask(std::move(task)); }
        bool advanced = true;

    private:
        DataManager* _data;
    };

    void SetUp() override
    {
        DemoCatalogueFixture::SetUp();
        store = std::make_shared<Store>(data);
        ProgramsStorePort::Install(store);
    }
    void TearDown() override
    {
        ProgramsStorePort::Reset();
        DataFixture::TearDown();
    }

    // The page in a window of the dashboard's size with its catalogue, on the session modes.
    void Open(bool advanced = true)
    {
        store->advanced = advanced;
        window = new QWidget(CurrentScene().View());
        window->resize(1200, 820);
        auto* host = new QWidget(window);
        host->resize(1200, 820);
        auto* layer = new QWidget(window);
        layer->resize(1200, 820);
        page = ProgramCreationView::Create(host, layer);
        window->show();
        window->window()->resize(1200, 820);
        window->window()->show();
        QCoreApplication::processEvents();
        Step();
        ASSERT_TRUE(Pump([&] { return page->catalogue.IsLoaded(); }));
        page->ChangeSelectionPage(1);
        Settle();
        list = Engine::GetComponent<ProgramManager::SessionList>(page->view.SelectionPages[1].data());
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->HasRenderedOnce());
    }
    void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            Step();
            QCoreApplication::processEvents();
        }
    }
    bool Toasted(const QString& text) const
    {
        for (const Toast& t : toasts)
            if (t.text == text) return true;
        return false;
    }
    ProgramManager::VXePtr Custom(const QString& instance) const
    {
        for (const auto& mode : page->catalogue.Data.VXe)
            if (mode->Instance == instance) return mode;
        return nullptr;
    }
    ProgramManager::VXePtr Preset(const QString& instance) const
    {
        for (const auto& mode : page->catalogue.Data.VXePreset)
            if (mode->Instance == instance) return mode;
        return nullptr;
    }
    void Shoot(const QString& name)
    {
        Settle();
        const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(window->grab().toImage().save(dir + "/session-modes-" + name + ".png"));
    }

    std::shared_ptr<Store> store;
    QPointer<QWidget> window;
    ProgramCreationManager* page = nullptr;
    ProgramManager::SessionList* list = nullptr;
};
