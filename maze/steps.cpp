#include "steps.h"

#include <charconv>

namespace maze {

std::optional<std::uint32_t> parseSeed(std::string_view text) {
    std::uint32_t value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::optional<Step> parseStep(std::string_view text) {
    const auto equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    Step step{};
    step.text = std::string(text);
    if (name == "create")
        step.kind = Step::Kind::Create;
    else if (name == "place")
        step.kind = Step::Kind::Place;
    else if (name == "solve")
        step.kind = Step::Kind::Solve;
    else
        return std::nullopt;

    if (equals == std::string_view::npos)
        return step;
    if (step.kind == Step::Kind::Solve)
        return std::nullopt; // solving draws nothing, so it takes no seed
    step.seed = parseSeed(text.substr(equals + 1));
    if (!step.seed)
        return std::nullopt;
    return step;
}

std::optional<RefusedStep> firstRefusedStep(const std::vector<Step>& steps) {
    Phase phase = Phase::Empty;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (const std::string_view needs = refusal(phase, steps[i].kind); !needs.empty())
            return RefusedStep{i, needs};
        phase = phaseAfter(phase, steps[i].kind);
    }
    return std::nullopt;
}

void runSteps(Session& session, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Create:
            session.create(step.seed);
            break;
        case Step::Kind::Place:
            session.place(step.seed);
            break;
        case Step::Kind::Solve:
            session.solve();
            break;
        }
    }
}

} // namespace maze
