// The input board's public face: what the main window and the model's life
// ask of the board.
#pragma once

#include <string>

void CreateBoardWithCanvas();
void ShowBoard();
void HideBoard();
void ShowBoardToolBox();
bool BoardVisible();
std::string BoardCaption();
void SetBoardCaption(const std::string& caption);
void CentreBoardScrollBars();
void BoardToolBoxFollowsMenu();
void FocusBoardCanvas();
// Asks the board to close (its own close handling runs).
void CloseBoard();
// Sizes the canvas for the board size and zoom and rebuilds the grid without
// redrawing or marking the model.
void ResizeBoardCanvas();
// The picture, grid and axes follow the zoom the store holds.
void BoardFollowsStoreZoom();
// Puts a model that was just read onto the board.
void RebuildBoard();
// The board's print and preview commands.
void BoardPrintStart();
void BoardPrintPreView();
