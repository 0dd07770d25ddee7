#pragma once
// What the phase editor's panels and slots need of the program designer: the lookups of the
// catalogue, the pill and slot colours, the questionnaire applied to every group with its two
// notices, the designer's confirmation dialog and the palettes' tab bar. The designer owns
// one; panels hold it weakly and do nothing once it is gone.
#include "programs/catalogue/CatalogueModel.h"
#include "programs/editor/EditingModel.h"
#include "ui/theme/ProgramPalette.h"

#include "engine/widgets/Event.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <functional>

class PopupConfirm;

namespace ProgramManager {

class QuestionnaireAllSlot;

class Designer : public QObject {
    Q_OBJECT
public:
    explicit Designer(const CatalogueModel* catalogue, QObject* parent = nullptr)
        : QObject(parent), _catalogue(catalogue)
    {
    }

    QColor DefaultSessionColor = Palette::DefaultSessionColor();
    QColor CustomSessionColor = Palette::CustomSessionColor();
    QColor EmptySessionSlotColor = Palette::EmptySessionSlotColor();
    QColor DefaultQuestionnaireColor = Palette::DefaultQuestionnaireColor();
    QColor CustomQuestionnaireColor = Palette::CustomQuestionnaireColor();
    QColor EmptyQuestionnaireSlotColor = Palette::EmptyQuestionnaireSlotColor();

    // The questionnaire applied to every group, or none.
    EADPtr QuestionnaireOnAll;
    // A group's questionnaire was set or cleared through its own slot.
    Event<> OnQuestionnaireApply;
    // The applied-to-all questionnaire changed: every group's questionnaire slot renders.
    Event<> OnQuestionnaireAllApply;
    QPointer<::PopupConfirm> PopupConfirm;
    // The wizard's slot that applies a questionnaire to every group.
    QPointer<QuestionnaireAllSlot> AllGroupsSlot;
    // Selects the first tab of the palettes' session/questionnaire tab bar.
    std::function<void()> SelectFirstTab;

    VXePtr FindMode(const QString& instance) const { return _catalogue ? _catalogue->OrgVXe.Find(instance) : nullptr; }
    EADPtr FindQuestionnaire(const QString& instance) const
    {
        return _catalogue ? _catalogue->OrgEADs.Find(instance) : nullptr;
    }
    std::shared_ptr<GetOrgProgramsResponseVXPPh> FindPhase(const QString& instance) const
    {
        return _catalogue ? _catalogue->OrgVXPPh.Find(instance) : nullptr;
    }
    const CatalogueModel* Catalogue() const { return _catalogue; }

    QColor SessionColor(const GetOrgProgramsResponseVXe& mode) const
    {
        return mode.IsDefault ? DefaultSessionColor : CustomSessionColor;
    }
    QColor QuestionnaireColor(const GetOrgProgramsResponseEAD& ead) const
    {
        return ead.IsDefault ? DefaultQuestionnaireColor : CustomQuestionnaireColor;
    }
    // The questionnaire's title in the current language.
    static QString TitleOf(const GetOrgProgramsResponseEAD& ead)
    {
        return ead.Title ? ead.Title->GetCurrentLangText() : QString();
    }

private:
    const CatalogueModel* _catalogue;
};

}  // namespace ProgramManager
