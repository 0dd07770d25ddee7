#pragma once
// Registers every scene of the program with the scene manager.
void RegisterScenes();
