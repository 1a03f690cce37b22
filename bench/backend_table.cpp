/*
 * Prints the usual console report and, after it, a table comparing the CPU time of two backends
 * for each input. ReportRuns picks the time that counts for a benchmark and keeps it in rows,
 * which lasts between calls because the backends may be reported separately; Finalize then writes
 * the rows.
 */
#include "backend_table.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace bench {

namespace {

    constexpr std::string_view Family = "BM_Calculate<";

    // "BM_Calculate<mpfr>" -> "mpfr"; empty for any other benchmark.
    std::string backendOf(const std::string &function)
    {
        // Family ends in '<', so a name that passes both tests is longer than it and the length
        // computed below cannot wrap.
        if (!function.starts_with(Family) || !function.ends_with('>'))
            return {};
        return function.substr(Family.size(), function.size() - Family.size() - 1);
    }

    std::string formatted(const char *format, double value)
    {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }

} // namespace

void BackendTable::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        const std::string backend = backendOf(run.run_name.function_name);
        const bool repeated = run.repetitions > 1;
        // With repetitions only the median aggregate counts; without them the single run does.
        const bool wanted = run.run_type == Run::RT_Aggregate
            ? repeated && run.aggregate_name == "median"
            : !repeated;
        if (backend.empty() || !wanted || run.error_occurred)
            continue;
        const std::string syntax = run.report_label.empty() ? run.run_name.args : run.report_label;
        auto row = std::ranges::find(rows, syntax, &Row::syntax);
        if (row == rows.end())
            row = rows.insert(rows.end(), Row { syntax, {} });
        // The adjusted time is per iteration in the run's own unit. 2 us becomes 2 / 1e6 seconds
        // and is stored as 2000 ns, so runs in different units can be compared.
        const double seconds =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        row->nanoseconds[backend] = seconds * 1e9;
    }
}

void BackendTable::Finalize()
{
    ConsoleReporter::Finalize();
    if (rows.empty())
        return;
    std::ostream &out = GetOutputStream();
    out << "\nBM_Calculate, CPU time per calculation:\n"
        << "input                native      mpfr  mpfr/native\n";
    for (const Row &row : rows) {
        const auto native = row.nanoseconds.find("native");
        const auto mpfr = row.nanoseconds.find("mpfr");
        const auto time = [&](auto found) {
            return found == row.nanoseconds.end() ? std::string("-")
                                                  : formatted("%.0f ns", found->second);
        };
        std::string ratio = "-";
        // Both times are needed: native 50 ns and mpfr 400 ns give "8.00", while one alone leaves
        // the dash.
        if (native != row.nanoseconds.end() && mpfr != row.nanoseconds.end())
            ratio = formatted("%.2f", mpfr->second / native->second);
        char line[96];
        std::snprintf(line, sizeof line, "%-16s %10s %10s %12s\n", row.syntax.c_str(),
            time(native).c_str(), time(mpfr).c_str(), ratio.c_str());
        out << line;
    }
}

} // namespace bench
