/*
 * Holds the list of programs and drives both carousels from it. Populate turns the records into
 * programs through AddProgram and then calls SetProgram, which slides the program carousel and
 * refills the phase carousel with the chosen program's phases. A currentProgramIndex of -1 means
 * that no program is chosen.
 */
#include "dashboards/widgets/ProgramPhaseCarouselManager.h"

#include <algorithm>

void ProgramPhaseCarouselManager::AddProgram(const QString& title, const QString& description,
                                             std::vector<CarouselPhase> phases)
{
    programs.push_back({title, description, std::move(phases)});
    if (ProgramCarousel) ProgramCarousel->AddSlide(title, 0, 0, description, true);
    // During a first fill the index is still -1, so nothing is selected until Populate does it; a
    // program added later returns the view to the first program and phase.
    if (currentProgramIndex != -1) SetProgram(0, 0);
}

void ProgramPhaseCarouselManager::SetProgram(int programIndex, int phaseIndex)
{
    currentProgramIndex = programIndex;
    if (programIndex < 0 || programIndex >= int(programs.size())) return;  // (nothing to slide to)
    if (ProgramCarousel) ProgramCarousel->SetSlide(programIndex);
    const CarouselProgram& program = programs[std::size_t(programIndex)];
    if (!PhaseCarousel) return;
    for (int j = 0; j < int(program.Phases.size()); ++j) {
        const CarouselPhase& phase = program.Phases[std::size_t(j)];
        PhaseCarousel->SetSlide(j, phase.Title, phase.SessionsComplete, phase.SessionsTotal, phase.Description, false);
    }
    // Drops slides left by a longer program: after one with five phases, a program with three
    // refills 0 to 2 and switches off 3 and 4. It comes before the move so that the arrows are set
    // from the new count.
    PhaseCarousel->DeactiveSlidesAfterIndex(int(program.Phases.size()) - 1);
    PhaseCarousel->SetSlide(phaseIndex);
}

void ProgramPhaseCarouselManager::NextProgram()
{
    if (programs.empty()) return;
    SetProgram((currentProgramIndex + 1) % int(programs.size()), 0);
}

void ProgramPhaseCarouselManager::PreviousProgram()
{
    if (programs.empty()) return;
    const int previous = currentProgramIndex - 1;
    // Both 0 and the unchosen -1 lead to the last program.
    SetProgram(previous < 0 ? int(programs.size()) - 1 : previous, 0);
}

void ProgramPhaseCarouselManager::Populate(const CurrentProgramInfo& current, const std::optional<UserProgramInfo>& userPrograms)
{
    // The record counts programs from 1, so 1 becomes index 0, and 0 becomes -1, which selects
    // nothing.
    int programIndex = current.iCurrentVXP - 1;
    int phaseIndex = 0;
    if (userPrograms && userPrograms->Data) {
        for (const Program& program : userPrograms->Data->Programs) {
            std::vector<CarouselPhase> phases;
            for (int j = 0; j < int(program.Phases.size()); ++j) {
                const Phase& phase = program.Phases[std::size_t(j)];
                phases.push_back({phase.sTitle, phase.sLDesc, phase.iSessionsComplete, phase.iSessionsTotal});
                // Every program is searched and the last match wins, as the service's numbering
                // of phases is per program.
                if (phase.iSequence == current.iCurrentVXPPh) phaseIndex = j;
            }
            AddProgram(program.sTitle, program.sLDesc, std::move(phases));
        }
    }
    // A number past the end shows the last phase of the last program: with three programs, 4 gives
    // index 3, which becomes 2. The max keeps the phase at 0 when that program has none.
    if (!programs.empty() && programIndex >= int(programs.size())) {
        programIndex = int(programs.size()) - 1;
        phaseIndex = std::max(0, int(programs.back().Phases.size()) - 1);
    }
    SetProgram(programIndex, phaseIndex);
}
