// The model's life on the main window and the board: what the File commands
// and the main window's load need of the other windows.
#pragma once

#include <functional>
#include <string>

#include "board/lifecycle_board.h"

class QWidget;

// The main window's part of the program port (status panels, menu items,
// the analysis dialog, closing the result windows, Save and Save As).
void FillProgramPort();

// The loaded form of that class name, or null.
QWidget* FindNamedForm(const std::string& name);
// Unloads it through its close handlers; nothing when it is not loaded.
// False when a handler kept it.
bool UnloadNamedForm(const std::string& name);
// The 26 windows the main window's load unloads, in their order.
void UnloadProgramWindows();
// The window of OpenWindows slot k (1..7): hidden and shown with the main window.
void HideFlaggedWindow(int k);
void ShowFlaggedWindow(int k);
// Unloads the result window of slot k (3..7), its Output item first given
// the caption (none when empty).
void CloseResultWindow(int k, const std::string& caption);
// The mode-shape, axial, shear, moment, deflection and influence windows.
void CloseResultWindows();

// Destroys every window without its close handling and quits. Tests replace
// the ending with a handler.
void EndProgram();
void SetEndProgramHandler(std::function<void()> handler);

// "C:\models\frame.vkl" and "/models/frame.vkl" give "frame.vkl".
std::string FileTitleOf(const std::string& path);
