#pragma once
#include "workbook_cells.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>

namespace platform {

// What the workbook reader program (logger-workbook-reader) writes on its
// standard output, and how the tool takes it back. ASCII lines, each ending
// in "\n":
//
//   logger-workbook-reader 1          the format and its version, first
//   t <row> <column> <text>           a text cell: its UTF-8 in base64
//   n <row> <column> <bits>           a number cell: the 64 bits of the double
//                                     as 16 lowercase hex digits
//   end <count>                       the sheet is complete with count cells
//
// or, after the first line, "unreadable <code>" alone when the reading
// library refused the file with that code. Rows and columns count from 0 in
// decimal without leading zeros; cells come in row order, each once, inside
// the sheet. Nothing may follow the last line.
//
// The tool trusts nothing of it: anything that breaks these rules is read as
// "the workbook cannot be read".

// The whole listing of a sheet, handed out line by line.
void WriteSheetListing(const SheetCells& cells, const std::function<void(QByteArrayView)>& out);
QByteArray SheetListing(const SheetCells& cells);
// The listing of a file the reading library refused.
QByteArray RefusalListing(int code);

// Reads a listing as it arrives, in pieces of any size.
class SheetListingParser {
public:
    enum class State {
        Reading,  // nothing wrong so far, not complete yet
        Sheet,    // the sheet is complete: cells()
        Refused,  // the reading library refused the file: refusal()
        Broken,   // the bytes are no listing; later bytes change nothing
    };

    State feed(QByteArrayView bytes);
    State state() const { return state_; }
    const SheetCells& cells() const { return cells_; }
    SheetCells takeCells() { return std::move(cells_); }
    int refusal() const { return refusal_; }

private:
    bool takeLine(QByteArrayView line);
    bool takeCell(char kind, QByteArrayView rest);

    State state_ = State::Reading;
    bool started_ = false;
    QByteArray pending_;  // the start of a line whose end has not arrived
    SheetCells cells_;
    int refusal_ = 0;
};

}  // namespace platform
