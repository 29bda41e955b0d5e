// The graphic-property operator of a part whose colours live on naming nodes: a face's colour is the one its
// node shows in its context.

#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNOperator.h"

#include <memory>

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"

namespace {

constexpr QORTrail kFacesTrail{"QORZvrGPGNOperator::GetColorOnFaces"};
constexpr const char* kColorOnContextServices = "ZvrColorOnContextServices";
constexpr int kNotFound = -1;

/// The colour and opacity that the node shows in the scope, from a colour-on-context component; null when
/// none gives one.
std::unique_ptr<QORZvrColorOnContextGPSingleton> RecordInContext(QORBrpScope* scope, QORBrpObject* node) {
  const auto colours = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices);
  if (!colours) return nullptr;
  std::unique_ptr<QORZvrColorOnContextGPSingleton> record;
  colours->GetGPOnContext(scope, node, record);
  return record;
}

/// Writes the record's shown colour and opacity in place of the face's last entry of each list, whatever the
/// lists held before.
void WriteShown(QORZvrColorOnContextGPSingleton& record, QORRawCollint& red, QORRawCollint& green, QORRawCollint& blue,
                QORRawCollint& opacity) {
  QORVisPropertiesValues values;
  unsigned char flag = 1;
  record.GetValue(QORVPColor, values, flag);
  record.GetValue(QORVPOpacity, values, flag);
  unsigned int r = 0, g = 0, b = 0, a = 0;
  values.GetColor(r, g, b);
  values.GetOpacity(a);
  red[red.Size()] = static_cast<int>(r);
  green[green.Size()] = static_cast<int>(g);
  blue[blue.Size()] = static_cast<int>(b);
  opacity[opacity.Size()] = static_cast<int>(a);
}

}  // namespace

QORZvrGPGNOperator::~QORZvrGPGNOperator() = default;

QORBrpScope* QORZvrGPGNOperator::ContextScopeOf(QORIBRepAccess& face, QORBrpObject* node) {
  const QORISpecObject_var feature = face.GetFeature();
  if (!node || !feature) return nullptr;
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(QORBaseUnknown_var(feature));
  if (!master) return nullptr;
  unsigned char active = 1;
  const HRESULT activity = QORZvrActivityServices::ActivityStatus(QORBaseUnknown_var(master), active);
  // An inactive master shows its result in the scope of the feature itself.
  if (activity == S_OK && active == 0) return QORZvlGNServices::GetScope(QORBaseUnknown_var(feature), nullptr, 0);
  return node->GetScope();
}

HRESULT QORZvrGPGNOperator::GetColorOnFaces(QORListPtrQORIBRepAccess& faces, QORRawCollint& red, QORRawCollint& green,
                                            QORRawCollint& blue, QORRawCollint& opacity) {
  if (faces.IsEmpty()) return kFacesTrail.Fail(100, E_INVALIDARG);
  int failed = 0;
  for (int position = 1; position <= faces.Size(); ++position) {
    for (QORRawCollint* list : {&red, &green, &blue, &opacity}) list->Append(kNotFound);
    const QORIBRepAccess_var& face = faces[position];
    QORBrpObject* node = face ? face->GetTopologyNode() : nullptr;
    QORBrpScope* context = face ? ContextScopeOf(*face, node) : nullptr;
    const auto record = context ? RecordInContext(context, node) : nullptr;
    if (!record) {
      ++failed;
      continue;
    }
    WriteShown(*record, red, green, blue, opacity);
  }
  // As the legacy reader answers: every face coloured, some, or none.
  if (failed == 0) return S_OK;
  if (failed < faces.Size()) return S_FALSE;
  return kFacesTrail.Fail(500);
}
