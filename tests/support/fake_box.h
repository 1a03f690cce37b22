#pragma once

#include <engine/box.h>
#include <engine/box_names.h>
#include <engine/converter.h>

#include <algorithm>
#include <array>
#include <string>

namespace testing_support {

class FakeWindow;

// A box that behaves as the converter window's boxes do: equal texts change nothing, a new text
// puts the caret at the start, focus moves between the boxes of one FakeWindow. It counts every
// change so tests can show that nothing was touched.
class FakeBox : public engine::Box
{
public:
    FakeBox(FakeWindow &window, std::string_view name)
        : window(window)
        , boxName(name)
    {
    }

    std::string text() const override { return content; }
    void setText(std::string_view newText) override
    {
        if (content == newText)
            return;
        content = newText;
        caret = 0;
        anchor = 0;
        ++textChanges;
    }
    int selectionStart() const override { return std::min(anchor, caret); }
    void placeCaret(int position) override
    {
        caret = anchor = std::clamp(position, 0, static_cast<int>(content.size()));
    }
    void selectAll() override
    {
        anchor = 0;
        caret = static_cast<int>(content.size());
    }
    void giveFocus() override;
    std::string name() const override { return boxName; }

    bool hasFocus() const;
    int cursor() const { return caret; }
    bool hasSelection() const { return anchor != caret; }
    // What the user did: type a text leaving the caret at its end.
    void type(std::string_view typed)
    {
        content = typed;
        caret = anchor = static_cast<int>(content.size());
    }

    int textChanges = 0;

private:
    FakeWindow &window;
    std::string boxName;
    std::string content;
    int caret = 0;
    int anchor = 0;
};

// The eight boxes of the converter window, with the keyboard focus in one of them.
class FakeWindow
{
public:
    FakeBox FromYards { *this, engine::BoxNames.FromYards };
    FakeBox FromInches { *this, engine::BoxNames.FromInches };
    FakeBox FromMetres { *this, engine::BoxNames.FromMetres };
    FakeBox FromCentimetres { *this, engine::BoxNames.FromCentimetres };
    FakeBox RoundedYards { *this, engine::BoxNames.RoundedYards };
    FakeBox RoundedInches { *this, engine::BoxNames.RoundedInches };
    FakeBox RoundedMetres { *this, engine::BoxNames.RoundedMetres };
    FakeBox Roundedcm { *this, engine::BoxNames.Roundedcm };

    FakeBox *focused = nullptr;
    int focusMoves = 0;

    FakeBox *all[8] = { &FromYards, &FromInches, &FromMetres, &FromCentimetres, &RoundedYards,
        &RoundedInches, &RoundedMetres, &Roundedcm };

    // The eight texts, in the order of `all`.
    std::array<std::string, 8> texts() const
    {
        std::array<std::string, 8> result;
        for (std::size_t i = 0; i < 8; ++i)
            result[i] = all[i]->text();
        return result;
    }

    // Where `box` stands in `all`.
    std::size_t indexOf(const FakeBox &box) const
    {
        return static_cast<std::size_t>(std::find(std::begin(all), std::end(all), &box) - all);
    }
};

// The converter differs with the backend of Extended: in that backend's namespace, so that a
// program comparing the backends has one FakeConverter for each.
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// A converter over a fresh set of fake boxes, as the engine tests, the fuzzers, the benchmarks and
// the monkey test's fresh calculations use it.
struct FakeConverter
{
    FakeWindow window;
    engine::Converter converter { {
        .FromYards = window.FromYards,
        .FromInches = window.FromInches,
        .FromMetres = window.FromMetres,
        .FromCentimetres = window.FromCentimetres,
        .RoundedYards = window.RoundedYards,
        .RoundedInches = window.RoundedInches,
        .RoundedMetres = window.RoundedMetres,
        .Roundedcm = window.Roundedcm,
    } };

    // What the user does: type into a box (caret at the end), then press Enter there.
    void enter(FakeBox &box, std::string_view text)
    {
        box.type(text);
        window.focused = &box;
        converter.recordEntry(box);
        converter.Calculate();
    }
};

PELLOWIND_BACKEND_NAMESPACE_END

inline void FakeBox::giveFocus()
{
    if (window.focused == this)
        return;
    window.focused = this;
    ++window.focusMoves;
    selectAll();
}

inline bool FakeBox::hasFocus() const { return window.focused == this; }

} // namespace testing_support
