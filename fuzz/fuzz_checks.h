#pragma once

#include <engine/errors.h>

#include <cstdio>
#include <cstdlib>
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

// How a reading or a calculation ended.
enum class Ending { Success, ConvertError, ZeroDivide, InvalidOp, Overflow, IntOverflow };

struct Outcome
{
    Ending ending;
    std::string message;
    bool operator==(const Outcome &) const = default;
};

// Runs `action`. Only the program's five error classes may escape it, the four platform errors
// each with its own message; anything else stops the run. A conversion error's message is left
// to the caller, who knows the box.
template <typename Action> Outcome outcomeOf(Action &&action)
{
    try {
        action();
        return { Ending::Success, {} };
    } catch (const engine::EConvertError &error) {
        return { Ending::ConvertError, error.message() };
    } catch (const engine::EZeroDivide &error) {
        require(error.message() == "Floating point division by zero", "EZeroDivide message");
        return { Ending::ZeroDivide, error.message() };
    } catch (const engine::EInvalidOp &error) {
        require(error.message() == "Invalid floating point operation", "EInvalidOp message");
        return { Ending::InvalidOp, error.message() };
    } catch (const engine::EOverflow &error) {
        require(error.message() == "Floating point overflow", "EOverflow message");
        return { Ending::Overflow, error.message() };
    } catch (const engine::EIntOverflow &error) {
        require(error.message() == "Integer overflow", "EIntOverflow message");
        return { Ending::IntOverflow, error.message() };
    } catch (...) {
        require(false, "an error of another kind escaped");
    }
    return {};
}

// The first byte of an input picks the decimal separator: ',' (and half of all bytes) gives ',',
// '.' (and the other half) gives '.'.
inline char separatorFrom(unsigned char byte) { return (byte & 2) != 0 ? '.' : ','; }

} // namespace fuzz_support
