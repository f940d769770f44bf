// What the board printout and preview read of the input board: its drawing
// objects. The board hands them over while a print or preview command runs;
// printing never includes the board, and asks the rest of it through the
// program port.
#pragma once

#include "platform/drawing_objects.h"

namespace printing {

struct InputBoardObjects {
    const ObjectArray<ShapeObject>* shpNode = nullptr;
    const ObjectArray<LabelObject>* lblNode = nullptr;
    const ObjectArray<LineObject>* linElem = nullptr;
    const ObjectArray<LabelObject>* lblElem = nullptr;
    const ObjectArray<LineObject>* linSupp = nullptr;
    const ObjectArray<ShapeObject>* shpRoll = nullptr;
    const ObjectArray<LineObject>* linSpr = nullptr;
    const ObjectArray<ShapeObject>* shpSpr = nullptr;
    const ObjectArray<LineObject>* linLoad = nullptr;
    const ObjectArray<ShapeObject>* shpMnt = nullptr;
    const ObjectArray<LineObject>* linElemLd = nullptr;
    const ObjectArray<ShapeObject>* shpElMnt = nullptr;
    const ObjectArray<LineObject>* linDisc = nullptr;
    const ObjectArray<ShapeObject>* shpDisc = nullptr;
    const ObjectArray<LabelObject>* lblFDisc = nullptr;
};

// Set by the board when it is created, cleared when it goes.
void SetInputBoard(const InputBoardObjects* board);
// The board's objects; null while there is no board.
const InputBoardObjects* InputBoardPicture();

}  // namespace printing
