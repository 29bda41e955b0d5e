#pragma once
// The live modeler's algorithm-configuration services: the context (configuration, journal, top data) that a
// kernel operator runs in. The top data owns neither the configuration nor the journal; the caller owns all
// three, and DeleteTopData ends them in the order a top data needs.

#include <memory>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORRZLJournalList;
class QORTopData;

class QORZvlAlgoConfigServices {
 public:
  QORZvlAlgoConfigServices() = delete;

  /// A top data on the configuration and the journal; a null journal is first made on the configuration
  /// (without parent) and handed back. E_INVALIDARG without configuration, the top data then null.
  static HRESULT CreateTopData(QORSoftwareConfiguration* configuration, std::unique_ptr<QORRZLJournalList>& journal,
                               std::unique_ptr<QORTopData>& topData);
  /// A configuration of the running software, its journal and a top data on both. E_FAIL when the top data
  /// cannot be made.
  static HRESULT CreateTopDataWithCurrentConfiguration(QORSoftwareConfiguration_var& configuration,
                                                       std::unique_ptr<QORRZLJournalList>& journal,
                                                       std::unique_ptr<QORTopData>& topData);
  /// Ends the top data, then the caller's hold on the configuration, then the journal, each when present, and
  /// empties the three. A caller that does not own the configuration passes an empty one.
  static HRESULT DeleteTopData(QORSoftwareConfiguration_var& configuration, std::unique_ptr<QORRZLJournalList>& journal,
                               std::unique_ptr<QORTopData>& topData);
};
