// What the board printout and preview read of the input board: its drawing
// objects and the two board commands they run first. The board hands them
// over when it is created; printing never includes the board.
#pragma once

#include <functional>

#include "platform/drawing_objects.h"

class QScrollBar;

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
    // The board's scroll bars, whose thickness the preview's bars take.
    const QScrollBar* hsbGRid = nullptr;
    const QScrollBar* vsbGrid = nullptr;
    // The board's View 1:1 command and its print-region computation.
    std::function<void()> zoom11;
    std::function<void()> computeRegion;
};

// Set by the board when it is created, cleared when it goes.
void SetInputBoard(const InputBoardObjects* board);
// The board's objects; null while there is no board.
const InputBoardObjects* InputBoardPicture();

}  // namespace printing
