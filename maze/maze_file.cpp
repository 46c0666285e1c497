/*
 * Turns the text of a maze file into a grid with marks and costs, and such a maze back into text.
 * Reading goes from the whole to the detail: encoding and size of the file, then its lines, the
 * header, the rows, and at the end the ring and the marks. Later steps rely on the earlier ones,
 * so their order matters both for which fault is named and for staying within bounds. The first
 * fault found ends the reading and is returned as a value with its place, which the two describing
 * functions put into English or German words.
 */
#include "maze_file.h"

#include "printable.h"

#include <algorithm>
#include <array>
#include <vector>

namespace maze {

namespace {

using Kind = MazeFileError::Kind;

struct Character {
    char text;
    CellCode code;
};
// Serves both directions, reading through codeOf and writing through characterOf, so a character
// and its cell must each stand here once.
constexpr std::array<Character, 6> Characters{{{'#', cell::Wall},
                                               {'.', cell::Empty},
                                               {':', cell::Block},
                                               {'S', cell::Start},
                                               {'F', cell::Finish},
                                               {'X', cell::Path}}};

std::optional<CellCode> codeOf(std::string_view character) {
    // A character of several bytes matches nothing here, so the reader reports it as unknown.
    if (character.size() == 1)
        for (const Character& c : Characters)
            if (c.text == character[0])
                return c.code;
    return std::nullopt;
}

char characterOf(CellCode code) {
    for (const Character& c : Characters)
        if (c.code == code)
            return c.text;
    return '.'; // a wave number: the maze's floor
}

// The length of the UTF-8 sequence that starts `text`, or 0 where it is none.
std::size_t sequenceLength(std::string_view text) {
    // The text must not be empty, as its first byte is read without a test. The later bytes go
    // through follows, which checks the end first, so a sequence cut off by the line's end gives
    // 0.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto follows = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // Leads from 0x80 to 0xC1 fall through to the 0 at the end: they are continuation bytes, or
    // the overlong C0 and C1.
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!follows(1) || !follows(2))
            return 0;
        // No overlong forms, no surrogates.
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3))
            return 0;
        // F0 followed by less than 0x90 would be an overlong form, and F4 followed by more than
        // 0x8F would lie above U+10FFFF, the last code point.
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

// A line's characters, each as its UTF-8 bytes (the line is UTF-8: the reader checked it first).
std::vector<std::string_view> charactersOf(std::string_view line) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < line.size();) {
        // On bytes that are not UTF-8 this would be 0 and the loop would never move on, which is
        // why readMazeFile checks all lines before it calls this.
        const std::size_t length = sequenceLength(line.substr(at));
        characters.push_back(line.substr(at, length));
        at += length;
    }
    return characters;
}

MazeFileError fault(Kind kind, int line, int column, std::string found = {},
                    MazeSize size = FullSize) {
    return {kind, line, column, std::move(found), size};
}

} // namespace

namespace {

// UTF-16 text, as some editors save by default: its byte order mark, or a NUL in every other
// byte of a first line that is otherwise ASCII. Told before its size, which is twice a maze's.
bool isUtf16(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return true;
    // 32 bytes are 16 UTF-16 units, enough to tell. Under 4 bytes there are fewer than two whole
    // pairs, too little to judge by.
    const std::size_t looked = std::min<std::size_t>(bytes.size(), 32);
    if (looked < 4)
        return false;
    for (std::size_t i = 0; i + 1 < looked; i += 2)
        if ((bytes[i] == '\0') == (bytes[i + 1] == '\0'))
            return false;
    return true;
}

} // namespace

