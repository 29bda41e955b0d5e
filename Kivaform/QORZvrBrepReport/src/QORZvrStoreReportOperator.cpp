// The host's store-report operator with this library's naming rules: each operand named by the naming helper,
// its key turned into the face key of its role.

#include "Kivaform/QORZvrBrepReport/QORZvrStoreReportOperator.h"

#include <memory>
#include <new>

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORIGnAssociatedObject.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingHelper.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingStructure.h"

namespace {

constexpr QORTrail trail{"QORZvrStoreReportOperator::CreateNamingStructure"};

/// The face key of an operand's role: 1 none, 2 top, 3 bottom, 4 extruded from; others have no key.
QORUnicodeString FaceKeyOf(int key) {
  switch (key) {
    case 1:
      return MfKeyNone;
    case 2:
      return MfKeyTop;
    case 3:
      return MfKeyBottom;
    case 4:
      return MfKeyExtrudedFrom;
    default:
      return QORUnicodeString();
  }
}

}  // namespace

HRESULT QORZvrStoreReportOperator::CreateNamingStructure(QORGNOperand* operand,
                                                         std::unique_ptr<QORReportNamingStructure>& structure,
                                                         int& keyUsed) {
  if (!operand) return trail.Fail(100);
  QORBaseUnknown_var object;
  if (FAILED(operand->GetAssociatedObject(object)) || !object) return trail.Fail(200);
  int key = 0;
  if (FAILED(operand->GetKey(key)) || key == 0) return trail.Fail(300);
  QORBrpGraph* graph = nullptr;
  if (FAILED(GetGraph(graph)) || !graph) return trail.Fail(400);
  QORSoftwareConfiguration* configuration = nullptr;
  if (FAILED(GetConfiguration(configuration)) || !configuration) return trail.Fail(500);
  QORRZLJournalList* journal = nullptr;
  if (FAILED(GetJournal(journal)) || !journal) return trail.Fail(600);
  QORBaseUnknown_var owner;
  if (FAILED(GetGnAssociatedObject(owner)) || !owner) return trail.Fail(700);

  // An operand made earlier in the same construction log is a log node, named by the scope stored for it.
  if (!As<QORISpecObject>(object))
    if (QORBrpScope* logged = graph->FindScope(As<QORIGnAssociatedObject>(object))) {
      structure = std::make_unique<QORMfReportNamingStructure>(logged, owner);
      keyUsed = 0;
      return S_OK;
    }
  std::unique_ptr<QORMfReportNamingHelper> builder(new (std::nothrow) QORMfReportNamingHelper(owner));
  if (!builder) return trail.Fail(800);
  structure = builder->CreateNamingStructure(configuration, graph, object, FaceKeyOf(key), {}, {}, journal, keyUsed);
  if (!structure) return trail.Fail(900);
  return S_OK;
}
