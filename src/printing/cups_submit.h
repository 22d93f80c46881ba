#pragma once

#include <QString>

namespace printing {

// Hands a finished PDF to a CUPS printer as one job. libcups is loaded when first needed, so the
// program runs (and writes PDFs) on machines without it. Throws EPrinter when the job is refused.
void SubmitToCups(const QString& printerName, const QString& pdfPath, const QString& title);

}  // namespace printing
