#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

// One backend of Extended driving a converter over fake boxes, for the programs that run the same
// calculations through both backends and compare everything they show: the sweep here and the
// fuzz target fuzz/backends_fuzz.cpp. Nothing in this header depends on a backend; each backend's
// side is built against its own engine (session_native.cpp, session_mpfr.cpp).
namespace backends {

// One thing the user does: type a text into an entry box and start a calculation.
struct Step
{
    std::size_t box; // 0 FromYards, 1 FromInches, 2 FromMetres, 3 FromCentimetres
    std::string text;
    char separator; // the locale's decimal separator at the time
    bool byEnter; // Enter in the box, or else the Calculate button after leaving it
};

// Everything a step leaves, in texts that mean the same on every backend.
struct Shown
{
    std::array<std::string, 8> texts; // the eight boxes, in the order of FakeWindow::all
    std::string
        error; // "" or the error's class and message: "EConvertError: Error in FromYards box"
    std::string yards; // the exact values of FYards and FMetres (bitsText)
    std::string metres;
    int focused; // the box with the focus (index in FakeWindow::all), -1 for none
    int selectionStart; // and its selection
    int cursor;
    bool operator==(const Shown &) const = default;
};

// A converter that keeps its state from step to step, like the window it stands for.
class Session
{
public:
    virtual ~Session() = default;
    virtual Shown run(const Step &step) = 0;
};

std::unique_ptr<Session> nativeSession();
std::unique_ptr<Session> mpfrSession();

} // namespace backends
