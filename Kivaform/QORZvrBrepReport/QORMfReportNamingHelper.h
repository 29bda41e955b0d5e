#pragma once
// Turns an operand of a procedural report and its key into the naming structure the host's report library
// takes: the scope (or geometry) the operand comes from, the feature it belongs to and its keyed elements.

#include <memory>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORString.h"

class QORMfReportNamingStructure;
class QORRZLJournalList;
class QORSoftwareConfiguration;

/// Operand kinds of a procedural report.
enum MfReportNamingStructureType : int {
  MfNamingCell = 0,
  MfNamingWireframe = 1,
  MfNamingBRepWithPermanentBody = 2,
  MfNamingRAccess = 3,
  MfNamingFAccess = 4,
  MfNamingCapFace = 5,
  MfNamingMechanicalTool = 6,
  MfNamingShapeFeatureBody = 7,
  MfNamingFeature = 9,
  MfNamingNoStructure = 11,
  MfNamingLog = 12
};

class QORMfReportNamingHelper {
 public:
  explicit QORMfReportNamingHelper(const QORBaseUnknown_var& owner) : owner_(owner) {}
  virtual ~QORMfReportNamingHelper() { owner_ = {}; }

  static MfReportNamingStructureType GetNamingStructureType(const QORBaseUnknown_var& operand,
                                                            const QORUnicodeString& key);

  /// A new structure for `operand`, or null for an operand that names nothing. `keyUsed` tells whether the
  /// structure uses its key.
  std::unique_ptr<QORMfReportNamingStructure> CreateNamingStructure(
      QORSoftwareConfiguration* config, QORBrpGraph* graph, const QORBaseUnknown_var& operand,
      const QORUnicodeString& key, const QORBaseUnknown_var& fallback, const QORBaseUnknown_var& booleanFeature,
      QORRZLJournalList* journal, int& keyUsed);

 private:
  QORBaseUnknown_var owner_;
};
