// Reads the text of the keyboard tables into blocks of statements. docs/keyboards.md describes
// the notation.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tecladix::compiler {

// Complaints, each a finished line: "file:line: table: what is wrong".
using Problems = std::vector<std::string>;
using Words = std::vector<std::string>;

// "FK01..FK03 F1..F3" has the three subjects FK01, FK02, FK03 and three values.
struct Statement {
    std::string origin; // "file:line: table"
    Words subjects;
    Words values;

    [[nodiscard]] bool is(std::string_view keyword) const { return subjects.front() == keyword; }
};

struct Block {
    std::string origin;
    std::vector<Statement> statements;
};

// Blocks by their heading, such as "caps L101-caps".
using Source = std::map<std::string, Block>;

void read_source(const std::string& file_name, std::string_view text, Source& source,
                 Problems& problems);
void read_source_file(const std::string& path, Source& source, Problems& problems);

} // namespace tecladix::compiler
