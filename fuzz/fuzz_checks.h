#pragma once

#include <engine/errors.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

// What the fuzz targets check beside the sanitizers.
namespace fuzz_support {

// Stops the run when something that must always hold does not; libFuzzer keeps the input.
inline void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", what);
        std::abort();
    }
}

// How a reading or a calculation ended: nothing raised, or one of the engine's error classes.
struct Outcome
{
    std::optional<engine::ErrorClass> error;
    std::string message;
    bool succeeded() const { return !error; }
    bool operator==(const Outcome &) const = default;
};

// Runs `action`. Only the engine's errors may escape it, and a conversion error only labelled with
// its entry box: the window translates the words around the box's name, which an error raised
// outside ReadMeasurement's labelling would not carry, whatever its message says. The message,
// which names the box, is left to the caller, who knows the box.
template <typename Action> Outcome outcomeOf(Action &&action)
{
    try {
        action();
        return {};
    } catch (const engine::EConvertError &error) {
        require(!error.boxName().empty(), "a conversion error names its entry box");
        return { error.errorClass(), error.message() };
    } catch (const engine::Exception &error) {
        return { error.errorClass(), error.message() };
    } catch (...) {
        require(false, "an error of another kind escaped");
    }
    return {};
}

// The first byte of an input picks the decimal separator: ',' (and half of all bytes) gives ',',
// '.' (and the other half) gives '.'.
inline char separatorFrom(unsigned char byte) { return (byte & 2) != 0 ? '.' : ','; }

} // namespace fuzz_support
