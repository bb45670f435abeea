// Times transport-sheet's work on 30 variants in the PDF format, with no filter
// and with each filter alone: drawing and filtering the variants with their
// solutions, then the sheet's and the key's documents and PDFs. Prints the
// median of a few runs for each, and how long the Gui module and the carried
// fonts take to start, which a run of the program pays once.
// Usage: transport-sheet-bench [runs]
#include "carried_fonts.h"
#include "document.h"
#include "sheet_documents.h"
#include "variants.h"

#include <QGuiApplication>
#include <QHashFunctions>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Times {
    double variants, pdf;
};

Times Time(const SheetSettings& settings)
{
    const Clock::time_point start = Clock::now();
    std::string error;
    const std::optional<std::vector<Variant>> variants = MakeVariants(settings, error);
    if (!variants) {
        std::fprintf(stderr, "transport-sheet-bench: %s\n", error.c_str());
        std::exit(1);
    }
    const double drawn = Milliseconds(start);
    const Clock::time_point rendering = Clock::now();
    DocumentPdf(SheetDocument(*variants, settings.seed));
    DocumentPdf(KeyDocument(*variants, {"transport-sheet"}));
    return {drawn, Milliseconds(rendering)};
}

}  // namespace

int main(int argc, char** argv)
{
    QHashSeed::setDeterministicGlobalSeed();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const Clock::time_point start = Clock::now();
    QGuiApplication application(argc, argv);
    LoadCarriedFonts();
    std::printf("startup_ms: %.1f\n", Milliseconds(start));

    std::vector<std::optional<Filter>> filters{std::nullopt};
    for (const char* name : {"degenerate-start", "regular-start", "method-optimal", "method-not-optimal",
                             "unique-optimum", "several-optima", "min-steps=3", "max-steps=1"})
        filters.push_back(ParseFilter(name));
    for (const std::optional<Filter>& filter : filters) {
        SheetSettings settings;
        settings.count = 30;
        if (filter) settings.filters = {*filter};
        std::vector<double> variants, pdf, total;
        for (int k = 0; k < runs; ++k) {
            const Times times = Time(settings);
            variants.push_back(times.variants);
            pdf.push_back(times.pdf);
            total.push_back(times.variants + times.pdf);
        }
        std::printf("%s: variants_ms %.1f, pdf_ms %.1f, total_ms %.1f\n",
                    filter ? FilterName(*filter).c_str() : "no filter", Median(variants), Median(pdf), Median(total));
    }
    return 0;
}
