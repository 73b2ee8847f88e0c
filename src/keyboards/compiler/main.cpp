// table_compiler OUTPUT.cpp TABLES...: writes the keyboard tables as constant C++ data, or says
// why they do not add up and writes nothing.

#include "keyboards/compiler/catalogue.h"
#include "support/text.h"

#include <fstream>
#include <iostream>

namespace tecladix::compiler {
namespace {

std::string literal(std::string_view text)
{
    std::string quoted = "\"";
    for (const unsigned char c : text) {
        const bool plain = c >= ' ' && c <= '~' && c != '"' && c != '\\' && c != '?';
        quoted += format(plain ? "%c" : "\\%03o", c);
    }
    return quoted + '"';
}

std::string identifier(std::string_view table)
{
    std::string name;
    for (const char c : table)
        name += c == '-' ? '_' : c;
    return name;
}

void write_geometry(std::ostream& out, const std::string& name, const Shape& shape)
{
    Words rows;
    for (const Shape::Row& row : shape.rows) {
        const std::string keys =
            row.keys.empty() ? "{}" : format("%s_%zu", name.c_str(), rows.size());
        rows.push_back(format("{%d, %s}", row.height, keys.c_str()));
        if (row.keys.empty())
            continue;
        out << "constexpr KeyRect " << keys << "[] = {";
        for (const KeyRect& key : row.keys)
            out << format("{%d, %d}, ", key.width, key.height);
        out << "};\n";
    }
    out << "constexpr KeyRow " << name << "_rows[] = {" << join(rows, ", ") << "};\n"
        << "constexpr KeyboardGeometry " << name << " = {" << name << "_rows, "
        << format("%d, %d, %d};\n\n", shape.scale, shape.margin, shape.margin);
}

std::string initializer(const Words& legends)
{
    Words fields(3, "nullptr");
    for (std::size_t i = 0; i < legends.size(); ++i)
        fields[i] = literal(legends[i]);
    return format("{%s}", join(fields, ", ").c_str());
}

std::string initializer(std::uint8_t keycode)
{
    return std::to_string(keycode);
}

std::string initializer(const std::pair<const std::uint8_t, KeymapEntry>& mapping)
{
    Words syms;
    for (const std::uint32_t keysym : mapping.second.syms)
        syms.push_back(format("%#x", keysym));
    return format("{%d, %#x, {%s}}", mapping.first, mapping.second.modifiers,
                  join(syms, ", ").c_str());
}

std::string initializer(const CatalogueRow& row)
{
    const Words fields = {literal(row.short_name),
                          literal(row.vendor),
                          literal(row.model),
                          row.server_id.empty() ? "nullptr" : literal(row.server_id),
                          format("&%s", identifier(row.geometry).c_str()),
                          identifier(row.caps),
                          identifier(row.codes),
                          identifier(row.map)};
    return format("{%s}", join(fields, ", ").c_str());
}

template <typename Table>
void write_array(std::ostream& out, const char* type, const std::string& name, const Table& table)
{
    out << "constexpr " << type << ' ' << identifier(name) << "[] = {\n";
    for (const auto& element : table)
        out << "    " << initializer(element) << ",\n";
    out << "};\n\n";
}

void write_catalogue(std::ostream& out, const Catalogue& catalogue)
{
    out << "// Generated from src/keyboards/tables. Edit those, not this.\n"
           "#include \"keyboards/registry.h\"\n\nnamespace tecladix {\nnamespace {\n\n";
    for (const auto& [name, shape] : catalogue.geometries)
        write_geometry(out, identifier(name), shape);
    for (const auto& [name, table] : catalogue.caps)
        write_array(out, "KeyLabels", name, table);
    for (const auto& [name, table] : catalogue.codes)
        write_array(out, "std::uint8_t", name, table);
    for (const auto& [name, table] : catalogue.maps)
        write_array(out, "KeymapEntry", name, table);
    write_array(out, "KeyboardEntry", "all-kbds", catalogue.rows);
    out << "} // namespace\n\n"
           "constinit const std::span<const KeyboardEntry> keyboard_registry = all_kbds;\n\n"
           "} // namespace tecladix\n";
}

int run(const Words& arguments)
{
    if (arguments.size() < 2) {
        std::cerr << "usage: table_compiler OUTPUT.cpp TABLES...\n";
        return 2;
    }
    Source source;
    Problems problems;
    for (const std::string& path : std::span(arguments).subspan(1))
        read_source_file(path, source, problems);
    const Catalogue catalogue = assemble(source, problems);

    if (problems.empty()) {
        std::ofstream out(arguments.front());
        write_catalogue(out, catalogue);
        if (!out.flush())
            problems.push_back(arguments.front() + ": cannot be written");
    }
    for (const std::string& problem : problems)
        std::cerr << problem << '\n';
    return problems.empty() ? 0 : 1;
}

} // namespace
} // namespace tecladix::compiler

int main(int argc, char** argv)
{
    return tecladix::compiler::run({argv + 1, argv + argc});
}
