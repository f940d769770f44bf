// The part of the board picture a printout or preview shows.
#pragma once

// From the node dots at the extreme model coordinates: RegionLeft ...
// RegionBottom and PrintRegionLeft ... PrintRegionAspect, in whole 100-pixel
// cells. Needs at least one node and the board at zoom 1:1.
void ComputeInputPrintRegion();
