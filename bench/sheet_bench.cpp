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

    // Each filter on 3 × 4, then sheets of any size.
    std::vector<std::pair<std::string, SheetSettings>> sheets{{"no filter", {}}};
    for (const char* name : {"degenerate-start", "regular-start", "method-optimal", "method-not-optimal",
                             "unique-optimum", "several-optima", "min-steps=3", "max-steps=1"})
        sheets.push_back({name, {}});
    for (auto& [name, settings] : sheets)
        if (const std::optional<Filter> filter = ParseFilter(name)) settings.filters = {*filter};
    sheets.push_back({"4x5 vogel unbalanced closed=1", {}});
    sheets.back().second.general = GeneralShape{4, 5, StartMethod::Vogel, true, 1};
    sheets.push_back({"6x8 least-cost", {}});
    sheets.back().second.general = GeneralShape{6, 8, StartMethod::LeastCost, false, 0};
    for (auto& [name, settings] : sheets) {
        settings.count = 30;
        std::vector<double> variants, pdf, total;
        for (int k = 0; k < runs; ++k) {
            const Times times = Time(settings);
            variants.push_back(times.variants);
            pdf.push_back(times.pdf);
            total.push_back(times.variants + times.pdf);
        }
        std::printf("%s: variants_ms %.1f, pdf_ms %.1f, total_ms %.1f\n", name.c_str(), Median(variants), Median(pdf),
                    Median(total));
    }
    return 0;
}
