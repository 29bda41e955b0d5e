// The build of the workbench hole: drilling a round hole into its face at the face's frame.

#include "Workbench/Features/WbHoleBuild.h"

#include <optional>

#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORTopBooleanOperator.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Naming/QORMfKeys.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbPlacement.h"
#include "Workbench/Features/WbReferenceServices.h"
#include "Workbench/Features/WbReport.h"

namespace Workbench {

QOR_REGISTER(WbHoleBuild).Kind(2).Extends(kHoleType).Answers<QORIBuild>();

namespace {
/// The frame of the face the hole is drilled into, as it lies in the body before the hole.
WbPlacement FaceFrameOf(const QORISpecObject_var& hole, const QORISpecObject_var& previous) {
  const QORISpecObject_var support = WbFeatureServices::GetObject(hole, kSupport);
  if (!support) WbFeatureServices::RaiseUpdate(hole, L" has no face.");
  QORBrpScope* scope = nullptr;
  const QORListValQORBaseUnknown_var cells = WbReferenceServices::CellsOn(support, previous, scope);
  if (cells.Size() == 0) WbFeatureServices::RaiseUpdate(hole, L": its face is gone.");
  const QORBody_var body = QORMfGNServices::GetBody(scope);
  // A face that a feature before the hole split in pieces still gives the hole its plane: every piece lies
  // on it.
  std::optional<WbPlacement> frame;
  for (const auto& cell : cells) {
    const auto piece = WbPlacement::OnFace(dynamic_cast<QORFace*>(cell.Get()), body.Get());
    if (!piece) WbFeatureServices::RaiseUpdate(hole, L": its face is not planar.");
    if (frame && !frame->SamePlane(*piece)) WbFeatureServices::RaiseUpdate(hole, L": its face is not one plane.");
    if (!frame) frame = piece;
  }
  return *frame;
}

}  // namespace

HRESULT WbHoleBuild::Build() {
  const auto hole = As<QORISpecObject>(Identity());
  const QORISpecObject_var previous = WbFeatureServices::PreviousShape(hole);
  const QORBody_var before = WbFeatureServices::ResultOf(previous);
  if (!before) WbFeatureServices::RaiseUpdate(hole, L": there is no body to drill.");
  const auto access = WbFeatureServices::Access(hole);
  const double diameter = access->GetDouble(access->GetAttrKey(kSize));
  const double depth = access->GetDouble(access->GetAttrKey(kLength));
  const QORRawColldouble position = access->GetListOfDoubles(access->GetAttrKey(kPosition));
  if (!(diameter > 0) || !(depth > 0) || position.Size() != 2)
    WbFeatureServices::RaiseUpdate(hole, L": its diameter and depth must be positive, its position a point.");
  const WbPlacement frame = FaceFrameOf(hole, previous);

  WbReport report(hole, {previous}, {MfKeyNone});
  QORTopProfile circle;
  circle.AddCircle(frame.ToSpace(position[1], position[2]), frame.Normal(), diameter / 2);
  auto disc = QORPGMCreateTopFace(report.Factory(), &report.Data(), circle);
  WbFeatureServices::Run(hole, *disc);
  const QORBody_var discBody = disc->GetResult();
  auto drill = QORPGMCreateTopPrism(report.Factory(), &report.Data(), discBody.Get(), -frame.Normal(), 0, depth);
  WbFeatureServices::Run(hole, *drill);
  const QORBody_var cylinder = drill->GetResult();
  // The sweep of the drill journals its entry cap first.
  const std::vector<QORCell*> caps = report.CapsOf();
  auto cut = QORPGMCreateTopBoolean(report.Factory(), &report.Data(), QORBooleanType::Difference, before.Get(),
                                    cylinder.Get());
  WbFeatureServices::Run(hole, *cut);
  const QORBody_var result = cut->GetResult();
  const QORUnicodeString capKeys[] = {MfKeyBottom, MfKeyTop};
  for (size_t cap = 0; cap < caps.size() && cap < 2; ++cap)
    if (result->ContainsCell(caps[cap])) report.Name(caps[cap], capKeys[cap]);
  report.Store(result);
  return S_OK;
}

}  // namespace Workbench