std::variant<MazeFile, MazeFileError> readMazeFile(std::string_view bytes) {
    // Has to come before the search for NUL bytes, which would otherwise call such a file binary
    // and hide the simple remedy of saving it as UTF-8.
    if (isUtf16(bytes))
        return fault(Kind::Utf16, 0, 0);
    if (bytes.size() > MazeFileMostBytes)
        return fault(Kind::TooLarge, 0, 0);
    // The UTF-8 byte order mark would keep the first line from equalling a header. Columns are
    // counted without it.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // The lines, their CR before the LF dropped, a last line end optional.
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        // Without a further LF find gives npos, and the minimum turns that into the end of the
        // text. After a closing LF the next start equals the size and the loop ends, so "a\n" is
        // one line and "a\n\n" is two, the second empty.
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::string_view line = bytes.substr(at, end - at);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    // Not a text at all, or not UTF-8: said before anything about its content.
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // Counts characters, not bytes, so that the column matches what an editor shows for a line
        // with umlauts.
        int column = 1;
        for (std::size_t at = 0; at < lines[l].size(); ++column) {
            // A NUL is valid UTF-8 of length 1 and would pass the test below, so it is looked for
            // by itself.
            if (lines[l][at] == '\0')
                return fault(Kind::Binary, static_cast<int>(l) + 1, column);
            const std::size_t length = sequenceLength(lines[l].substr(at));
            if (length == 0)
                return fault(Kind::NotUtf8, static_cast<int>(l) + 1, column);
            at += length;
        }
    }
    // The header: the first version (50 × 50), or the second with its size after it.
    const std::string_view header = lines.empty() ? std::string_view() : lines[0];
    // The space belongs to the prefix: the bare header means 50 × 50, and whatever follows the
    // space must be a size.
    const std::string sized = std::string(WeightedMazeFileHeader) + " ";
    const bool weighted = header == WeightedMazeFileHeader || header.starts_with(sized);
    MazeSize size = FullSize;
    if (header.starts_with(sized)) {
        const std::string_view written = header.substr(sized.size());
        const auto read = parseMazeSize(written);
        // The column is that of the size's first character, just after the space.
        if (!read)
            return fault(Kind::BadSize, 1, static_cast<int>(sized.size()) + 1,
                         std::string(written));
        size = *read;
    }
    const auto height = static_cast<std::size_t>(size.height);
    if (lines.empty() || (lines[0] != MazeFileHeader && !weighted)) {
        constexpr std::string_view Name = "labyrinth-maze ";
        const std::string_view first = lines.empty() ? std::string_view() : lines[0];
        // The name followed by digits alone, as in "labyrinth-maze 99", is named as a later
        // version; with anything else behind it the line counts as no header.
        if (first.starts_with(Name) && first.size() > Name.size() &&
            first.substr(Name.size()).find_first_not_of("0123456789") == std::string_view::npos)
            return fault(Kind::NewerVersion, 1, 1, std::string(first));
        return fault(Kind::NoHeader, 1, 1, std::string(first));
    }
    // Blank lines after the rows: the first of them is named.
    if (lines.size() > height + 1 &&
        std::all_of(lines.begin() + static_cast<std::ptrdiff_t>(height) + 1, lines.end(),
                    [](std::string_view line) {
                        return line.find_first_not_of(" \t") == std::string_view::npos;
                    }))
        return fault(Kind::BlankLine, size.height + 2, 1, {}, size);
    if (lines.size() != height + 1)
        return fault(Kind::WrongRowCount,
                     static_cast<int>(std::min<std::size_t>(lines.size(), height + 1)) + 1, 1,
                     std::to_string(lines.size() - 1), size);

    MazeFile file{MazeGrid(size), std::nullopt, std::nullopt, evenWeights()};
    const int width = size.width;
    for (int row = 0; row < size.height; ++row) {
        const int line = row + 2;
        const std::vector<std::string_view> characters =
            charactersOf(lines[static_cast<std::size_t>(row) + 1]);
        for (int col = 0; col < width; ++col) {
            // Tested before the character is taken, since a short row has none here. An unknown
            // character further left in the row is reported before this.
            if (col >= static_cast<int>(characters.size()))
                return fault(Kind::WrongRowLength, line, col + 1, std::to_string(characters.size()),
                             size);
            const std::string_view character = characters[static_cast<std::size_t>(col)];
            // In a weighted file a digit is a floor cell with that cost, so "1" means the same as
            // ".". Without the weighted header digits go on to codeOf and are unknown characters.
            if (weighted && character.size() == 1 && character[0] >= '0' + LeastWeight &&
                character[0] <= '0' + MostWeight) {
                file.grid.set(row, col, cell::Empty);
                file.weights[static_cast<std::size_t>(displayIndex(row, col))] =
                    static_cast<std::uint8_t>(character[0] - '0');
                continue;
            }
            const std::optional<CellCode> code = codeOf(character);
            if (!code)
                return fault(Kind::UnknownCharacter, line, col + 1,
                             std::string(characters[static_cast<std::size_t>(col)]));
            file.grid.set(row, col, *code);
        }
        const auto cells = static_cast<std::size_t>(width);
        // The loop above has shown that the row has at least width characters, so the range is
        // valid. Spaces and tabs alone get their own message, because they are hard to see in an
        // editor.
        if (characters.size() > cells &&
            std::all_of(characters.begin() + width, characters.end(),
                        [](std::string_view c) { return c == " " || c == "\t"; }))
            return fault(Kind::TrailingSpace, line, width + 1, {}, size);
        if (characters.size() > cells)
            return fault(Kind::WrongRowLength, line, width + 1, std::to_string(characters.size()),
                         size);
    }

    // A second pass, so that a wrong character or length in any row is reported before a fault of
    // the ring or the marks.
    for (int row = 0; row < size.height; ++row)
        for (int col = 0; col < width; ++col) {
            const CellCode code = file.grid.at(row, col);
            const int line = row + 2, column = col + 1;
            // Comes before the test for an open ring, which would also catch a mark there but say
            // less about it.
            if (isRing(file.grid, row, col) && (code == cell::Start || code == cell::Finish))
                return fault(Kind::MarkOnRing, line, column, std::string(1, characterOf(code)));
            if (isRing(file.grid, row, col) && code != cell::Wall) {
                // A digit on the ring was stored as floor with a weight; the message gives the
                // digit back instead of a ".".
                const int weight = file.weights[static_cast<std::size_t>(displayIndex(row, col))];
                return fault(Kind::OpenRing, line, column,
                             weight == LeastWeight ? std::string(1, characterOf(code))
                                                   : std::to_string(weight));
            }
            // For cells that are no mark this refers to finish, but it is used only inside the
            // condition below.
            auto& mark = code == cell::Start ? file.start : file.finish;
            if (code == cell::Start || code == cell::Finish) {
                // The rows are walked in reading order, so the place named is that of the second
                // mark, not the first.
                if (mark)
                    return fault(code == cell::Start ? Kind::TwoStarts : Kind::TwoFinishes, line,
                                 column);
                mark = std::pair{row, col};
            }
        }
    // One mark or none is a maze still being edited: what can be saved opens again.
    return file;
}

