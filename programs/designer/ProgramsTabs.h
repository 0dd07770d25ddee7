#pragma once
// The designer's pages. Only the grid, the wizard and the preview own a page; the other
// values hide all three.
enum class ProgramsTabs { ProgramsGrid = 0, CreateProgram = 1, CreatePhase = 2, PreviewPhase = 3, EditPhase = 4, PreviewProgram = 5 };
