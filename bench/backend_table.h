#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The console's report as usual, and after it BM_Calculate's figures for both backends side by
// side, input by input, with MPFR's time as a multiple of the native one. CPU time, since on a
// shared machine the wall time also counts the waits for a processor. With repetitions, the
// medians are compared.
class BackendTable : public benchmark::ConsoleReporter
{
public:
    // Plain text, the same on a terminal and in a file.
    BackendTable()
        : ConsoleReporter(OO_None)
    {
    }
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    struct Row
    {
        std::string syntax;
        std::map<std::string, double> nanoseconds; // by backend
    };
    std::vector<Row> rows; // in the order of their first run
};

} // namespace bench
