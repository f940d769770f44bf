// How the input board shows its items, shared by the board, its dialogs and
// the printouts and previews that replay the board's objects.
#pragma once

#include <cstdint>

// Board pixels per grid step at zoom 1.
inline constexpr double BoardPixelsPerGrid = 20;

// Colours of the board's grid and of items in a state their template does
// not show (32-bit RGB, red in the low byte).
inline constexpr int32_t GridDotColor = 0x800000;          // RGB(0, 0, 128)
inline constexpr int32_t GridLineColor = 0x808080;
inline constexpr int32_t TemperatureColor = 0x0064FF;      // RGB(255, 100, 0)
inline constexpr int32_t FabricationColor = 0xFF6400;      // RGB(0, 100, 255)
// A member that has just received a fabrication error from its dialog.
inline constexpr int32_t NewFabricationColor = 0xFA6400;   // RGB(0, 100, 250)
inline constexpr int32_t SettlementColor = 0xFA00FA;       // RGB(250, 0, 250)

// Drawing objects per item: item k owns N(k - 1) + 1 .. Nk of its array.
inline constexpr int SupportLines = 8;
inline constexpr int SupportRollers = 2;
inline constexpr int SpringLines = 27;
inline constexpr int SpringXYLines = 22;  // lines 1..22 draw the X and Y springs
inline constexpr int SpringCircles = 3;
inline constexpr int JointLoadLines = 8;
inline constexpr int ElementLoadLines = 17;
inline constexpr int DiscontinuityObjects = 2;
