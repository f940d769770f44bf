// Geometry in twips, as window and page layouts are given: 15 twips a pixel.
#pragma once

constexpr int TwipsPerPixel = 15;

constexpr double TwipsToPixels(double twips) { return twips / TwipsPerPixel; }
constexpr double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }
