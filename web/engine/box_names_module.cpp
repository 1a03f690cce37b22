// Writes the page's module of the box and unit names, made from the engine's own at build time so
// that the page, its worker and its tests name the boxes as the window and the engine do:
//   box_names_module box-names.js
// The unit of an entry box is its name after "From" ("FromMetres" is the box of "Metres").

#include "engine/box_names.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view entryPrefix = "From";

constexpr bool entryNamesCarryTheirUnit()
{
    bool all = true;
    for (const engine::Unit unit : { engine::Unit::Yards, engine::Unit::Inches,
             engine::Unit::Metres, engine::Unit::Centimetres })
        all = all && engine::BoxNames.entry(unit).starts_with(entryPrefix)
            && engine::BoxNames.entry(unit).size() > entryPrefix.size();
    return all;
}
static_assert(entryNamesCarryTheirUnit(), "an entry box's name is From and its unit");

std::string list(const std::vector<std::string_view> &names)
{
    std::string text = "[";
    for (const std::string_view name : names) {
        if (text.size() > 1)
            text += ", ";
        // The names are plain ASCII words: quoted as they are.
        text += '\'';
        text += name;
        text += '\'';
    }
    return text + "]";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: box_names_module FILE\n");
        return 2;
    }
    std::vector<std::string_view> units, entries, rounded;
    for (const engine::Unit unit : { engine::Unit::Yards, engine::Unit::Inches,
             engine::Unit::Metres, engine::Unit::Centimetres }) {
        entries.push_back(engine::BoxNames.entry(unit));
        units.push_back(engine::BoxNames.entry(unit).substr(entryPrefix.size()));
        rounded.push_back(engine::BoxNames.rounded(unit));
    }
    std::string module =
        "// Made at build time from the engine's names of the boxes; not kept in git.\n";
    module += "// The units in the order of the engine's Unit, which numbers them in its calls.\n";
    module += "export const UNITS = " + list(units) + ";\n";
    module += "// The entry boxes and the rounded-up boxes, each in the order of UNITS.\n";
    module += "export const ENTRY_BOXES = " + list(entries) + ";\n";
    module += "export const ROUNDED_BOXES = " + list(rounded) + ";\n";
    std::FILE *file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(module.data(), 1, module.size(), file) != module.size()
        || std::fclose(file) != 0) {
        std::fprintf(stderr, "box_names_module: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
