// The maze file: what the writer writes, the reader reads back cell for cell; every fault of a
// file is found at its line and column, in English and in German; what is accepted besides the
// plain form (a BOM, CRLF, no last line end) reads as the plain form does.

#include <maze/maze_code.h>
#include <maze/maze_file.h>
#include <maze/session.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Kind = maze::MazeFileError::Kind;

// A small valid file: the ring of walls, floor inside, S and F, one " " cell and a path cell.
std::vector<std::string> plainRows() {
    // The rows start as nothing but floor, and the walls, marks and special cells are then written
    // over it, so the order of these statements matters.
    std::vector<std::string> rows(maze::GridSize, std::string(maze::GridSize, '.'));
    rows.front() = rows.back() = std::string(maze::GridSize, '#');
    // This also passes over the top and bottom rows, whose corners are walls already. With the two
    // full rows above, it closes the ring that the reader demands.
    for (std::string& row : rows)
        row.front() = row.back() = '#';
    rows[3][4] = 'S';
    rows[10][20] = 'F';
    rows[5][5] = ':';
    rows[6][6] = 'X';
    return rows;
}

// With the default line end the header takes 17 bytes (16 characters and the line feed) and each
// full row 51, so a plain file has 17 + 50 * 51 = 2567 bytes. The byte offsets used in the tests
// below rest on this layout.
std::string fileOf(const std::vector<std::string>& rows, std::string_view end = "\n") {
    std::string text = std::string(maze::MazeFileHeader) + std::string(end);
    for (const std::string& row : rows)
        text += row + std::string(end);
    return text;
}

// An EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. If the
// file was read after all, a default error is returned, so the caller's comparisons go on instead
// of std::get throwing. Only the first 80 bytes go into the message.
maze::MazeFileError faultOf(const std::string& bytes) {
    auto read = maze::readMazeFile(bytes);
    EXPECT_TRUE(std::holds_alternative<maze::MazeFileError>(read)) << bytes.substr(0, 80);
    return std::holds_alternative<maze::MazeFileError>(read) ? std::get<maze::MazeFileError>(read)
                                                             : maze::MazeFileError{};
}

TEST(MazeFile, WrittenMazesReadBackCellForCell) {
    // Odd numbers create and the even number after each places, which makes 100 mazes, from 1 and
    // 2 up to 199 and 200.
    for (std::uint32_t seed = 1; seed < 200; seed += 2) {
        maze::Session session;
        session.create(seed);
        session.place(seed + 1);
        // Solving comes before writing so that the grid can hold wave numbers and path cells too,
        // not only what creating and placing put there.
        session.solve();
        const maze::MazeGrid& grid = session.state().LabGrid;
        const std::string text = maze::writeMazeFile(grid);
        auto read = maze::readMazeFile(text);
        // The streamed text is evaluated only when the assertion fails, and then the variant holds
        // the error. On success this std::get would throw.
        ASSERT_TRUE(std::holds_alternative<maze::MazeFile>(read))
            << seed << ": " << maze::describeEnglish(std::get<maze::MazeFileError>(read));
        const maze::MazeFile& file = std::get<maze::MazeFile>(read);
        // Every kind kept; a wave number, which is no part of a maze, read as floor.
        grid.forEachCell([&](int row, int col, maze::CellCode code) {
            // The wave numbers are the one loss allowed in the round trip. Path cells are not wave
            // codes here, so they must come back as path.
            const maze::CellCode wanted = maze::cell::isWave(code) ? maze::cell::Empty : code;
            // A fatal failure inside the lambda leaves only this call of it: the walk goes on with
            // the next cell, and the checks after the walk still run.
            ASSERT_EQ(file.grid.at(row, col), wanted) << seed << " at " << row << ", " << col;
        });
        const maze::LabState& state = session.state();
        // The marks read are optionals, and an empty one is unequal to any pair, so this also
        // checks that the mark was found at all.
        EXPECT_EQ(file.start, (std::pair{state.StartRow, state.StartCol}));
        EXPECT_EQ(file.finish, (std::pair{state.FinRow, state.FinCol}));
        // The grid read back has floor where the solved one had numbers, yet both must give the
        // same bytes. Numbers are thus written just as floor is.
        EXPECT_EQ(maze::writeMazeFile(file.grid), text);
    }
}

