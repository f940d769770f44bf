/*
 * Keeps one unowned pointer to the board's objects, null at first, which SetInputBoard replaces
 * and InputBoardPicture reads.
 */
#include "printing/input_board.h"

namespace printing {

namespace {

const InputBoardObjects*& current() {
    static const InputBoardObjects* board = nullptr;
    return board;
}

}  // namespace

void SetInputBoard(const InputBoardObjects* board) { current() = board; }

const InputBoardObjects* InputBoardPicture() { return current(); }

}  // namespace printing
