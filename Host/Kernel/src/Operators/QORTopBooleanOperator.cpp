// The boolean operator: union, difference and intersection of two bodies, with their journal.

#include "Host/Kernel/QORTopBooleanOperator.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <TopExp_Explorer.hxx>

#include <memory>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelHistory.h"

namespace {

const char* BooleanTypeName(QORBooleanType type) {
  switch (type) {
    case QORBooleanType::Union:
      return "union";
    case QORBooleanType::Difference:
      return "difference";
    case QORBooleanType::Intersection:
      return "intersection";
  }
  return "boolean operation";
}

std::unique_ptr<BRepAlgoAPI_BooleanOperation> MakerOf(QORBooleanType type) {
  switch (type) {
    case QORBooleanType::Union:
      return std::make_unique<BRepAlgoAPI_Fuse>();
    case QORBooleanType::Difference:
      return std::make_unique<BRepAlgoAPI_Cut>();
    case QORBooleanType::Intersection:
      return std::make_unique<BRepAlgoAPI_Common>();
  }
  return {};
}

}  // namespace

QORTopBooleanOperator::QORTopBooleanOperator(QORGeoFactory* factory, QORTopData* topData, QORBooleanType type,
                                             QORBody* first, QORBody* second)
    : QORTopOperator(factory, topData), type_(type), first_(first), second_(second) {}

QORBody_var QORTopBooleanOperator::Compute() {
  const QORUnicodeString name(BooleanTypeName(type_));
  if (!first_ || !second_) QORThrowKernelError(__FILE__, __LINE__, "BooleanNoOperand", {name});
  auto maker = MakerOf(type_);
  TopTools_ListOfShape arguments, tools;
  arguments.Append(QORKernelAccess::DataOf(first_.Get()).shape);
  tools.Append(QORKernelAccess::DataOf(second_.Get()).shape);
  maker->SetArguments(arguments);
  maker->SetTools(tools);
  // Operands stay as they are, and what the operation does not touch is shared with the result.
  maker->SetNonDestructive(true);
  maker->SetRunParallel(false);
  {
    const QORKernelClock::Part own(QORKernelClock::Work::Own);
    maker->Build();
  }
  if (!maker->IsDone() || maker->HasErrors()) QORThrowKernelError(__FILE__, __LINE__, "BooleanFailed", {name});
  const TopoDS_Shape& shape = maker->Shape();
  if (shape.IsNull() || (!TopExp_Explorer(shape, TopAbs_FACE).More() && !TopExp_Explorer(shape, TopAbs_EDGE).More()))
    QORThrowKernelError(__FILE__, __LINE__, "BooleanEmptyResult", {name});
  QORHistory history;
  history.modified = [&](const TopoDS_Shape& input) { return maker->Modified(input); };
  history.generated = [&](const TopoDS_Shape& input) { return maker->Generated(input); };
  // Wrapping the result, mapping its history and freeing the operation's working data follow one another.
  QORKernelClock::Part part(QORKernelClock::Work::Wrap);
  // The result keeps most of the first operand's cells, the tool's few.
  QORBody_var body = QORKernelAccess::BodyOf(factory_.Get(), shape, first_.Get());
  part.Then(QORKernelClock::Work::History);
  QORReportHistoryOfOperands(topData_ ? topData_->GetJournal() : nullptr, {first_.Get(), second_.Get()}, body.Get(),
                             history);
  // Freeing the operation's working data is the kernel's own work too, as it is for any caller of it.
  part.Then(QORKernelClock::Work::Own);
  maker.reset();
  return body;
}

std::unique_ptr<QORTopBooleanOperator> QORPGMCreateTopBoolean(QORGeoFactory* factory, QORTopData* topData,
                                                              QORBooleanType type, QORBody* first, QORBody* second) {
  return std::make_unique<QORTopBooleanOperator>(factory, topData, type, first, second);
}
