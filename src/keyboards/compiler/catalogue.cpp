#include "keyboards/compiler/catalogue.h"

#include "keyboards/compiler/legends.h"
#include "support/modifiers.h"
#include "support/text.h"

#include <X11/Xlib.h>

#include <algorithm>

namespace tecladix::compiler {
namespace {

constexpr unsigned lowest_keycode = 8;
constexpr unsigned highest_keycode = 255;

class Assembler {
public:
    Assembler(const Source& source, Problems& problems)
        : source_(source), problems_(problems), reader_(source, problems)
    {
    }

    Catalogue run();

private:
    CatalogueRow read_row(const Statement& statement);
    void add_keyboard(const Statement& statement);
    void check_shape(const Shape& shape, const std::string& origin);
    std::vector<Words> caps_of(const Sheet& caps, const Shape& shape);
    std::uint8_t code_of(const Sheet& codes, const std::string& position);
    KeymapEntry entry_of(const Sheet& map, std::uint8_t keycode, const Words& words);
    void extend_map(const CatalogueRow& row, const Sheet& map, const Sheet& codes);
    void check_keymaps();
    void check_leftovers();

    template <typename Table>
    void share(std::map<std::string, Table>& tables, const std::string& name, const Table& table,
               const Statement& row)
    {
        if (tables.try_emplace(name, table).first->second != table)
            complain(row.origin, name + " comes out differently on " + row.subjects.front());
    }

    void complain(const std::string& origin, const std::string& what)
    {
        problems_.push_back(origin + ": " + what);
    }

    const Source& source_;
    Problems& problems_;
    BlockReader reader_;
    Catalogue catalogue_;
    std::set<std::string> positions_in_use_;
};

// 'Name "vendor" "model"', then pairs that give a server id or borrow another keyboard's table.
CatalogueRow Assembler::read_row(const Statement& statement)
{
    const std::string& name = statement.subjects.front();
    Words words = statement.values;
    if (words.size() < 2 || words.size() % 2 != 0) {
        complain(statement.origin, name + " needs a vendor, a model and pairs of words");
        words.resize(2);
    }
    std::map<std::string, std::string> fields = {
        {"server", ""}, {"geometry", name}, {"caps", name}, {"codes", name}, {"map", name}};
    for (std::size_t i = 2; i < words.size(); i += 2) {
        if (!fields.contains(words[i]))
            complain(statement.origin, "unknown word " + words[i]);
        fields[words[i]] = words[i + 1];
    }
    const auto table = [&](const std::string& kind) { return fields[kind] + "-" + kind; };
    return {name,          words[0],       words[1],    fields["server"], table("geometry"),
            table("caps"), table("codes"), table("map")};
}

void Assembler::check_shape(const Shape& shape, const std::string& origin)
{
    struct Box {
        int left, top, right, bottom;
    };
    std::vector<Box> boxes;
    int y = 0;
    for (const Shape::Row& row : shape.rows) {
        int x = 0;
        for (const KeyRect& key : row.keys) {
            if (!key.is_gap())
                boxes.push_back({x, y, x + key.width, y + key.height});
            x += key.width;
        }
        y += row.height;
    }

    // The icon takes its scale from the fourth row.
    if (shape.rows.size() < 4)
        complain(origin, "has fewer than four rows");
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        if (a.bottom > y)
            complain(origin, shape.positions[i] + " reaches below the last row");
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            if (shape.positions[i] == shape.positions[j])
                complain(origin, "two keys are named " + shape.positions[i]);
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                complain(origin, shape.positions[i] + " overlaps " + shape.positions[j]);
        }
    }
}

std::vector<Words> Assembler::caps_of(const Sheet& caps, const Shape& shape)
{
    std::vector<Words> table;
    for (const std::string& position : shape.positions) {
        Words& legends = table.emplace_back();
        const auto stated = caps.values.find(position);
        if (stated == caps.values.end() || stated->second.size() > 3) {
            complain(caps.origin, position + " needs up to three legends");
            continue;
        }
        for (const std::string& legend : stated->second) {
            const auto encoded = encode_legend(legend);
            if (!encoded)
                complain(caps.origin, position + " has a legend that no font of ours can show");
            legends.push_back(encoded.value_or(""));
        }
    }
    return table;
}

std::uint8_t Assembler::code_of(const Sheet& codes, const std::string& position)
{
    positions_in_use_.insert(position);
    const auto stated = codes.values.find(position);
    const std::string text = stated == codes.values.end() ? "" : join(stated->second, " ");
    const unsigned code = parse_number(text).value_or(0);
    if (text != "none" && (code < lowest_keycode || code > highest_keycode))
        complain(codes.origin, position + " needs a keycode from 8 to 255, or \"none\"");
    return code;
}

