// Gives one block its meaning: follows its includes and applies its statements in order.
#pragma once

#include "keyboards/compiler/source.h"
#include "keyboards/definition.h"

#include <set>

namespace tecladix::compiler {

struct Shape {
    struct Row {
        int height;
        std::vector<KeyRect> keys;
    };
    std::vector<Row> rows;
    Words positions; // the name of each key, in layout order
    int scale = 6;
    int margin = 3;
    int key_size = 7;
};

// A caps, codes or map block: what it says of each position (or, in a map, each keycode).
struct Sheet {
    std::string origin;
    std::map<std::string, Words> values;
    Words spares; // positions that a map holds although no keyboard draws them
};

class BlockReader {
public:
    BlockReader(const Source& source, Problems& problems) : source_(source), problems_(problems) {}

    // `wanted_by` is the origin to blame when there is no such block.
    Shape shape(const std::string& name, const std::string& wanted_by);
    Sheet sheet(const std::string& kind, const std::string& name, const std::string& wanted_by);
    const Block* open(const std::string& heading, const std::string& wanted_by);

    [[nodiscard]] bool was_read(const std::string& heading) const
    {
        return read_.contains(heading);
    }

private:
    template <typename Visitor>
    void walk(const std::string& heading, const std::string& wanted_by, Visitor visit);
    void extend(Shape& shape, const std::string& name, const std::string& wanted_by);
    void add_row(Shape& shape, const Statement& statement);
    void include(Sheet& sheet, const std::string& kind, const Statement& statement);
    void assign(Sheet& sheet, const Statement& statement);
    int size(const std::string& text, const Statement& statement);

    const Source& source_;
    Problems& problems_;
    std::set<std::string> read_;
    std::set<std::string> being_read_;
};

} // namespace tecladix::compiler
