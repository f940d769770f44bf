// The board's edit modes: what the next plain click on the picture does.
// EditMode in the store holds one of these; the dialogs test it for 200.
#pragma once

constexpr int ModeIdle = 0;
constexpr int ModeAddNode = 1;
constexpr int ModeAddElement = 2;
constexpr int ModeAddSupport = 3;
constexpr int ModeAddJointLoad = 4;
constexpr int ModeAddElementLoad = 5;
constexpr int ModeElementMaterial = 6;
constexpr int ModeAddSettlement = 7;
constexpr int ModeAddDiscontinuity = 8;
constexpr int ModeRemoveNode = 11;
constexpr int ModeRemoveElement = 12;
constexpr int ModeRemoveSupport = 13;
constexpr int ModeRemoveJointLoad = 14;
constexpr int ModeRemoveElementLoads = 15;
constexpr int ModeRemoveSettlement = 17;
constexpr int ModeRemoveDiscontinuity = 18;
constexpr int ModeMoveNode = 100;
constexpr int ModeMoveStructure = 150;
constexpr int ModeModify = 200;
constexpr int ModeSelectWaiting = 300;
constexpr int ModeSelectionHeld = 320;
