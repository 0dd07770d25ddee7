#pragma once
// How the training scene is entered; the values are the data store's numbering.
enum class TrainingSceneType {
    InitialSetup = 0,
    Demo = 1,
    Training = 2,
    AnaglyphSettings = 3,
    OpenTraining = 4,
    WarmUp = 5,
    EADPreview = 6,
};
