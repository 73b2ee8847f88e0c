// Puts geometry, caps, codes and keymap together for every row of "all-kbds", and refuses
// whatever does not add up.
#pragma once

#include "keyboards/compiler/blocks.h"

namespace tecladix::compiler {

struct CatalogueRow {
    std::string short_name, vendor, model, server_id;
    std::string geometry, caps, codes, map; // the names of its tables
};

struct Catalogue {
    std::vector<CatalogueRow> rows;
    std::map<std::string, Shape> geometries;
    std::map<std::string, std::vector<Words>> caps; // legends, encoded for the font
    std::map<std::string, std::vector<std::uint8_t>> codes;
    std::map<std::string, std::map<std::uint8_t, KeymapEntry>> maps;
};

Catalogue assemble(const Source& source, Problems& problems);

} // namespace tecladix::compiler
