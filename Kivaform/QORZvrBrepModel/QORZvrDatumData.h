#pragma once
// The working record of one datumification: the target's report bloc, the configuration, the body that
// holds the chosen domains of the source, the datumiser, the datum body it gives and the journal from the
// source's cells to the datum's. Whatever is still held when the record goes is cleaned up: the bloc is
// closed and the work and datum bodies leave their factory, so a failed datumification leaves nothing.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORBodyDatumiser.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Modeler/Naming/QORIMfProcReport.h"

struct QORZvrDatumData {
  QORZvrDatumData() = default;
  QORZvrDatumData(const QORZvrDatumData&) = delete;
  QORZvrDatumData& operator=(const QORZvrDatumData&) = delete;
  ~QORZvrDatumData();

  QORIMfProcReport_var report;
  QORSoftwareConfiguration_var configuration;
  QORBody_var workBody;
  /// Whether the work body leaves its factory at the end.
  short removeWorkBody = 1;
  std::unique_ptr<QORTopData> topData;
  std::unique_ptr<QORBodyDatumiser> datumiser;
  QORBody_var resultBody;
  std::unique_ptr<QORRZLJournalList> journal;
};