// Keysym names, column by column, and "+Modifier" for a key in the modifier map.
KeymapEntry Assembler::entry_of(const Sheet& map, std::uint8_t keycode, const Words& words)
{
    KeymapEntry entry{keycode, 0, {}};
    std::size_t column = 0;
    for (const std::string& word : words) {
        const auto* modifier = std::ranges::find(modifier_names, word.substr(!word.empty()));
        const KeySym keysym = XStringToKeysym(word.c_str());
        if (word.starts_with('+') && modifier != modifier_names.end() && entry.modifiers == 0)
            entry.modifiers = 1U << (modifier - modifier_names.begin());
        else if ((keysym != NoSymbol || word == "NoSymbol") && column < entry.syms.size())
            entry.syms[column++] = keysym;
        else
            complain(map.origin, format("keycode %d cannot take \"%s\"", keycode, word.c_str()));
    }
    return entry;
}

// A keymap holds the keycodes of all the keyboards that use it, its spares, and the keycodes
// that it states by number, which have the last word.
void Assembler::extend_map(const CatalogueRow& row, const Sheet& map, const Sheet& codes)
{
    Words positions = catalogue_.geometries.at(row.geometry).positions;
    if (!catalogue_.maps.contains(row.map))
        std::ranges::copy(map.spares, std::back_inserter(positions));

    auto& entries = catalogue_.maps[row.map];
    for (const std::string& position : positions) {
        const std::uint8_t keycode = code_of(codes, position);
        const auto stated = map.values.find(position);
        if (keycode == 0 || stated == map.values.end() ||
            map.values.contains(std::to_string(keycode)))
            continue;
        const KeymapEntry entry = entry_of(map, keycode, stated->second);
        if (entries.try_emplace(keycode, entry).first->second != entry)
            complain(map.origin, format("%s of %s gives keycode %d a second meaning",
                                        position.c_str(), row.short_name.c_str(), keycode));
    }
    for (const auto& [subject, words] : map.values) {
        const auto keycode = parse_number(subject);
        if (keycode && (*keycode < lowest_keycode || *keycode > highest_keycode))
            complain(map.origin, subject + " is not a keycode");
        else if (keycode)
            entries[*keycode] = entry_of(map, *keycode, words);
    }
}

void Assembler::add_keyboard(const Statement& statement)
{
    const std::size_t known_problems = problems_.size();
    const CatalogueRow row = read_row(statement);
    const Shape shape = reader_.shape(row.geometry, statement.origin);
    const Sheet caps = reader_.sheet("caps", row.caps, statement.origin);
    const Sheet codes = reader_.sheet("codes", row.codes, statement.origin);
    const Sheet map = reader_.sheet("map", row.map, statement.origin);
    if (problems_.size() > known_problems)
        return;

    catalogue_.rows.push_back(row);
    if (catalogue_.geometries.try_emplace(row.geometry, shape).second)
        check_shape(shape, source_.at("geometry " + row.geometry).origin);
    share(catalogue_.caps, row.caps, caps_of(caps, shape), statement);

    std::vector<std::uint8_t> keycodes;
    for (const std::string& position : shape.positions)
        keycodes.push_back(code_of(codes, position));
    share(catalogue_.codes, row.codes, keycodes, statement);
    extend_map(row, map, codes);
}

void Assembler::check_keymaps()
{
    for (const CatalogueRow& row : catalogue_.rows) {
        const Words& positions = catalogue_.geometries.at(row.geometry).positions;
        const auto& codes = catalogue_.codes.at(row.codes);
        for (std::size_t i = 0; i < std::min(codes.size(), positions.size()); ++i)
            if (codes[i] != 0 && !catalogue_.maps.at(row.map).contains(codes[i]))
                complain(source_.at("map " + row.map).origin,
                         positions[i] + " of " + row.short_name + " needs keysyms, or NoSymbol");
    }
}

// A block that nothing uses and a position that no keyboard has are most likely misspelt.
void Assembler::check_leftovers()
{
    for (const auto& [heading, block] : source_) {
        if (!reader_.was_read(heading))
            complain(block.origin, "nothing uses this table");
        if (heading.starts_with("registry "))
            continue;
        for (const Statement& statement : block.statements)
            for (const std::string& subject : statement.subjects)
                if (std::isupper(static_cast<unsigned char>(subject[0])) &&
                    !positions_in_use_.contains(subject))
                    complain(statement.origin, "no keyboard has a key " + subject);
    }
}

Catalogue Assembler::run()
{
    if (const Block* registry = reader_.open("registry all-kbds", "all-kbds"))
        for (const Statement& statement : registry->statements)
            add_keyboard(statement);
    check_keymaps();
    if (problems_.empty())
        check_leftovers();

    // A fault in a shared table was met once for every keyboard that uses it.
    std::ranges::sort(problems_);
    problems_.erase(std::unique(problems_.begin(), problems_.end()), problems_.end());
    return catalogue_;
}

} // namespace

Catalogue assemble(const Source& source, Problems& problems)
{
    return Assembler(source, problems).run();
}

} // namespace tecladix::compiler
