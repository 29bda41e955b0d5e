// The fillet and chamfer operators on edges of a solid body.

#include "Host/Kernel/QORTopFilletOperator.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelHistory.h"

namespace {

/// Whether a dressing's result is sound: every face that it made or changed passes the kernel's analysis
/// (its wires, edges and vertices against its surface), and every shell is closed and consistently
/// oriented. A face it shares with the body it was given is that body's, unchanged, and is not analysed
/// again: on a body of many faces that analysis would cost several times the dressing itself.
bool SoundWhereChanged(const TopoDS_Shape& body, const TopoDS_Shape& result) {
  TopTools_IndexedMapOfShape before;
  TopExp::MapShapes(body, TopAbs_FACE, before);
  for (TopExp_Explorer face(result, TopAbs_FACE); face.More(); face.Next())
    if (!before.Contains(face.Current()) && !BRepCheck_Analyzer(face.Current()).IsValid()) return false;
  bool shelled = false;
  for (TopExp_Explorer shell(result, TopAbs_SHELL); shell.More(); shell.Next()) {
    BRepCheck_Shell check(TopoDS::Shell(shell.Current()));
    if (check.Closed() != BRepCheck_NoError || check.Orientation() != BRepCheck_NoError) return false;
    shelled = true;
  }
  return shelled;
}

}  // namespace

QORTopFilletOperator::QORTopFilletOperator(QORGeoFactory* factory, QORTopData* topData, Kind kind, QORBody* body,
                                           const QORListPtrQOREdge& edges, double size)
    : QORTopOperator(factory, topData), kind_(kind), body_(body), size_(size) {
  for (QOREdge* edge : edges) edges_.Append(QOREdge_var(edge));
}

QORBody_var QORTopFilletOperator::Compute() {
  const char* tooLarge = kind_ == Kind::Fillet ? "FilletTooLarge" : "ChamferTooLarge";
  if (!body_ || body_->GetNbCells(3) == 0) QORThrowKernelError(__FILE__, __LINE__, "FilletNotSolid");
  if (edges_.IsEmpty()) QORThrowKernelError(__FILE__, __LINE__, "FilletNoEdge");
  if (size_ <= factory_->GetTolerance().GetResolution())
    QORThrowKernelError(__FILE__, __LINE__, "FilletSizeNotPositive");
  for (const auto& edge : edges_)
    if (!edge || !body_->ContainsCell(edge.Get())) QORThrowKernelError(__FILE__, __LINE__, "FilletEdgeNotInBody");

  const TopoDS_Shape& shape = QORKernelAccess::DataOf(body_.Get()).shape;
  std::unique_ptr<BRepFilletAPI_LocalOperation> maker;
  if (kind_ == Kind::Fillet) {
    auto fillet = std::make_unique<BRepFilletAPI_MakeFillet>(shape);
    for (const auto& edge : edges_) fillet->Add(size_, TopoDS::Edge(QORKernelAccess::ShapeOf(edge.Get())));
    maker = std::move(fillet);
  } else {
    auto chamfer = std::make_unique<BRepFilletAPI_MakeChamfer>(shape);
    for (const auto& edge : edges_) chamfer->Add(size_, TopoDS::Edge(QORKernelAccess::ShapeOf(edge.Get())));
    maker = std::move(chamfer);
  }
  // A radius that does not fit fails inside the computation, as a status or as an exception.
  try {
    const QORKernelClock::Part own(QORKernelClock::Work::Own);
    maker->Build();
  } catch (const Standard_Failure&) {
    QORThrowKernelError(__FILE__, __LINE__, tooLarge);
  }
  if (!maker->IsDone() || maker->Shape().IsNull() || !SoundWhereChanged(shape, maker->Shape()))
    QORThrowKernelError(__FILE__, __LINE__, tooLarge);
  QORBody_var result = QORKernelAccess::BodyOf(factory_.Get(), maker->Shape());
  QORHistory history;
  history.modified = [&](const TopoDS_Shape& input) { return maker->Modified(input); };
  history.generated = [&](const TopoDS_Shape& input) { return maker->Generated(input); };
  QORReportHistory(topData_ ? topData_->GetJournal() : nullptr, QORInputsOf({body_.Get()}), result.Get(), history);
  // Freeing the operation's working data is the kernel's own work too, as it is for any caller of it.
  const QORKernelClock::Part own(QORKernelClock::Work::Own);
  maker.reset();
  return result;
}

std::unique_ptr<QORTopFilletOperator> QORPGMCreateTopFillet(QORGeoFactory* factory, QORTopData* topData, QORBody* body,
                                                            const QORListPtrQOREdge& edges, double radius) {
  return std::make_unique<QORTopFilletOperator>(factory, topData, QORTopFilletOperator::Kind::Fillet, body, edges,
                                                radius);
}

std::unique_ptr<QORTopFilletOperator> QORPGMCreateTopChamfer(QORGeoFactory* factory, QORTopData* topData, QORBody* body,
                                                             const QORListPtrQOREdge& edges, double distance) {
  return std::make_unique<QORTopFilletOperator>(factory, topData, QORTopFilletOperator::Kind::Chamfer, body, edges,
                                                distance);
}
