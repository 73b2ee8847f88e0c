#include "keyboards/compiler/blocks.h"

#include "keyboards/compiler/legends.h"
#include "support/text.h"

#include <algorithm>

namespace tecladix::compiler {

const Block* BlockReader::open(const std::string& heading, const std::string& wanted_by)
{
    const auto block = source_.find(heading);
    if (block == source_.end()) {
        problems_.push_back(wanted_by + ": there is no " + heading);
        return nullptr;
    }
    read_.insert(heading);
    return &block->second;
}

template <typename Visitor>
void BlockReader::walk(const std::string& heading, const std::string& wanted_by, Visitor visit)
{
    const Block* block = open(heading, wanted_by);
    if (!block)
        return;
    if (!being_read_.insert(heading).second) {
        problems_.push_back(block->origin + ": includes itself");
        return;
    }
    std::ranges::for_each(block->statements, visit);
    being_read_.erase(heading);
}

int BlockReader::size(const std::string& text, const Statement& statement)
{
    const auto number = parse_number(text);
    if (number && *number > 0 && *number < 1000)
        return static_cast<int>(*number);
    problems_.push_back(statement.origin + ": \"" + text + "\" is not a size");
    return 1;
}

// "row 8 ESC _4 TAB:10 RTRN:11x14": an optional height, then keys and gaps.
void BlockReader::add_row(Shape& shape, const Statement& statement)
{
    std::span<const std::string> words = statement.values;
    Shape::Row row{shape.key_size, {}};
    if (!words.empty() && parse_number(words.front())) {
        row.height = size(words.front(), statement);
        words = words.subspan(1);
    }
    for (const std::string& word : words) {
        int width = shape.key_size;
        int height = row.height;
        const std::size_t colon = word.find(':');
        if (word.starts_with('_')) {
            width = size(word.substr(1), statement);
            height = 0;
        } else {
            shape.positions.push_back(word.substr(0, colon));
        }
        if (colon != std::string::npos) {
            const std::size_t times = word.find('x', colon);
            width = size(word.substr(colon + 1, times - colon - 1), statement);
            if (times != std::string::npos)
                height = size(word.substr(times + 1), statement);
        }
        row.keys.push_back({static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height)});
    }
    shape.rows.push_back(row);
}

void BlockReader::extend(Shape& shape, const std::string& name, const std::string& wanted_by)
{
    walk("geometry " + name, wanted_by, [&](const Statement& statement) {
        const auto amount = [&] { return size(join(statement.values, " "), statement); };
        if (statement.is("row")) {
            add_row(shape, statement);
        } else if (statement.is("spacer")) {
            shape.rows.push_back({amount(), {}});
        } else if (statement.is("scale")) {
            shape.scale = amount();
        } else if (statement.is("margin")) {
            shape.margin = amount();
        } else if (statement.is("key")) {
            shape.key_size = amount();
        } else if (statement.is("include")) {
            for (const std::string& included : statement.values)
                extend(shape, included, statement.origin);
        } else {
            problems_.push_back(statement.origin + ": unknown word " + statement.subjects.front());
        }
    });
}

Shape BlockReader::shape(const std::string& name, const std::string& wanted_by)
{
    Shape shape;
    extend(shape, name, wanted_by);
    return shape;
}

// "include at-set3 +8": later blocks win, and a last word "+N" is added to every keycode.
void BlockReader::include(Sheet& sheet, const std::string& kind, const Statement& statement)
{
    Words names = statement.values;
    std::optional<std::uint32_t> offset;
    if (kind == "codes" && !names.empty() && names.back().starts_with('+'))
        offset = parse_number(names.back().substr(1));
    if (offset)
        names.pop_back();

    for (const std::string& name : names) {
        const Sheet included = this->sheet(kind, name, statement.origin);
        std::ranges::copy(included.spares, std::back_inserter(sheet.spares));
        for (const auto& [position, values] : included.values) {
            const auto code = offset ? parse_number(join(values, " ")) : std::nullopt;
            sheet.values[position] = code ? Words{std::to_string(*code + *offset)} : values;
        }
    }
}

// One subject takes all the values; a range takes one each, or one for all.
void BlockReader::assign(Sheet& sheet, const Statement& statement)
{
    const Words& subjects = statement.subjects;
    const bool copies = !statement.values.empty() && statement.values.front() == "like";
    const Words values(statement.values.begin() + (copies ? 1 : 0), statement.values.end());
    const bool shared = !copies && (subjects.size() == 1 || values.size() == 1);
    if (!shared && values.size() != subjects.size()) {
        problems_.push_back(statement.origin +
                            format(": %zu values for %zu keys", values.size(), subjects.size()));
        return;
    }
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const auto keycode = parse_number(subjects[i]);
        const std::string subject = keycode ? std::to_string(*keycode) : subjects[i];
        if (!copies)
            sheet.values[subject] = shared ? values : Words{values[i]};
        else if (sheet.values.contains(values[i]))
            sheet.values[subject] = sheet.values[values[i]];
        else
            problems_.push_back(statement.origin + ": nothing is known yet of " + values[i]);
    }
}

Sheet BlockReader::sheet(const std::string& kind, const std::string& name,
                         const std::string& wanted_by)
{
    const std::string heading = kind + " " + name;
    Sheet sheet{source_.contains(heading) ? source_.at(heading).origin : "", {}, {}};
    walk(heading, wanted_by, [&](const Statement& statement) {
        if (statement.is("include")) {
            include(sheet, kind, statement);
        } else if (statement.is("spare") && kind == "map") {
            std::ranges::copy(statement.values, std::back_inserter(sheet.spares));
        } else if (statement.is("engrave") && kind == "caps") {
            for (const std::string& map : statement.values)
                for (const auto& [key, keysyms] : this->sheet("map", map, statement.origin).values)
                    if (const Words legends = engrave(keysyms); !legends.empty())
                        sheet.values[key] = legends;
        } else {
            assign(sheet, statement);
        }
    });
    return sheet;
}

} // namespace tecladix::compiler