std::string writeMazeFile(const MazeGrid& grid, const CellWeights& weights) {
    CellWeights kept = weights;
    // Done on a copy and before the header is chosen. The loop below writes a cost in place of the
    // cell's own character, so a weight left on a wall would be read back as floor.
    dropStrayWeights(grid, kept);
    // The reader takes costs and a size only under the weighted header, so either one calls for
    // it; a plain 50 × 50 maze keeps the simpler one.
    std::string text(weighs(kept) || grid.size() != FullSize ? WeightedMazeFileHeader
                                                             : MazeFileHeader);
    // A header without a size is read as 50 × 50, so that size is left out.
    if (grid.size() != FullSize) {
        text += ' ';
        text += sizeText(grid.size());
    }
    text += '\n';
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            const int weight = kept[static_cast<std::size_t>(displayIndex(row, col))];
            // One character per cell keeps the columns aligned with the grid: floor with a cost of
            // 4 is written as "4", and a wave number as ".".
            text += weight == LeastWeight ? characterOf(grid.at(row, col))
                                          : static_cast<char>('0' + weight);
        }
        text += '\n';
    }
    return text;
}

namespace {

// Where the header gives another size than 50 × 50, the rows are held against it: said so.
std::string sizedBy(const MazeFileError& e, bool german) {
    // Also the answer for faults made without a size, because fault fills in FullSize.
    if (e.size == FullSize)
        return {};
    return german ? " (die Kopfzeile sagt " + sizeText(e.size) + ")"
                  : " (the header says " + sizeText(e.size) + ")";
}

} // namespace

