// The body checker: runs the kernel's shape analysis on a body and counts the anomalies and faults it finds.

#include "Host/Kernel/QORBodyChecker.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"

namespace {

int CountFaults(const BRepCheck_ListOfStatus& statuses) {
  int faults = 0;
  for (const BRepCheck_Status status : statuses)
    if (status != BRepCheck_NoError) ++faults;
  return faults;
}

/// The faults of one sub-shape: its own, then those it has in each shape that holds it.
int CountFaults(const Handle(BRepCheck_Result) & result) {
  if (result.IsNull()) return 0;
  int faults = CountFaults(result->Status());
  for (result->InitContextIterator(); result->MoreShapeInContext(); result->NextShapeInContext())
    faults += CountFaults(result->StatusOnShape());
  return faults;
}

int CountFaults(const TopoDS_Shape& shape) {
  if (shape.IsNull()) return 0;
  const BRepCheck_Analyzer analyzer(shape);
  TopTools_IndexedMapOfShape parts;
  TopExp::MapShapes(shape, parts);
  int faults = 0;
  for (int index = 1; index <= parts.Extent(); ++index) faults += CountFaults(analyzer.Result(parts(index)));
  return faults;
}

}  // namespace

int QORBodyChecker::CountAnomalies(const QORBody& body) {
  return QORKernelGuard([&] { return CountFaults(QORKernelAccess::DataOf(&body).shape); });
}
