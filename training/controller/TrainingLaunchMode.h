#pragma once
// The launch mode of the training scene, numbered as the data store holds it.
enum class TrainingLaunchMode {
    InitialSetup = 0,
    Demo = 1,
    Training = 2,
    AnaglyphSettings = 3,
    OpenTraining = 4,
    WarmUp = 5,
    EADPreview = 6,
};