// Costs make a file of the second version, a digit a dear floor cell; the costs read back as
// they were written, and a maze without them keeps the first version.
TEST(MazeFile, CostsAreWrittenAsDigitsOfTheSecondVersion) {
    maze::Session session;
    session.create(7);
    session.place(8);
    // Weights are passed here, but no cost has been set yet. Handing weights to the writer must
    // not by itself change the version.
    EXPECT_TRUE(maze::writeMazeFile(session.state().LabGrid, session.weights())
                    .starts_with("labyrinth-maze 1\n"));
    // Takes the first nine inner floor cells in the order of the walk, one for each cost from 1 to
    // 9. The size test stops the collecting, not the walk. Marks are passed over because their
    // code is not Empty.
    std::vector<std::pair<int, int>> floor;
    session.state().LabGrid.forEachCell([&](int row, int col, maze::CellCode c) {
        if (c == maze::cell::Empty && maze::isInterior(session.state().LabGrid, row, col) &&
            floor.size() < 9)
            floor.emplace_back(row, col);
    });
    ASSERT_EQ(floor.size(), 9u);
    // Cell i gets the cost i + 1. The call stands left of the ||, so it is made for i = 0 too, but
    // for that cost of 1 either answer passes. Costs 2 to 9 must be accepted.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(session.setCost(floor[static_cast<std::size_t>(i)].first,
                                    floor[static_cast<std::size_t>(i)].second, i + 1) ||
                    i == 0);
    const std::string text = maze::writeMazeFile(session.state().LabGrid, session.weights());
    ASSERT_TRUE(text.starts_with("labyrinth-maze 2\n"));
    // Row by row: the cell of cost 5 is the digit 5 at its place.
    const auto [row5, col5] = floor[4];
    // The second header is as long as the first, so row 0 begins at byte 17 and each row takes 51
    // bytes with its line feed. A cell at row 1, column 4 would be byte 17 + 51 + 4 = 72.
    EXPECT_EQ(text[17 + static_cast<std::size_t>(row5) * 51 + static_cast<std::size_t>(col5)], '5');
    const auto read = maze::readMazeFile(text);
    ASSERT_TRUE(std::holds_alternative<maze::MazeFile>(read))
        << maze::describeEnglish(std::get<maze::MazeFileError>(read));
    const maze::MazeFile& file = std::get<maze::MazeFile>(read);
    // The costs come back in the weights alone. In the grid a cell written as a digit is plain
    // floor, as the next check shows.
    EXPECT_EQ(file.weights, session.weights());
    EXPECT_EQ(file.grid.at(row5, col5), maze::cell::Empty);
    EXPECT_EQ(maze::writeMazeFile(file.grid, file.weights), text);
    // A cost under a wall or a mark is no cost: not written.
    maze::CellWeights stray = maze::evenWeights();
    // The corner (0, 0) belongs to the ring and is a wall; the other stray cost lies under S. Were
    // either one counted, the text would change to the second version and no longer equal the one
    // written without weights.
    stray[static_cast<std::size_t>(maze::displayIndex(0, 0))] = 7;
    stray[static_cast<std::size_t>(
        maze::displayIndex(session.state().StartRow, session.state().StartCol))] = 7;
    EXPECT_EQ(maze::writeMazeFile(session.state().LabGrid, stray),
              maze::writeMazeFile(session.state().LabGrid));
}

