#pragma once

#include "shared_namespace.h"

#include <string_view>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// The four units a length is typed in; each has an entry box and a rounded-up box.
enum class Unit { Yards, Inches, Metres, Centimetres };

// One thing for each of the eight boxes of the converter window, each under its box's name, so
// that the compiler checks what goes where: the boxes themselves (ConverterBoxes), their texts
// (writeResultTexts), their names (BoxNames). Filled with designated initializers:
//   EachBox<int> { .FromYards = 1, .FromInches = 2, ..., .Roundedcm = 8 }
template <typename T> struct EachBox
{
    T FromYards;
    T FromInches;
    T FromMetres;
    T FromCentimetres;
    T RoundedYards;
    T RoundedInches;
    T RoundedMetres;
    T Roundedcm;

    // The entry box of `unit` ("FromMetres" for Unit::Metres) and its rounded-up box
    // ("RoundedMetres").
    constexpr auto &entry(Unit unit) { return boxIn(*this, unit, false); }
    constexpr auto &entry(Unit unit) const { return boxIn(*this, unit, false); }
    constexpr auto &rounded(Unit unit) { return boxIn(*this, unit, true); }
    constexpr auto &rounded(Unit unit) const { return boxIn(*this, unit, true); }

    // Calls `f` on each of the eight, in the order of the form: the entry boxes, then the
    // rounded-up ones.
    template <typename F> constexpr void forEach(F &&f) const
    {
        for (const Unit unit : { Unit::Yards, Unit::Inches, Unit::Metres, Unit::Centimetres })
            f(entry(unit));
        for (const Unit unit : { Unit::Yards, Unit::Inches, Unit::Metres, Unit::Centimetres })
            f(rounded(unit));
    }

private:
    template <typename Boxes> static constexpr auto &boxIn(Boxes &boxes, Unit unit, bool rounded)
    {
        switch (unit) {
        case Unit::Yards:
            return rounded ? boxes.RoundedYards : boxes.FromYards;
        case Unit::Inches:
            return rounded ? boxes.RoundedInches : boxes.FromInches;
        case Unit::Metres:
            return rounded ? boxes.RoundedMetres : boxes.FromMetres;
        case Unit::Centimetres:
            break;
        }
        return rounded ? boxes.Roundedcm : boxes.FromCentimetres;
    }
};

// The component names of the eight boxes: the window's form gives its controls these names, and
// every message about a box names it so ("Error in FromYards box").
inline constexpr EachBox<std::string_view> BoxNames {
    .FromYards = "FromYards",
    .FromInches = "FromInches",
    .FromMetres = "FromMetres",
    .FromCentimetres = "FromCentimetres",
    .RoundedYards = "RoundedYards",
    .RoundedInches = "RoundedInches",
    .RoundedMetres = "RoundedMetres",
    .Roundedcm = "Roundedcm",
};

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
