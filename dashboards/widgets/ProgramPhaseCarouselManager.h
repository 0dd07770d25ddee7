#pragma once
// The trainee's programs and the phases of the shown program as two linked carousels: one
// text slide per program above, one slide per phase with its progress below.
#include "dashboards/widgets/Carousel.h"
#include "engine/core/Behaviour.h"
#include "records/ExerciseRecords.h"
#include "records/UserPrograms.h"

#include <QPointer>
#include <optional>
#include <vector>

class ProgramPhaseCarouselManager : public Behaviour {
    Q_OBJECT
public:
    struct CarouselPhase {
        QString Title, Description;
        int SessionsComplete = 0, SessionsTotal = 0;
    };
    struct CarouselProgram {
        QString Title, Description;
        std::vector<CarouselPhase> Phases;
    };

    QPointer<Carousel> ProgramCarousel, PhaseCarousel;
    std::vector<CarouselProgram> programs;
    int currentProgramIndex = -1;

    void AddProgram(const QString& title, const QString& description, std::vector<CarouselPhase> phases);
    void SetProgram(int programIndex, int phaseIndex);
    void NextProgram();
    void PreviousProgram();

    // Fills the carousels from the trainee's programs and shows the current program and phase.
    void Populate(const CurrentProgramInfo& current, const std::optional<UserProgramInfo>& userPrograms);
};