// A maze of another size is written as the second version with its size, read back cell for
// cell at that size, its code carries the size too, and both give the same maze again.
TEST(MazeFile, AMazeOfAnySizeIsWrittenWithItsSizeAndReadBack) {
    // The sizes include the shortest side allowed, 5, a full side of 50 beside a short one, and
    // unequal sides, which would show width and height being swapped. The first element names its
    // type so that the list's type can be deduced.
    for (const maze::MazeSize size : {maze::MazeSize{5, 5}, {12, 8}, {50, 7}, {20, 20}}) {
        SCOPED_TRACE(maze::sizeText(size));
        maze::Session session;
        ASSERT_TRUE(session.setSize(size));
        // No solve follows, so the grid holds no wave numbers that reading would turn into floor.
        // That is why whole grids can be compared below.
        session.create(11);
        ASSERT_EQ(session.state().LabGrid.size(), size);
        const std::string text = maze::writeMazeFile(session.state().LabGrid);
        ASSERT_TRUE(text.starts_with("labyrinth-maze 2 " + maze::sizeText(size) + "\n")) << text;
        // One line end for the header and one for each row: 21 for a maze of 20 x 20. The last row
        // must have its line end too.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), size.height + 1);
        const auto read = maze::readMazeFile(text);
        ASSERT_TRUE(std::holds_alternative<maze::MazeFile>(read))
            << maze::describeEnglish(std::get<maze::MazeFileError>(read));
        EXPECT_EQ(std::get<maze::MazeFile>(read).grid, session.state().LabGrid);
        const std::string code = maze::mazeCode(session.state().LabGrid);
        ASSERT_TRUE(code.starts_with(maze::sizeText(size) + "."));
        // The size and its dot come on top of the length for the cells: for 5 x 5 the prefix
        // "5x5." adds 4 characters.
        EXPECT_EQ(code.size(), maze::sizeText(size).size() + 1 + maze::mazeCodeLength(size));
        const auto coded = maze::mazeOfCode(code);
        ASSERT_TRUE(coded);
        EXPECT_EQ(coded->grid, session.state().LabGrid);
    }
    // The loop leaves out the full size, so the length worked out from a size is compared here
    // with the fixed constant for it.
    EXPECT_EQ(maze::mazeCodeLength(maze::FullSize), maze::MazeCodeLength);
}

TEST(MazeFile, ABomCrlfAndNoLastLineEndReadAsThePlainForm) {
    const std::string plain = fileOf(plainRows());
    const auto wanted = std::get<maze::MazeFile>(maze::readMazeFile(plain));
    std::string noLastEnd = plain;
    // Removes the last line feed alone, so row 50 ends with the file.
    noLastEnd.pop_back();
    for (const std::string& variant :
         {"\xEF\xBB\xBF" + plain, fileOf(plainRows(), "\r\n"), noLastEnd}) {
        auto read = maze::readMazeFile(variant);
        ASSERT_TRUE(std::holds_alternative<maze::MazeFile>(read));
        EXPECT_EQ(std::get<maze::MazeFile>(read).grid, wanted.grid);
    }
    // Marks are optional, both together.
    std::vector<std::string> none = plainRows();
    none[3][4] = none[10][20] = '.';
    const auto bare = std::get<maze::MazeFile>(maze::readMazeFile(fileOf(none)));
    EXPECT_FALSE(bare.start || bare.finish);
}

TEST(MazeFile, AMazeWithOneMarkOrNoneReadsAsItIs) {
    // A maze being edited is kept with what it has; the marks come later.
    const std::vector<std::string> plain = plainRows();
    // The two flags say which mark must still be found once the letters in the string are gone.
    for (const auto& [without, start, finish] :
         {std::tuple{"F", true, false}, {"S", false, true}, {"SF", false, false}}) {
        SCOPED_TRACE(std::string("without ") + without);
        std::vector<std::string> rows = plain;
        // The string is searched as a set of letters, so "SF" removes both marks. Nothing else in
        // the plain rows is an S or an F.
        for (std::string& row : rows)
            for (char& c : row)
                if (std::string_view(without).find(c) != std::string_view::npos)
                    c = '.';
        const auto read = maze::readMazeFile(fileOf(rows));
        ASSERT_TRUE(std::holds_alternative<maze::MazeFile>(read))
            << maze::describeEnglish(std::get<maze::MazeFileError>(read));
        const maze::MazeFile& file = std::get<maze::MazeFile>(read);
        EXPECT_EQ(file.start.has_value(), start);
        EXPECT_EQ(file.finish.has_value(), finish);
        // Compares the whole text, so the ":" and the "X" must survive as well, and a missing mark
        // must leave plain floor.
        EXPECT_EQ(maze::writeMazeFile(file.grid), fileOf(rows));
    }
}

