#include "keyboards/compiler/source.h"

#include "support/text.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace tecladix::compiler {
namespace {

struct Token {
    std::string text;
    bool quoted;
};

// The tokens of one line, up to its comment; nothing if a quotation is left open.
std::optional<std::vector<Token>> tokenize(std::string_view line)
{
    std::vector<Token> tokens;
    for (std::size_t at = 0; (at = line.find_first_not_of(" \t", at)) < line.size();) {
        if (line[at] == '#')
            break;
        if (line[at] != '"') {
            const std::size_t end = line.find_first_of(" \t", at);
            tokens.push_back({std::string(line.substr(at, end - at)), false});
            at = end;
            continue;
        }
        std::string text;
        for (++at; at < line.size() && line[at] != '"'; ++at) {
            if (line[at] == '\\' && at + 1 < line.size())
                ++at;
            text += line[at];
        }
        if (at++ == line.size())
            return std::nullopt;
        tokens.push_back({text, true});
    }
    return tokens;
}

// "AE01..AE03:10" is AE01:10, AE02:10, AE03:10; "0x0A..0x0C" is 10, 11, 12. A malformed range
// stays one word, which means nothing to whoever reads it and is reported there.
Words expand(const Token& token)
{
    const std::size_t dots = token.text.find("..");
    if (token.quoted || dots == std::string::npos)
        return {token.text};

    const std::size_t colon = std::min(token.text.find(':', dots), token.text.size());
    const std::string from = token.text.substr(0, dots);
    const std::string to = token.text.substr(dots + 2, colon - dots - 2);
    const std::string stem =
        parse_number(from) ? "" : from.substr(0, from.find_last_not_of("0123456789") + 1);
    if (!to.starts_with(stem))
        return {token.text};
    const auto first = parse_number(from.substr(stem.size()));
    const auto last = parse_number(to.substr(stem.size()));
    if (!first || !last || *first > *last || *last > 255)
        return {token.text};

    const int digits = stem.empty() ? 1 : static_cast<int>(from.size() - stem.size());
    Words words;
    for (unsigned number = *first; number <= *last; ++number)
        words.push_back(stem + format("%0*u", digits, number) + token.text.substr(colon));
    return words;
}

// A line holds one statement, or several with "|" between them.
void add_statements(const std::vector<Token>& tokens, const std::string& origin, Block& block)
{
    bool open = false;
    for (const Token& token : tokens) {
        if (!token.quoted && token.text == "|") {
            open = false;
        } else if (open) {
            std::ranges::copy(expand(token), std::back_inserter(block.statements.back().values));
        } else {
            block.statements.push_back({origin, expand(token), {}});
            open = true;
        }
    }
}

} // namespace

void read_source(const std::string& file_name, std::string_view text, Source& source,
                 Problems& problems)
{
    std::istringstream lines{std::string(text)};
    Block* block = nullptr;
    std::string table;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string place = format("%s:%d: ", file_name.c_str(), ++number);
        const auto tokens = tokenize(line);
        if (!tokens) {
            problems.push_back(place + table + ": a quotation is not closed");
        } else if (tokens->empty()) {
            continue;
        } else if (block && (line[0] == ' ' || line[0] == '\t')) {
            add_statements(*tokens, place + table, *block);
        } else if (tokens->size() != 2) {
            problems.push_back(place + "a heading is a kind of table and a name");
        } else {
            table = tokens->back().text;
            const auto [entry, is_new] =
                source.try_emplace(tokens->front().text + " " + table, Block{place + table, {}});
            if (!is_new)
                problems.push_back(place + table + ": also defined at " + entry->second.origin);
            block = &entry->second;
        }
    }
}

void read_source_file(const std::string& path, Source& source, Problems& problems)
{
    std::ifstream file(path);
    std::ostringstream text;
    if (text << file.rdbuf())
        read_source(path, text.str(), source, problems);
    else
        problems.push_back(path + ": cannot be read");
}

} // namespace tecladix::compiler
