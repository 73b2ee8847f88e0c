/*
 * Checks the keycode claims in the keyboard documentation against what xkbcomp reports. The
 * catalogue is compiled from the source tables, then the documentation is matched line by line,
 * its table rows pairing with catalogue rows in order. For a documented row, the named xkb section
 * is expanded into a map of position names to keycodes, and the keyboard's own codes are compared
 * with it.
 */
#include "harness/fixtures.h"

#include "keyboards/compiler/catalogue.h"

#include <regex>

namespace tecladix::test {
namespace {

compiler::Catalogue read_tables()
{
    compiler::Source source;
    compiler::Problems problems;
    for (const auto& file : std::filesystem::directory_iterator(SOURCE_DIR "/src/keyboards/tables"))
        compiler::read_source_file(file.path(), source, problems);
    return compiler::assemble(source, problems);
}

// Position names, aliases among them, and their keycodes, with all includes followed.
std::map<std::string, int> xkb_keycodes(const std::string& section)
{
    const Folder folder;
    write_file(folder.path() / "in", "xkb_keycodes { include \"" + section + "\" };");
    const std::regex line_form(R"(\s*(alias )?<(\S+)> = <?(\w+)>?;)");
    std::map<std::string, int> keycodes;
    for (const std::string& line :
         lines_of(run({"xkbcomp", "-w0", "-R" XKB_DATA, "-xkb", folder.path() / "in", "-"}))) {
        std::smatch match;
        if (!std::regex_match(line, match, line_form))
            continue;
        // An alias takes its target's keycode, so it is kept only if the target was printed on an
        // earlier line.
        if (!match[1].matched)
            keycodes[match[2]] = std::stoi(match[3]);
        else if (keycodes.contains(match[3]))
            keycodes[match[2]] = keycodes[match[3]];
    }
    return keycodes;
}

// The table at the end of docs/keyboards.md is what is being tested: its claims must be true.
TEST(DocumentedKeycodes, AgreeWithXkbData)
{
    const compiler::Catalogue catalogue = read_tables();
    const std::regex row_form(
        R"(\| (\S+) \| (documented|inferred) \| (xkb-data `(.+?)`)?.*\|(.*)\|)");
    // Keyboards sharing a section reuse one xkbcomp run.
    std::map<std::string, std::map<std::string, int>> records;
    std::size_t row = 0;
    for (const std::string& line : lines_of(read_file(SOURCE_DIR "/docs/keyboards.md"))) {
        std::smatch match;
        if (!std::regex_match(line, match, row_form))
            continue;
        // Inferred rows advance the counter too; at throws if the documentation has more rows than
        // the catalogue.
        const compiler::CatalogueRow& keyboard = catalogue.rows.at(row++);
        ASSERT_EQ(match[1], keyboard.short_name);
        if (match[2] != "documented")
            continue;

        if (!records.contains(match[4]))
            records[match[4]] = xkb_keycodes(match[4]);
        const auto& record = records[match[4]];
        const Strings& positions = catalogue.geometries.at(keyboard.geometry).positions;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // Codes and positions share an index, and 0 marks a position without a keycode.
            const int keycode = catalogue.codes.at(keyboard.codes)[i];
            if (keycode == 0)
                continue;
            const bool confirmed =
                record.contains(positions[i]) && keycode == record.at(positions[i]);
            // The spaces on both sides stop a name from matching inside a longer one, so names in
            // the last column need them even at its ends.
            const bool excepted =
                match[5].str().find(" " + positions[i] + " ") != std::string::npos;
            // Exactly one must hold: an unlisted mismatch fails, and so does a listed exception
            // that xkb data confirms.
            EXPECT_NE(confirmed, excepted) << line << positions[i];
        }
    }
    // Catches catalogue rows left out of the documentation.
    EXPECT_EQ(row, catalogue.rows.size());
}

} // namespace
} // namespace tecladix::test