TEST(MazeFile, EveryFaultIsFoundWhereItIs) {
    struct Case {
        const char* what;
        std::string bytes;
        Kind kind;
        // Both are 0 when the fault concerns the file as a whole, as with UTF-16 or too many
        // bytes. Where a fault concerns a whole line, the column is 1 and the sentences name only
        // the line.
        int line, column;
        std::string english;
        std::string german;
    };
    const auto changed = [](int row, int col, char c) {
        std::vector<std::string> rows = plainRows();
        rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = c;
        return fileOf(rows);
    };
    // A file of the second version for a W × H maze, with `rows` rows of `cells` cells (the ring
    // walls, the rest floor): what the header says, or not.
    const auto sized = [](int width, int height, int rows, int cells = 0) {
        // 0 stands for rows as wide as the header says. Another number must be at least 2, since
        // the two side walls are taken off it below.
        cells = cells == 0 ? width : cells;
        std::string file =
            "labyrinth-maze 2 " + std::to_string(width) + "x" + std::to_string(height) + "\n";
        // The bottom wall is chosen by the header's height, not by the number of rows written. So
        // sized(10, 8, 7) ends on a floor row between side walls, and the wrong count must still
        // be the fault reported.
        for (int row = 0; row < rows; ++row)
            file += (row == 0 || row == height - 1
                         ? std::string(static_cast<std::size_t>(cells), '#')
                         : "#" + std::string(static_cast<std::size_t>(cells) - 2, '.') + "#") +
                    "\n";
        return file;
    };
    // The same rows as a file of the second version, which may hold costs.
    const auto weighted = [](std::string file) {
        // Cuts off the first header but keeps its line end, so the argument must begin with
        // exactly that header, as what fileOf returns does.
        return std::string(maze::WeightedMazeFileHeader) + file.substr(maze::MazeFileHeader.size());
    };
    const std::string Cells = " (a cell is one of # . : S F X, or in version 2 a cost 1 to 9)";
    const std::string Felder =
        " (ein Feld ist # . : S F oder X, in Fassung 2 auch Kosten von 1 bis 9)";
    std::vector<std::string> shortRow = plainRows();
    // For a wrong length the column is the first cell missing or the first one too many: 49 cells
    // give column 50, 51 cells give column 51, and the row of one cell gives column 2.
    shortRow[7].pop_back();
    std::vector<std::string> longRow = plainRows();
    longRow[8] += '#';
    std::vector<std::string> oneCellRow = plainRows();
    oneCellRow[4] = "#";
    std::vector<std::string> umlaut = plainRows();
    // The row now has 51 bytes but still 50 characters. Expecting an unknown character at column
    // 4, and not a wrong length, fixes that columns count characters.
    umlaut[2].replace(3, 1, "ä");
    std::vector<std::string> fewer = plainRows();
    // This takes the bottom wall away as well, but the count is what must be reported, at the line
    // where the missing row would stand: 1 + 49 + 1 = 51.
    fewer.pop_back();
    std::string binary = fileOf(plainRows());
    binary[17 + 43] = '\0'; // line 2 begins after the header's 17 bytes: column 44
    std::string notUtf8 = fileOf(plainRows());
    notUtf8[17 + 51 * 1 + 5] = '\xC3'; // a lead byte before an ASCII one
    // The same file as UTF-16 (twice as large as a maze file may be), with a byte order mark of
    // either order and without one.
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF", utf16bare;
    for (const char c : fileOf(plainRows())) {
        // The braces make a string of these two characters. Parentheses would mean a count and a
        // fill character instead.
        utf16le += std::string{c, '\0'};
        utf16be += std::string{'\0', c};
        utf16bare += std::string{c, '\0'};
    }
    std::vector<std::string> trailingSpace = plainRows();
    // Two spaces make the row 52 long, yet this is a fault of its own kind and not a wrong length.
    // It is placed at the first space, column 51.
    trailingSpace[3] += "  ";
    const std::vector<Case> cases{
        {"UTF-16, little end first", utf16le, Kind::Utf16, 0, 0,
         "UTF-16 text: a maze file is UTF-8 (save it as UTF-8)",
         "UTF-16-Text: eine Labyrinthdatei ist UTF-8 (als UTF-8 speichern)"},
        {"UTF-16, big end first", utf16be, Kind::Utf16, 0, 0,
         "UTF-16 text: a maze file is UTF-8 (save it as UTF-8)",
         "UTF-16-Text: eine Labyrinthdatei ist UTF-8 (als UTF-8 speichern)"},
        {"UTF-16 without its mark", utf16bare, Kind::Utf16, 0, 0,
         "UTF-16 text: a maze file is UTF-8 (save it as UTF-8)",
         "UTF-16-Text: eine Labyrinthdatei ist UTF-8 (als UTF-8 speichern)"},
        {"a blank line at the end", fileOf(plainRows()) + "\n", Kind::BlankLine, 52, 1,
         "line 52: a blank line after the 50 rows", "Zeile 52: eine Leerzeile nach den 50 Zeilen"},
        {"spaces after a row", fileOf(trailingSpace), Kind::TrailingSpace, 5, 51,
         "line 5, column 51: a space after the row's 50 cells",
         "Zeile 5, Spalte 51: ein Leerzeichen nach den 50 Feldern der Zeile"},
        {"too large", std::string(maze::MazeFileMostBytes + 1, '#'), Kind::TooLarge, 0, 0,
         "larger than 4096 bytes: not a maze file", "größer als 4096 Bytes: keine Labyrinthdatei"},
        {"a NUL byte", binary, Kind::Binary, 2, 44,
         "line 2, column 44: a NUL byte: not a text file",
         "Zeile 2, Spalte 44: ein NUL-Byte: keine Textdatei"},
        {"not UTF-8", notUtf8, Kind::NotUtf8, 3, 6, "line 3, column 6: bytes that are not UTF-8",
         "Zeile 3, Spalte 6: Bytes, die kein UTF-8 sind"},
        {"no header", "#####\n", Kind::NoHeader, 1, 1,
         "line 1: not a maze file (it begins \"labyrinth-maze 1\", this one \"#####\")",
         "Zeile 1: keine Labyrinthdatei (sie beginnt mit „labyrinth-maze 1“, diese mit „#####“)"},
        {"an empty file", "", Kind::NoHeader, 1, 1,
         "line 1: not a maze file (it begins \"labyrinth-maze 1\", this one \"\")",
         "Zeile 1: keine Labyrinthdatei (sie beginnt mit „labyrinth-maze 1“, diese mit „“)"},
        {"a later version", "labyrinth-maze 3\n", Kind::NewerVersion, 1, 1,
         "line 1: \"labyrinth-maze 3\" is a later version of the maze file than this one reads "
         "(labyrinth-maze 2)",
         "Zeile 1: „labyrinth-maze 3“ ist eine neuere Fassung der Labyrinthdatei, als dieses "
         "Programm liest (labyrinth-maze 2)"},
        {"a size that is none", "labyrinth-maze 2 4x20\n", Kind::BadSize, 1, 18,
         "line 1, column 18: a side is 5 to 50 cells, not 4 (the header is \"labyrinth-maze 2 "
         "WIDTHxHEIGHT\")",
         "Zeile 1, Spalte 18: eine Seite hat 5 bis 50 Felder, nicht 4 (die Kopfzeile ist "
         "„labyrinth-maze 2 BREITExHÖHE“)"},
        {"a header whose rows disagree", sized(10, 8, 7), Kind::WrongRowCount, 9, 1,
         "line 9: 7 rows after the header, not 8 (the header says 10x8)",
         "Zeile 9: 7 Zeilen nach der Kopfzeile statt 8 (die Kopfzeile sagt 10x8)"},
        {"a row longer than the header says", sized(10, 8, 8, 11), Kind::WrongRowLength, 2, 11,
         "line 2, column 11: the row has 11 cells, not 10 (the header says 10x8)",
         "Zeile 2, Spalte 11: die Zeile hat 11 Felder statt 10 (die Kopfzeile sagt 10x8)"},
        {"a cost in a file of the first version", changed(4, 9, '5'), Kind::UnknownCharacter, 6, 10,
         "line 6, column 10: unknown character \"5\"" + Cells,
         "Zeile 6, Spalte 10: unbekanntes Zeichen „5“" + Felder},
        {"a cost 0", weighted(changed(4, 9, '0')), Kind::UnknownCharacter, 6, 10,
         "line 6, column 10: unknown character \"0\"" + Cells,
         "Zeile 6, Spalte 10: unbekanntes Zeichen „0“" + Felder},
        {"a cost on the ring", weighted(changed(0, 17, '7')), Kind::OpenRing, 2, 18,
         "line 2, column 18: the outer ring must be walls (#), not \"7\"",
         "Zeile 2, Spalte 18: der äußere Rand muss aus Wänden (#) bestehen, nicht „7“"},
        {"49 rows", fileOf(fewer), Kind::WrongRowCount, 51, 1,
         "line 51: 49 rows after the header, not 50",
         "Zeile 51: 49 Zeilen nach der Kopfzeile statt 50"},
        {"a short row", fileOf(shortRow), Kind::WrongRowLength, 9, 50,
         "line 9, column 50: the row has 49 cells, not 50",
         "Zeile 9, Spalte 50: die Zeile hat 49 Felder statt 50"},
        {"a row of one cell", fileOf(oneCellRow), Kind::WrongRowLength, 6, 2,
         "line 6, column 2: the row has 1 cell, not 50",
         "Zeile 6, Spalte 2: die Zeile hat 1 Feld statt 50"},
        {"a long row", fileOf(longRow), Kind::WrongRowLength, 10, 51,
         "line 10, column 51: the row has 51 cells, not 50",
         "Zeile 10, Spalte 51: die Zeile hat 51 Felder statt 50"},
        {"an unknown character", changed(4, 9, '?'), Kind::UnknownCharacter, 6, 10,
         "line 6, column 10: unknown character \"?\"" + Cells,
         "Zeile 6, Spalte 10: unbekanntes Zeichen „?“" + Felder},
        {"a space", changed(4, 9, ' '), Kind::UnknownCharacter, 6, 10,
         "line 6, column 10: unknown character \" \"" + Cells,
         "Zeile 6, Spalte 10: unbekanntes Zeichen „ “" + Felder},
        {"a letter of two bytes, counted as one column", fileOf(umlaut), Kind::UnknownCharacter, 4,
         4, "line 4, column 4: unknown character \"ä\"" + Cells,
         "Zeile 4, Spalte 4: unbekanntes Zeichen „ä“" + Felder},
        {"an open ring", changed(0, 17, '.'), Kind::OpenRing, 2, 18,
         "line 2, column 18: the outer ring must be walls (#), not \".\"",
         "Zeile 2, Spalte 18: der äußere Rand muss aus Wänden (#) bestehen, nicht „.“"},
        {"a mark on the ring", changed(49, 3, 'F'), Kind::MarkOnRing, 51, 4,
         "line 51, column 4: F on the outer ring, which must be walls",
         "Zeile 51, Spalte 4: F auf dem äußeren Rand, der aus Wänden bestehen muss"},
        {"two S", changed(20, 20, 'S'), Kind::TwoStarts, 22, 21, "line 22, column 21: a second S",
         "Zeile 22, Spalte 21: ein zweites S"},
        {"two F", changed(2, 2, 'F'), Kind::TwoFinishes, 12, 21, "line 12, column 21: a second F",
         "Zeile 12, Spalte 21: ein zweites F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sentences below are made from this one error, so it must carry whatever they quote,
        // such as the character found or the size in the header.
        const maze::MazeFileError e = faultOf(c.bytes);
        // These checks are not fatal, so one run shows each wrong field of a case and still goes
        // on to the cases after it.
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.column, c.column);
        EXPECT_EQ(maze::describeEnglish(e), c.english);
        EXPECT_EQ(maze::describeGerman(e), c.german);
    }
}

} // namespace
