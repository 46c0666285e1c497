#pragma once

#include "sheet_options.h"

#include <picture/worksheet.h>

#include <atomic>
#include <string>
#include <vector>

namespace cli {

// The mazes of a sheet, each solved as labyrinth-cli run solves it, and what to say where a
// search found fewer than asked.
struct SheetMazes {
    std::vector<picture::SheetMaze> mazes;
    std::string shortfall; // empty, or the line find prints where it found fewer
    bool interrupted = false;
    // The seeds of --seeds whose mazes have no way from S to F, left out (without --keep-no-way).
    std::vector<std::uint32_t> leftOut;
    std::string leftOutNotice() const; // "left out 1 maze without a way from S to F: 40 (…)"

    // Where a stop came: the mazes made of those asked for (a search's count).
    std::size_t made = 0, asked = 0;
};

// Throws InputError for steps the session refuses and for files that are no maze files. A stop
// is looked for between mazes.
SheetMazes sheetMazes(const SheetOptions& options, const std::atomic<bool>* stop = nullptr);

// The document's title: "Labyrinth: Arbeitsblatt, create=5 place=6 solve" or the set's size.
std::string sheetTitle(const std::vector<picture::SheetMaze>& mazes);

} // namespace cli
