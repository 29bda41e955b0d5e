#pragma once
// What the geometric utilities share: their tolerances and the topological data of one call.

#include <memory>

#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTolerance.h"
#include "Host/Kernel/QORTopData.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"

namespace QORZvrGeomTolerances {
/// The kernel's resolution: the smallest edge length that counts (L), the distance under which two
/// measures tie (T), the relative tolerance of measures and centres (E), and the smallest reference edge (A).
inline double Length() { return QORTolerance().GetResolution(); }
inline double Tie() { return QORTolerance().GetResolution(); }
inline double Relative() { return QORTolerance().GetResolution(); }
inline double ReferenceEdge() { return QORTolerance().GetResolution(); }
/// The smallest reference face area (S).
inline double ReferenceArea() { return QORTolerance().GetResolution() * QORTolerance().GetResolution(); }
}  // namespace QORZvrGeomTolerances

/// The caller's topological data, or one made on a current configuration for the call and deleted with it.
class QORZvrGeomTopData {
 public:
  explicit QORZvrGeomTopData(QORTopData* given) : given_(given) {
    if (!given) QORMfAlgoConfigServices::CreateTopDataWithCurrentConfiguration(configuration_, journal_, owned_);
  }
  ~QORZvrGeomTopData() { QORMfAlgoConfigServices::DeleteTopData(configuration_, journal_, owned_); }
  QORZvrGeomTopData(const QORZvrGeomTopData&) = delete;
  QORZvrGeomTopData& operator=(const QORZvrGeomTopData&) = delete;
  QORTopData* Get() const { return given_ ? given_ : owned_.get(); }

 private:
  QORTopData* given_;
  QORSoftwareConfiguration_var configuration_;
  std::unique_ptr<QORRZLJournalList> journal_;
  std::unique_ptr<QORTopData> owned_;
};
