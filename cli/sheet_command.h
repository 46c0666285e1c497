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
    std::size_t found = 0; // by --find
};

// Throws InputError for steps the session refuses and for files that are no maze files.
SheetMazes sheetMazes(const SheetOptions& options, const std::atomic<bool>* stop = nullptr);

// The document's title: "Labyrinth: Arbeitsblatt, create=5 place=6 solve" or the set's size.
std::string sheetTitle(const std::vector<picture::SheetMaze>& mazes);

// Writes bytes to the file at `path` whole or not at all: into a new file beside it, renamed
// over it once complete. Returns why it failed, or an empty text.
std::string writeWholeFile(const std::string& path, std::string_view bytes);

} // namespace cli
