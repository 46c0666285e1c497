// Fuzz target: the tool's command line from arbitrary words (the input split at NUL bytes, at
// most 24 of them, after the program's name). Reading it must end in a command to run, a text
// to print or one refusal, never in a crash or another exception; and a refusal is one line
// that shows no control character of what was typed.

#include "command_line.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& message) {
    std::fprintf(stderr, "arguments_fuzzer: %s: %s\n", what.c_str(), message.c_str());
    std::abort();
}

constexpr std::size_t MaxWords = 24;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"labyrinth-cli"};
    std::string word;
    for (std::size_t i = 0; i < size && words.size() <= MaxWords; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (size > 0 && words.size() <= MaxWords)
        words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());
    argv.push_back(nullptr);

    try {
        cli::parseCommandLine(static_cast<int>(words.size()), argv.data());
    } catch (const cli::InputError& e) {
        const std::string message = e.what();
        if (message.empty())
            fail("an empty refusal", message);
        for (const char c : message) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7f)
                fail("a control character in the refusal", cli::printable(message));
        }
    }
    return 0;
}
