#pragma once
#include <QByteArray>
#include <QImage>
#include <QPagedPaintDevice>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "core/ReportPages.h"

namespace varmex {

// The texts typed into a report's entry fields, in field order (missing ones are empty).
using EntryTexts = std::vector<std::string>;
// Told before each page is made; returns false to stop.
using PageProgress = std::function<bool(int page, int pages)>;

constexpr int kJpegQuality = 90;

// The picture of output page `page` at its picture size, with the entry fields' texts on it.
QImage pagePicture(const ReportDocument& report, size_t page, const EntryTexts& texts);
// A picture as JPEG at quality 90.
QByteArray jpegBytes(const QImage& picture);

// Writes output page i to names[i] as JPEG, each file whole or not at all. Stops at the first file that
// cannot be written and says which and why in `error`; files already written stay.
bool saveReportPictures(const ReportDocument& report, const std::vector<std::string>& names, const EntryTexts& texts,
                        std::string& error, const PageProgress& progress = {});

// Paints every output page on its own page of `device` (a printer or a PDF writer), stretched over the whole
// page, with the entry fields' texts. False when `progress` stopped it or the device could not be painted on.
bool printReport(QPagedPaintDevice& device, const ReportDocument& report, const EntryTexts& texts,
                 const PageProgress& progress = {});
// All pages in one A4 PDF at print resolution, written whole or not at all.
bool saveReportPdf(const ReportDocument& report, const std::string& path, const EntryTexts& texts, std::string& error,
                   const PageProgress& progress = {});

}  // namespace varmex
