#pragma once

#include <picture/worksheet.h>

#include <atomic>
#include <string>
#include <vector>

namespace pdf {

// The pages as one PDF document, through cairo, with DejaVu Sans for every text (fontconfig's
// sans where it is missing): the bytes, or why it failed in `error`. A stop, looked for between
// pages, ends it with nothing and no error.
std::string worksheetPdf(const std::vector<picture::SheetPage>& pages, const std::string& title,
                         std::string& error, const std::atomic<bool>* stop = nullptr);

} // namespace pdf