std::string describeEnglish(const MazeFileError& e) {
    // What the file holds is shown, not echoed: a header of escapes could retitle a terminal.
    const std::string shown = printable(e.found);
    const std::string at =
        "line " + std::to_string(e.line) + ", column " + std::to_string(e.column) + ": ";
    // Without a default a compiler can warn about a kind that has no case; the empty text after
    // the switch is for values outside the enum.
    switch (e.kind) {
    case Kind::Utf16:
        return "UTF-16 text: a maze file is UTF-8 (save it as UTF-8)";
    case Kind::TooLarge:
        return "larger than " + std::to_string(MazeFileMostBytes) + " bytes: not a maze file";
    case Kind::Binary:
        return at + "a NUL byte: not a text file";
    case Kind::NotUtf8:
        return at + "bytes that are not UTF-8";
    case Kind::NoHeader:
        return "line 1: not a maze file (it begins \"" + std::string(MazeFileHeader) +
               "\", this one \"" + shown + "\")";
    case Kind::NewerVersion:
        return "line 1: \"" + shown +
               "\" is a later version of the maze file than this one reads (" +
               std::string(WeightedMazeFileHeader) + ")";
    case Kind::BadSize:
        return at + sizeFault(e.found) + " (the header is \"" +
               std::string(WeightedMazeFileHeader) + " WIDTHxHEIGHT\")";
    case Kind::WrongRowCount:
        // What was found is here the number of rows as text, set by the reader, and not a piece of
        // the file.
        return "line " + std::to_string(e.line) + ": " + shown + " rows after the header, not " +
               std::to_string(e.size.height) + sizedBy(e, false);
    case Kind::BlankLine:
        return "line " + std::to_string(e.line) + ": a blank line after the " +
               std::to_string(e.size.height) + " rows";
    case Kind::TrailingSpace:
        return at + "a space after the row's " + std::to_string(e.size.width) + " cells";
    case Kind::WrongRowLength:
        return at + "the row has " + shown + (shown == "1" ? " cell" : " cells") + ", not " +
               std::to_string(e.size.width) + sizedBy(e, false);
    case Kind::UnknownCharacter:
        return at + "unknown character \"" + shown +
               "\" (a cell is one of # . : S F X, or in version 2 a cost 1 to 9)";
    case Kind::OpenRing:
        return at + "the outer ring must be walls (#), not \"" + shown + "\"";
    case Kind::MarkOnRing:
        return at + shown + " on the outer ring, which must be walls";
    case Kind::TwoStarts:
        return at + "a second S";
    case Kind::TwoFinishes:
        return at + "a second F";
    }
    return {};
}

std::string describeGerman(const MazeFileError& e) {
    // What the file holds is shown, not echoed: a header of escapes could retitle a terminal.
    const std::string shown = printable(e.found);
    const std::string at =
        "Zeile " + std::to_string(e.line) + ", Spalte " + std::to_string(e.column) + ": ";
    // Has the same cases as describeEnglish, so a new kind needs its words in both.
    switch (e.kind) {
    case Kind::Utf16:
        return "UTF-16-Text: eine Labyrinthdatei ist UTF-8 (als UTF-8 speichern)";
    case Kind::TooLarge:
        return "größer als " + std::to_string(MazeFileMostBytes) + " Bytes: keine Labyrinthdatei";
    case Kind::Binary:
        return at + "ein NUL-Byte: keine Textdatei";
    case Kind::NotUtf8:
        return at + "Bytes, die kein UTF-8 sind";
    case Kind::NoHeader:
        return "Zeile 1: keine Labyrinthdatei (sie beginnt mit „" + std::string(MazeFileHeader) +
               "“, diese mit „" + shown + "“)";
    case Kind::NewerVersion:
        return "Zeile 1: „" + shown +
               "“ ist eine neuere Fassung der Labyrinthdatei, als dieses Programm liest (" +
               std::string(WeightedMazeFileHeader) + ")";
    case Kind::BadSize:
        return at + sizeFaultGerman(e.found) + " (die Kopfzeile ist „" +
               std::string(WeightedMazeFileHeader) + " BREITExHÖHE“)";
    case Kind::WrongRowCount:
        // A count of one takes the singular: "1 Zeile", but "39 Zeilen". The comparison is with
        // text, as the count arrives as a string.
        return "Zeile " + std::to_string(e.line) + ": " + shown +
               (shown == "1" ? " Zeile" : " Zeilen") + " nach der Kopfzeile statt " +
               std::to_string(e.size.height) + sizedBy(e, true);
    case Kind::BlankLine:
        return "Zeile " + std::to_string(e.line) + ": eine Leerzeile nach den " +
               std::to_string(e.size.height) + " Zeilen";
    case Kind::TrailingSpace:
        return at + "ein Leerzeichen nach den " + std::to_string(e.size.width) +
               " Feldern der Zeile";
    case Kind::WrongRowLength:
        return at + "die Zeile hat " + shown + (shown == "1" ? " Feld" : " Felder") + " statt " +
               std::to_string(e.size.width) + sizedBy(e, true);
    case Kind::UnknownCharacter:
        return at + "unbekanntes Zeichen „" + shown +
               "“ (ein Feld ist # . : S F oder X, in Fassung 2 auch Kosten von 1 bis 9)";
    case Kind::OpenRing:
        return at + "der äußere Rand muss aus Wänden (#) bestehen, nicht „" + shown + "“";
    case Kind::MarkOnRing:
        return at + shown + " auf dem äußeren Rand, der aus Wänden bestehen muss";
    case Kind::TwoStarts:
        return at + "ein zweites S";
    case Kind::TwoFinishes:
        return at + "ein zweites F";
    }
    return {};
}

} // namespace maze
