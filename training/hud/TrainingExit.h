#pragma once
// The training scene's way back to the dashboard it was entered from, at time scale 1: the
// trainee dashboard at once, or the organisation dashboard once its data are in.
namespace TrainingExit {
void ReturnToDashboard();
}
