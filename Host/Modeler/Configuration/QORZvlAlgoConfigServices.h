#pragma once
// The live modeler's algorithm-configuration services: the context (configuration, journal, top data) that a
// kernel operator runs in. The top data owns neither the configuration nor the journal; DeleteTopData ends
// all three as the caller hands them back.

#include "Host/Runtime/QORBaseUnknown.h"

class QORSoftwareConfiguration;
class QORRZLJournalList;
class QORTopData;

class QORZvlAlgoConfigServices {
 public:
  QORZvlAlgoConfigServices() = delete;

  /// A top data on the configuration and the journal; a null journal is first made on the configuration
  /// (without parent) and handed back. E_INVALIDARG without configuration, the top data then null.
  static HRESULT CreateTopData(QORSoftwareConfiguration* configuration, QORRZLJournalList*& journal,
                               QORTopData*& topData);
  /// A configuration of the running software (one reference for the caller), its journal and a top data on
  /// both. E_FAIL when the top data cannot be made.
  static HRESULT CreateTopDataWithCurrentConfiguration(QORSoftwareConfiguration*& configuration,
                                                       QORRZLJournalList*& journal, QORTopData*& topData);
  /// Deletes the top data, releases the configuration and deletes the journal, each when present, and nulls
  /// the three. A caller that does not own the configuration passes a null one.
  static HRESULT DeleteTopData(QORSoftwareConfiguration*& configuration, QORRZLJournalList*& journal,
                               QORTopData*& topData);
};
